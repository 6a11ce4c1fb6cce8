// The report of a read-back in its window, as "Vis siste lesing" opens it, and its table sorted
// by a column, from a farm's weighing day to far beyond: the window made, laid out and painted
// on Qt's offscreen platform.
#include "ReportWindow.h"
#include "ResultGenerator.h"

#include "results/ReadBackReport.h"
#include "results/TagBirthYears.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include <filesystem>
#include <fstream>

namespace {

constexpr std::size_t Animals = 2'000;

flokk::ReadBackReport Weighing(std::size_t records) {
    const auto file = std::filesystem::temp_directory_path() / "flokk-bench-report.Txt";
    flokk::bench::GenerateResultFile(file, records, Animals);
    const flokk::TagBirthYears adults(flokk::bench::GenerateRegister(Animals),
                                      flokk::Farm{"", "23456789", "1234567", 2011, std::nullopt});
    std::ifstream in(file, std::ios::binary);
    return flokk::BuildReadBackReport(flokk::JobKind::AutumnWeighing, in, adults, 2011, {}, {});
}

void OpenReport(benchmark::State& state) {
    const flokk::ReadBackReport report = Weighing(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        ReportWindow window(
            report, QStringLiteral("Høstvekt"), [](QWidget*) {}, {}, nullptr);
        window.show();
        QApplication::processEvents();
    }
}

void SortReport(benchmark::State& state) {
    const flokk::ReadBackReport report = Weighing(static_cast<std::size_t>(state.range(0)));
    ReportWindow window(
        report, QStringLiteral("Høstvekt"), [](QWidget*) {}, {}, nullptr);
    window.show();
    QApplication::processEvents();
    auto* table = window.findChild<QTableView*>(QStringLiteral("ReportTable"));
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        table->sortByColumn(5, order); // "Vekt sendt"
        QApplication::processEvents();
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
}

BENCHMARK(OpenReport)->Arg(250)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortReport)->Arg(250)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

} // namespace
