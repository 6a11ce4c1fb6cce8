// The command line's import and fetch as whole processes, each against a floor run beside it on
// the same machine, as CPU time (user and system) of the process: at a farm's size against the
// program's own start (`--help`), at scale against `wc -l` and `cat` on the same bytes. The
// counters: our median, the floor's, and the median ratio of the pairs. FLOKK_BENCH_CLI names
// another build's flokkregorv-cli to measure.
#include "CpuTime.h"
#include "FlockGenerator.h"
#include "PageCache.h"
#include "ResultGenerator.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace flokk::bench;

std::string Cli() {
    const char* other = std::getenv("FLOKK_BENCH_CLI");
    return other && *other ? other : FLOKK_CLI;
}

// The CPU time of one run of the program, its standard output to the file (or nowhere); throws
// when it does not end well.
double ChildCpuMs(const std::vector<std::string>& arguments, const fs::path& output = "/dev/null") {
    const pid_t child = fork();
    if (child == 0) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(out, 1);
        ::dup2(null, 2);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " did not end well");
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

fs::path Folder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("flokk-bench-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::vector<std::string> CliIn(const fs::path& data, std::vector<std::string> words) {
    std::vector<std::string> arguments = {Cli(),      "--data",     data.string(),
                                          "--prodnr", "1234567890", "--herd",
                                          "1234567",  "--year",     "2011"};
    arguments.insert(arguments.end(), words.begin(), words.end());
    return arguments;
}

// Import: a flock file of state.range(0) lines and state.range(1) animals into an empty folder.
void Import(benchmark::State& state, bool againstStart) {
    const fs::path folder = Folder("import");
    const fs::path flock = folder / "1234567890S.Dat";
    GenerateFlockFile(flock, static_cast<std::size_t>(state.range(0)),
                      static_cast<std::size_t>(state.range(1)));
    CacheAsReadFromDisk(flock);
    const fs::path data = folder / "data";
    std::vector<double> ours, floors;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(data);
        fs::create_directories(data);
        floors.push_back(againstStart ? ChildCpuMs({Cli(), "--help"})
                                      : ChildCpuMs({"/usr/bin/wc", "-l", flock.string()}));
        state.ResumeTiming();
        ours.push_back(ChildCpuMs(CliIn(data, {"import", flock.string(), "--keep", "--yes"})));
    }
    ReportAgainstFloor(state, ours, floors);
}

void FarmImport(benchmark::State& state) {
    Import(state, true);
}
void ScaleImport(benchmark::State& state) {
    Import(state, false);
}

// Fetch: an autumn weighing of state.range(0) records against a register of state.range(1)
// animals, the upload file, the archive and the report included.
void Fetch(benchmark::State& state, bool againstStart) {
    const fs::path folder = Folder("fetch");
    const fs::path data = folder / "data";
    fs::create_directories(data);
    GenerateRegister(static_cast<std::size_t>(state.range(1))).Lagre(data / "Sauer.Data");
    const fs::path results = folder / "Resultat.Txt";
    GenerateResultFile(results, static_cast<std::size_t>(state.range(0)),
                       static_cast<std::size_t>(state.range(1)));
    CacheAsReadFromDisk(results);
    std::vector<double> ours, floors;
    std::vector<std::string> written; // by the fetch before: the floor copies as many bytes
    for (auto _ : state) {
        state.PauseTiming();
        if (againstStart) {
            floors.push_back(ChildCpuMs({Cli(), "--help"}));
        } else {
            std::vector<std::string> read = {"/usr/bin/cat", results.string(),
                                             (data / "Sauer.Data").string()};
            floors.push_back(ChildCpuMs(read, folder / "read-copy"));
            if (!written.empty())
                floors.back() += ChildCpuMs(written, folder / "written-copy");
        }
        fs::copy_file(results, data / "Resultat.Txt", fs::copy_options::overwrite_existing);
        fs::remove_all(data / "Arkiv"); // each fetch archives into an empty archive, as the first
        state.ResumeTiming();
        ours.push_back(ChildCpuMs(
            CliIn(data, {"fetch", "2", "--no-transfer", "--out", data.string(), "--yes"})));
        state.PauseTiming();
        written = {"/usr/bin/cat", (data / "Dozozez1234567890.Txt").string()};
        for (const auto& archived : fs::recursive_directory_iterator(data / "Arkiv"))
            if (archived.is_regular_file())
                written.push_back(archived.path().string());
        state.ResumeTiming();
    }
    // The first run has no written files to copy beside it.
    if (!againstStart && ours.size() > 1) {
        ours.erase(ours.begin());
        floors.erase(floors.begin());
    }
    ReportAgainstFloor(state, ours, floors);
}

void FarmFetch(benchmark::State& state) {
    Fetch(state, true);
}
void ScaleFetch(benchmark::State& state) {
    Fetch(state, false);
}

BENCHMARK(FarmImport)->Args({10'000, 2'000})->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(FarmFetch)->Args({5'000, 2'000})->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(ScaleImport)
    ->Args({1'000'000, 100'000})
    ->Args({10'000'000, 100'000})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ScaleFetch)
    ->Args({1'000'000, 100'000})
    ->Args({10'000'000, 100'000})
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);

} // namespace
