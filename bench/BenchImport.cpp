// The import against a plain count of the file's lines (what `wc -l` does), on the same file.
#include "CpuTime.h"
#include "FlockGenerator.h"
#include "PageCache.h"

#include "register/FlockImport.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

using flokk::bench::Order;

const fs::path& FlockFile(std::size_t lines, std::size_t animals, Order order = Order::Mixed) {
    static std::map<std::tuple<std::size_t, std::size_t, Order>, fs::path> files;
    auto& file = files[{lines, animals, order}];
    if (file.empty()) {
        file = fs::temp_directory_path() /
               ("flokk-bench-" + std::to_string(lines) + "-" + std::to_string(animals) +
                (order == Order::Grouped ? "-grouped" : "") + ".dat");
        if (!fs::exists(file))
            flokk::bench::GenerateFlockFile(file, lines, animals, 1, order);
        flokk::bench::CacheAsReadFromDisk(file);
    }
    return file;
}

// What `wc -l` does: the line ends of the file counted in a buffer of the reading's size.
std::size_t CountLineEnds(const fs::path& file) {
    std::vector<char> buffer(1 << 16);
    std::ifstream in(file, std::ios::binary);
    std::size_t count = 0;
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount())
        for (std::streamsize i = 0; i < in.gcount(); ++i)
            count += buffer[static_cast<std::size_t>(i)] == '\n';
    return count;
}

void CountLines(benchmark::State& state) {
    const fs::path& file = FlockFile(state.range(0), state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(CountLineEnds(file));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(file)));
}

void Import(benchmark::State& state) {
    const fs::path& file = FlockFile(state.range(0), state.range(1));
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        const flokk::Tdyra list =
            flokk::ReadFlockFile(in, flokk::bench::GeneratedProducer, {2011, 2011});
        benchmark::DoNotOptimize(list.Antall());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(file)));
}

// The import against its floor in one run, as CPU times of the whole process: the ratio is the
// figure to beat.
void ImportAgainstFloor(benchmark::State& state, Order order) {
    using namespace flokk::bench;
    const fs::path& file = FlockFile(state.range(0), state.range(1), order);
    std::vector<double> ours, floors;
    for (auto _ : state) {
        floors.push_back(
            FloorBeside(state, [&file] { benchmark::DoNotOptimize(CountLineEnds(file)); }));
        const double start = ProcessCpuMs();
        std::ifstream in(file, std::ios::binary);
        const flokk::Tdyra list = flokk::ReadFlockFile(in, GeneratedProducer, {2011, 2011});
        benchmark::DoNotOptimize(list.Antall());
        ours.push_back(ProcessCpuMs() - start);
    }
    ReportAgainstFloor(state, ours, floors);
}

void ImportAgainstItsFloor(benchmark::State& state) {
    ImportAgainstFloor(state, Order::Mixed);
}

// The same lines grouped by kind: how far the import gets when the processor guesses every branch
// that depends on a line's kind.
void GroupedImportAgainstItsFloor(benchmark::State& state) {
    ImportAgainstFloor(state, Order::Grouped);
}

BENCHMARK(ImportAgainstItsFloor)
    ->Args({1'000'000, 100'000})
    ->Args({10'000'000, 100'000})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(GroupedImportAgainstItsFloor)
    ->Args({10'000'000, 100'000})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CountLines)
    ->Args({1'000'000, 100'000})
    ->Args({10'000'000, 100'000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Import)
    ->Args({1'000'000, 100'000})
    ->Args({10'000'000, 100'000})
    ->Unit(benchmark::kMillisecond);

} // namespace
