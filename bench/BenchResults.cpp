// Checking and correcting a weighing result file and writing the upload file, against a plain
// count of the file's lines (what `wc -l` does), on the same file.
#include "ResultGenerator.h"

#include "results/AdultTest.h"
#include "results/FetchResults.h"
#include "results/ReadBackReport.h"

#include "common/SaveFile.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path& ResultFile() {
    static const fs::path file = [] {
        const fs::path path = fs::temp_directory_path() / "flokk-bench-Resultat.Txt";
        flokk::bench::GenerateResultFile(path, 1'000'000, 100'000);
        return path;
    }();
    return file;
}

void CountResultLines(benchmark::State& state) {
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        std::ifstream in(ResultFile(), std::ios::binary);
        std::size_t count = 0;
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount())
            for (std::streamsize i = 0; i < in.gcount(); ++i)
                count += buffer[static_cast<std::size_t>(i)] == '\n';
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(CountResultLines)->Unit(benchmark::kMillisecond);

void WeighingToUploadFile(benchmark::State& state) {
    const flokk::Tdyra animals = flokk::bench::GenerateRegister(100'000);
    const fs::path upload = fs::temp_directory_path() / "flokk-bench-Dozozez.Txt";
    for (auto _ : state) {
        std::ifstream in(ResultFile(), std::ios::binary);
        const flokk::FetchRequest request{0, &animals, "1234567", "23456789", 2011};
        benchmark::DoNotOptimize(flokk::WriteUploadFile(in, request, upload));
    }
}
BENCHMARK(WeighingToUploadFile)->Unit(benchmark::kMillisecond);

// Everything known of the animals that a report is made against: each one sent, and an earlier
// weighing of each.
struct ReportInputs {
    flokk::Tdyra animals = flokk::bench::GenerateRegister(100'000);
    flokk::AdultTest adults{animals, "1234567", "23456789", 2011};
    std::vector<std::string> sent;
    flokk::WeightHistory history;
    ReportInputs() {
        for (const auto& sheep : animals.DyrLi) {
            const std::string tag = "1234567" + sheep.Nummer().substr(1);
            sent.push_back(tag);
            history[tag] = {40600, 30.0};
        }
    }
};

// The read-back report of the same file as a fetch makes it: one pass, the spreadsheet's table
// written to a file.
void WeighingReport(benchmark::State& state) {
    const ReportInputs inputs;
    const fs::path table = fs::temp_directory_path() / "flokk-bench-Rapport.csv";
    for (auto _ : state) {
        std::ifstream in(ResultFile(), std::ios::binary);
        flokk::ReadBackReport counts;
        flokk::WriteReportFile(table, 0, in, inputs.adults, 2011, inputs.sent, inputs.history,
                               counts);
        benchmark::DoNotOptimize(counts.read);
    }
}
BENCHMARK(WeighingReport)->Unit(benchmark::kMillisecond);

// The report held whole, as the window and the command line show it.
void WeighingReportHeld(benchmark::State& state) {
    const ReportInputs inputs;
    for (auto _ : state) {
        std::ifstream in(ResultFile(), std::ios::binary);
        const flokk::ReadBackReport report =
            flokk::BuildReadBackReport(0, in, inputs.adults, 2011, inputs.sent, inputs.history);
        benchmark::DoNotOptimize(report.records.size());
    }
}
BENCHMARK(WeighingReportHeld)->Unit(benchmark::kMillisecond);

} // namespace
