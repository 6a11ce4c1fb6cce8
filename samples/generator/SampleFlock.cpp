#include "SampleFlock.h"

#include "FlockLines.h"

#include <random>

namespace flokk::samples {

namespace {

constexpr const char* OtherProducer = "9876543210";

} // namespace

std::string SampleFlockFile() {
    std::mt19937 random(2026);
    const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
    std::string file = "Dyreliste for produsent " + std::string(SampleProducer) +
                       ", Haugen gard, utskrevet 20.05." + std::to_string(SampleSeason) + "\r\n";

    int number = 100;
    // Ewes born 2013 to 2025: those born 2014 or earlier are twelve or older and left out.
    for (int year = 2013; year <= 2025; ++year) {
        const int ewes = year <= 2015 ? 4 : 16;
        for (int i = 0; i < ewes; ++i, ++number) {
            file += FlockLine(
                4, SampleProducer, number,
                {{3, "NOR"}, {10, FlockDate(1 + pick(28), 4 + pick(2), year)}, {14, "2"}});
            if (pick(3) == 0)
                file += FlockLine(5, SampleProducer, number, {{6, pick(4) == 0 ? "N" : "J"}});
            if (pick(2) == 0)
                file += FlockLine(14, SampleProducer, number, {{4, std::to_string(80 + pick(50))}});
            if (pick(12) == 0)
                file += FlockLine(16, SampleProducer, number, {{5, "1"}});
        }
    }
    // Rams: adult ones are not in the register; this season's are lambs like the rest.
    for (int year : {2021, 2023, 2024}) {
        file += FlockLine(4, SampleProducer, number++,
                          {{3, "NOR"}, {10, FlockDate(10, 4, year)}, {14, "1"}});
    }
    // This season's lambs, rams and ewes, some with a keep mark and an index.
    for (int i = 0; i < 120; ++i, ++number) {
        file += FlockLine(4, SampleProducer, number,
                          {{3, "NOR"},
                           {10, FlockDate(15 + pick(14), 4 + pick(2), SampleSeason)},
                           {14, pick(2) == 0 ? "1" : "2"}});
        if (pick(5) == 0)
            file += FlockLine(5, SampleProducer, number, {{6, pick(3) == 0 ? "S" : "J"}});
        if (pick(4) == 0)
            file += FlockLine(14, SampleProducer, number, {{4, std::to_string(90 + pick(40))}});
        if (pick(30) == 0)
            file += FlockLine(16, SampleProducer, number, {{5, "1"}});
    }
    // A removal taken back, and lines the import passes over.
    file += FlockLine(16, SampleProducer, 101, {{5, "0"}});
    for (int i = 0; i < 10; ++i)
        file +=
            FlockLine(4, OtherProducer, 500 + i, {{10, FlockDate(1, 5, 2020 + i % 6)}, {14, "2"}});
    file += FlockLine(7, SampleProducer, 102, {{4, "veiing"}});
    file += FlockLine(12, SampleProducer, 103, {});
    file += "kort linje\r\n";
    return file;
}

} // namespace flokk::samples
