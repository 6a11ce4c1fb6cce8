#include "SampleFlock.h"

#include <random>

namespace flokk::samples {

namespace {

constexpr const char* OtherProducer = "9876543210";

// A record with its columns at the places the import reads: 1 producer, 2 number, 4 index,
// 5 removal, 6 keep mark, 10 birth date, 14 sex; the portal's other columns are left empty.
std::string Line(int type, const std::string& producer, int number,
                 std::initializer_list<std::pair<int, std::string>> columns) {
    std::string cells[17];
    cells[0] = std::to_string(type);
    cells[1] = producer;
    cells[2] = std::to_string(number);
    for (const auto& [column, text] : columns)
        cells[column] = text;
    std::string line = cells[0];
    for (int i = 1; i < 17; ++i)
        line += "\t" + cells[i];
    return line + "\r\n";
}

std::string Date(int day, int month, int year) {
    return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
}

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
            file += Line(4, SampleProducer, number,
                         {{3, "NOR"}, {10, Date(1 + pick(28), 4 + pick(2), year)}, {14, "2"}});
            if (pick(3) == 0)
                file += Line(5, SampleProducer, number, {{6, pick(4) == 0 ? "N" : "J"}});
            if (pick(2) == 0)
                file += Line(14, SampleProducer, number, {{4, std::to_string(80 + pick(50))}});
            if (pick(12) == 0)
                file += Line(16, SampleProducer, number, {{5, "1"}});
        }
    }
    // Rams: adult ones are not in the register; this season's are lambs like the rest.
    for (int year : {2021, 2023, 2024}) {
        file += Line(4, SampleProducer, number++, {{3, "NOR"}, {10, Date(10, 4, year)}, {14, "1"}});
    }
    // This season's lambs, rams and ewes, some with a keep mark and an index.
    for (int i = 0; i < 120; ++i, ++number) {
        file += Line(4, SampleProducer, number,
                     {{3, "NOR"},
                      {10, Date(15 + pick(14), 4 + pick(2), SampleSeason)},
                      {14, pick(2) == 0 ? "1" : "2"}});
        if (pick(5) == 0)
            file += Line(5, SampleProducer, number, {{6, pick(3) == 0 ? "S" : "J"}});
        if (pick(4) == 0)
            file += Line(14, SampleProducer, number, {{4, std::to_string(90 + pick(40))}});
        if (pick(30) == 0)
            file += Line(16, SampleProducer, number, {{5, "1"}});
    }
    // A removal taken back, and lines the import passes over.
    file += Line(16, SampleProducer, 101, {{5, "0"}});
    for (int i = 0; i < 10; ++i)
        file += Line(4, OtherProducer, 500 + i, {{10, Date(1, 5, 2020 + i % 6)}, {14, "2"}});
    file += Line(7, SampleProducer, 102, {{4, "veiing"}});
    file += Line(12, SampleProducer, 103, {});
    file += "kort linje\r\n";
    return file;
}

} // namespace flokk::samples
