// The fetch against its floor, in one run: a weighing of 1,000,000 records against a register of
// 100,000 animals (numbers 100000 to 199999, most weights corrected, many by two steps), whole:
// the register read from its file, the adult test built, the records checked and the upload file
// written. The floor reads the same result file and writes its bytes twice, as safely.
#include "CpuTime.h"
#include "PageCache.h"
#include "ResultGenerator.h"

#include "results/AdultTest.h"
#include "results/FetchResults.h"

#include "common/SaveFile.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace flokk::bench;

struct FetchFiles {
    fs::path registerFile, results;
};

const FetchFiles& Files(std::size_t records) {
    static std::map<std::size_t, FetchFiles> made;
    FetchFiles& files = made[records];
    if (files.results.empty()) {
        const fs::path folder = fs::temp_directory_path();
        files.registerFile = folder / "flokk-bench-speed-Sauer.Data";
        files.results = folder / ("flokk-bench-speed-" + std::to_string(records) + ".Txt");
        GenerateRegister(100'000, 100'000).Lagre(files.registerFile);
        GenerateWideWeighing(files.results, records, 100'000, 100'000);
        CacheAsReadFromDisk(files.registerFile);
        CacheAsReadFromDisk(files.results);
    }
    return files;
}

void ReadAndWriteTwice(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    flokk::SaveFileWriter out(to);
    std::vector<char> buffer(1 << 16);
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount()) {
        const std::string_view block(buffer.data(), static_cast<std::size_t>(in.gcount()));
        out.write(block);
        out.write(block);
    }
    out.commit();
}

void FetchAgainstItsFloor(benchmark::State& state) {
    const FetchFiles& files = Files(static_cast<std::size_t>(state.range(0)));
    const fs::path upload = fs::temp_directory_path() / "flokk-bench-speed-Dozozez.Txt";
    std::vector<double> ours, floors;
    for (auto _ : state) {
        floors.push_back(FloorBeside(state, [&] { ReadAndWriteTwice(files.results, upload); }));
        const double start = ProcessCpuMs();
        bool found = false;
        std::size_t animals = 0;
        const flokk::AdultTest adults = flokk::RegisterAdultTest(files.registerFile, "1234567",
                                                                 "23456789", 2011, found, animals);
        std::ifstream in(files.results, std::ios::binary);
        flokk::FetchRequest request{0, nullptr, "1234567", "23456789", 2011, &adults};
        benchmark::DoNotOptimize(flokk::WriteUploadFile(in, request, upload));
        ours.push_back(ProcessCpuMs() - start);
    }
    ReportAgainstFloor(state, ours, floors);
}
BENCHMARK(FetchAgainstItsFloor)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
