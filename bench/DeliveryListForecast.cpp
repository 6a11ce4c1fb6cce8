// The delivery list for 2,000 lambs over an archive of 1,000 weighings (a hundred a season over
// ten seasons, each weighing every lamb of the register): the season's weighings read from the
// archive, every lamb forecast, grouped and sorted, and the list written as text.
#include "season/DeliveryList.h"
#include "season/DeliveryPay.h"

#include "register/Tdyra.h"

#include "common/Archive.h"
#include "common/DateValue.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t Lambs = 2'000;
constexpr int Weighings = 1'000;
constexpr int Season = 2011;

// Made once; later runs take it as it is.
fs::path Archive() {
    const fs::path folder = fs::temp_directory_path() / "flokk-bench-forecast";
    if (fs::exists(folder / "complete"))
        return folder;
    fs::remove_all(folder);
    fs::create_directories(folder);
    flokk::Tdyra list;
    char text[96];
    for (std::size_t i = 1; i <= Lambs; ++i) {
        flokk::TsauO sheep;
        std::snprintf(text, sizeof text, "%06zu", i);
        sheep.Sau.setNum6(text);
        sheep.Sau.FodAr = Season;
        sheep.Sau.Kjonn = i % 2 ? 1 : 2;
        list.append(std::move(sheep));
    }
    list.Lagre(folder / "Sauer.Data");
    std::mt19937 random(1);
    for (int weighing = 0; weighing < Weighings; ++weighing) {
        const int year = Season - 9 + weighing / 100;
        const int dayOfSeason = weighing % 100; // from the first of May
        const auto date = flokk::ValueToDateTime(flokk::DateToValue(year, 5, 1) + dayOfSeason);
        {
            std::ofstream out(folder / "Resultat.Txt", std::ios::binary | std::ios::trunc);
            for (std::size_t i = 1; i <= Lambs; ++i) {
                const int tenths = 150 + 3 * dayOfSeason + static_cast<int>(random() % 40);
                std::snprintf(text, sizeof text, "1234567%05zu;%03d,%d;%02u/%02u/%04d;\r\n", i,
                              tenths / 10, tenths % 10, date.day, date.month, date.year);
                out << text;
            }
        }
        flokk::ArchiveFiles(folder, {year, date.month, date.day, 10, 0, 0, 0},
                            "Andre veginger hentet", {folder / "Resultat.Txt"});
    }
    std::ofstream(folder / "complete") << "made";
    return folder;
}

void DeliveryList(benchmark::State& state) {
    flokk::ForecastRequest request{
        Archive(), {"", "23456789", "1234567", Season, flokk::TagScheme::HerdAndFive}, {}};
    request.choices.day = static_cast<std::int64_t>(flokk::DateToValue(Season, 8, 20));
    request.choices.targets = {flokk::TargetKind::Live, 42, 45};
    for (auto _ : state) {
        const flokk::DeliveryList list = flokk::DeliveryListOf(request);
        benchmark::DoNotOptimize(flokk::DeliveryText(list, request.choices));
        if (list.lambs.size() != Lambs)
            state.SkipWithError("not every lamb listed");
    }
}

BENCHMARK(DeliveryList)->Unit(benchmark::kMillisecond);

// The same list with what each lamb pays in the delivery week and the three after, and the day
// it reaches its target.
void DeliveryListWithPay(benchmark::State& state) {
    flokk::ForecastRequest request{
        Archive(), {"", "23456789", "1234567", Season, flokk::TagScheme::HerdAndFive}, {}};
    request.choices.day = static_cast<std::int64_t>(flokk::DateToValue(Season, 8, 20));
    request.choices.targets = {flokk::TargetKind::Live, 42, 45};
    const flokk::PayTable table = flokk::DefaultPayTable();
    for (auto _ : state) {
        const flokk::DeliveryListAndPay made = flokk::DeliveryPayOf(request, table);
        benchmark::DoNotOptimize(flokk::DeliveryText(made.list, request.choices));
        benchmark::DoNotOptimize(flokk::PayText(made.pay));
        if (made.pay.reckoned[flokk::PayWeeks - 1] != Lambs)
            state.SkipWithError("not every lamb reckoned four weeks ahead");
    }
}

BENCHMARK(DeliveryListWithPay)->Unit(benchmark::kMillisecond);

} // namespace
