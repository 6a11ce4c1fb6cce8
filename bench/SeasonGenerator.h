#pragma once

// A farm's autumn as it goes, for judging the delivery list against what really happened: a flock
// of lambs through the spring weighing, the mountain pasture, the gathering and the weeks after
// it, written as the farm's files are: the registry's flock file imported, each weighing's job
// sent to the stick simulator, the barn's readings recorded on it and fetched back, the fetch
// finished and archived as the window does.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace flokk::bench {

struct GeneratedLamb {
    std::string number, tag;
    bool ram = false;
    bool keptInRegister = false, keptOnStick = false;
    bool lateGathered = false;
    std::optional<std::int64_t> sickFrom;    // the day it began losing weight
    std::optional<std::int64_t> deliveredOn; // slaughtered; the register still has it
};

// One reading of a weighing, the truth beside what the stick was told.
struct GeneratedReading {
    std::size_t lamb = 0;
    double trueKilograms = 0, readKilograms = 0;
    bool misread = false;
};

struct GeneratedWeighing {
    std::int64_t day = 0;
    bool autumn = false; // the autumn weighing's job, from the gathering pen
    std::vector<GeneratedReading> readings;
};

struct GeneratedSeason {
    int year = 0;
    std::vector<GeneratedLamb> lambs;
    std::vector<GeneratedWeighing> weighings; // in the order made
    std::vector<std::int64_t> deliveries;     // the days lambs went to slaughter
};

// Writes the season into the data folder (made empty first); the stick simulator keeps its
// memory in stickFolder.
GeneratedSeason GenerateSeason(const std::filesystem::path& dataFolder,
                               const std::filesystem::path& stickFolder, std::size_t lambs,
                               unsigned seed);

} // namespace flokk::bench
