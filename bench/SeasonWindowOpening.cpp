// The season's window and an animal's history, as the reading page opens them, over an archive
// of 1,000 weighings of 2,000 animals (a hundred a year over ten years): the archive read, the
// window made, laid out and painted on Qt's offscreen platform.
#include "HistoryWindow.h"
#include "ResultGenerator.h"
#include "SeasonWindow.h"

#include "season/AnimalHistory.h"
#include "season/Season.h"

#include "common/Archive.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t Animals = 2'000;
constexpr int Weighings = 1'000;

// Made once; later runs take it as it is.
fs::path Archive() {
    const fs::path folder = fs::temp_directory_path() / "flokk-bench-season";
    if (fs::exists(folder / "complete"))
        return folder;
    fs::remove_all(folder);
    fs::create_directories(folder);
    flokk::bench::GenerateRegister(Animals).Lagre(folder / "Sauer.Data");
    for (int weighing = 0; weighing < Weighings; ++weighing) {
        flokk::bench::GenerateResultFile(folder / "Resultat.Txt", Animals, Animals,
                                         static_cast<unsigned>(weighing + 1));
        const int year = 2002 + weighing / 100;
        const auto day = static_cast<unsigned>(1 + weighing % 100);
        flokk::ArchiveFiles(folder, {year, 5 + day / 30, 1 + day % 28, 10, 0, 0, 0},
                            "Høstvekt hentet", {folder / "Resultat.Txt"});
    }
    std::ofstream(folder / "complete") << "made";
    return folder;
}

void OpenSeason(benchmark::State& state) {
    const fs::path folder = Archive();
    for (auto _ : state) {
        SeasonWindow window(
            flokk::SeasonOf(
                {folder, {"", "23456789", "1234567", 2011, flokk::TagScheme::HerdAndFive}}),
            {}, nullptr);
        window.show();
        QApplication::processEvents();
    }
}

void OpenHistory(benchmark::State& state) {
    const fs::path folder = Archive();
    for (auto _ : state) {
        HistoryWindow window(
            flokk::HistoryOf(folder, "123456700042", {"", "23456789", "1234567", 0, std::nullopt}),
            {}, nullptr);
        window.show();
        QApplication::processEvents();
    }
}

BENCHMARK(OpenSeason)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenHistory)->Unit(benchmark::kMillisecond);

} // namespace
