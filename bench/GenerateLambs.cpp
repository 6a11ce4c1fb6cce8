// Writes a register of LAMBS lambs of 2011 (Sauer.Data) and an archive of WEIGHINGS weighings
// that read each of them, in FOLDER, for measuring the forecast's memory:
// generate_lambs LAMBS WEIGHINGS FOLDER. Past 100,000 lambs the tags repeat (a herd's tag has five
// digits of the number), as a register that large can only be.
#include "register/Tdyra.h"

#include "common/Archive.h"
#include "common/DateValue.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: generate_lambs LAMBS WEIGHINGS FOLDER\n", stderr);
        return 2;
    }
    const std::size_t lambs = std::strtoull(argv[1], nullptr, 10);
    const int weighings = std::atoi(argv[2]);
    const std::filesystem::path folder = argv[3];
    std::filesystem::create_directories(folder);
    flokk::Tdyra list;
    char text[96];
    for (std::size_t i = 1; i <= lambs; ++i) {
        flokk::TsauO sheep;
        std::snprintf(text, sizeof text, "%06zu", i % 1'000'000);
        sheep.Sau.setNum6(text);
        sheep.Sau.FodAr = 2011;
        sheep.Sau.Kjonn = i % 2 ? 1 : 2;
        list.append(std::move(sheep));
    }
    list.Lagre(folder / "Sauer.Data");
    for (int weighing = 0; weighing < weighings; ++weighing) {
        const auto date = flokk::ValueToDateTime(flokk::DateToValue(2011, 9, 1) + 10 * weighing);
        {
            std::ofstream out(folder / "Resultat.Txt", std::ios::binary | std::ios::trunc);
            for (std::size_t i = 1; i <= lambs; ++i) {
                const int tenths = 400 + 20 * weighing + static_cast<int>(i % 37);
                std::snprintf(text, sizeof text, "1234567%05zu;%03d,%d;%02u/%02u/%04d;\r\n",
                              i % 100'000, tenths / 10, tenths % 10, date.day, date.month,
                              date.year);
                out << text;
            }
        }
        flokk::ArchiveFiles(folder, {date.year, date.month, date.day, 10, 0, 0, 0},
                            "Andre veginger hentet", {folder / "Resultat.Txt"});
    }
    return 0;
}
