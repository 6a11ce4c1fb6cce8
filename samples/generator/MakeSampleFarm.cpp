// Writes the sample farm as it stands on a day into a folder: its flock file, and the season's
// weighings done by then. make_sample_farm FOLDER [YYYY-MM-DD] (the day: today by default)
#include "SampleFarm.h"

#include "common/DateText.h"
#include "common/LocalTime.h"

#include <cstdio>
#include <exception>

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: make_sample_farm FOLDER [YYYY-MM-DD]\n", stderr);
        return 2;
    }
    flokk::CalendarDateTime day = flokk::LocalNow();
    if (argc == 3) {
        const auto given = flokk::IsoTextToDate(argv[2]);
        if (!given) {
            std::fprintf(stderr, "make_sample_farm: \"%s\" is no day (YYYY-MM-DD)\n", argv[2]);
            return 2;
        }
        day = *given;
    }
    try {
        flokk::samples::WriteSampleFarm(argv[1], day);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_sample_farm: %s\n", error.what());
        return 1;
    }
    return 0;
}
