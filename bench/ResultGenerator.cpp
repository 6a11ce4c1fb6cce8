/*
 * Builds the register from a counter and the result file from a seeded generator, so the same
 * arguments give the same content each time.
 */
#include "ResultGenerator.h"

#include <cstdio>
#include <fstream>
#include <random>

namespace flokk::bench {

Tdyra GenerateRegister(std::size_t animals, std::size_t firstNumber) {
    Tdyra list;
    char number[16];
    for (std::size_t i = 1; i <= animals; ++i) {
        TsauO sheep;
        std::snprintf(number, sizeof number, "%06zu", (firstNumber + i - 1) % 1000000);
        sheep.Sau.setNum6(number);
        // i = 5 gives 2011; i = 6 to 9 give 2005 to 2008.
        sheep.Sau.FodAr = i % 5 == 0 ? 2011 : 2005 + static_cast<int>(i % 6);
        sheep.Sau.Kjonn = 2;
        list.append(std::move(sheep));
    }
    return list;
}

void GenerateResultFile(const std::filesystem::path& file, std::size_t records, std::size_t animals,
                        unsigned seed) {
    std::mt19937 random(seed);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    char line[96];
    for (std::size_t i = 0; i < records; ++i) {
        // 200 to 999 tenths; 453 is written as 045,3, or as 453,0 after the times ten that about
        // one in twenty gets.
        int tenths = 200 + static_cast<int>(random() % 800);
        if (random() % 20 == 0)
            tenths *= 10;
        std::snprintf(line, sizeof line, "1234567%05zu;%03d,%d;12/05/2011;T;105;3;\r\n",
                      1 + random() % animals % 100000, tenths / 10, tenths % 10);
        out << line;
    }
}

} // namespace flokk::bench
