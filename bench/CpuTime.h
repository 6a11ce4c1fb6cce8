#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace flokk::bench {

// CPU time of the whole process, every thread and the system's work for it, in milliseconds.
inline double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The CPU time of one run of the work.
inline double CpuMs(const std::function<void()>& work) {
    const double start = ProcessCpuMs();
    work();
    return ProcessCpuMs() - start;
}

// The floor run next to each of our runs, outside the benchmark's timing: this machine's speed
// moves by a third from minute to minute, so only a floor measured beside ours compares with it.
inline double FloorBeside(benchmark::State& state, const std::function<void()>& floor) {
    state.PauseTiming();
    const double ms = CpuMs(floor);
    state.ResumeTiming();
    return ms;
}

// Our CPU times per run against the floor's beside them, as counters (medians): the ratio is the
// figure to beat.
inline void ReportAgainstFloor(benchmark::State& state, const std::vector<double>& ours,
                               const std::vector<double>& floors) {
    std::vector<double> ratios;
    for (std::size_t run = 0; run < ours.size() && run < floors.size(); ++run)
        ratios.push_back(ours[run] / floors[run]);
    state.counters["cpu_ms"] = Median(ours);
    state.counters["floor_cpu_ms"] = Median(floors);
    state.counters["ratio"] = Median(ratios);
}

} // namespace flokk::bench
