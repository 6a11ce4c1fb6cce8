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

// The median CPU time of runs of the work.
inline double MedianCpuMs(const std::function<void()>& work, int runs = 5) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double start = ProcessCpuMs();
        work();
        times.push_back(ProcessCpuMs() - start);
    }
    return Median(times);
}

// Our CPU times per run against the floor's, as counters: the ratio is the figure to beat.
inline void ReportAgainstFloor(benchmark::State& state, const std::vector<double>& ours,
                               double floor) {
    state.counters["cpu_ms"] = Median(ours);
    state.counters["floor_cpu_ms"] = floor;
    state.counters["ratio"] = Median(ours) / floor;
}

} // namespace flokk::bench
