// Checking and correcting a weighing result file and writing the upload file, against a plain
// count of the file's lines (what `wc -l` does), on the same file.
#include "ResultGenerator.h"

#include "results/FetchResults.h"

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

} // namespace
