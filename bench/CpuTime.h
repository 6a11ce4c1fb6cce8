#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace flokk::bench {

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Our CPU times per run against the floor's run beside each (this machine's speed moves by a
// third from minute to minute, so only a floor measured beside ours compares with it), as
// counters (medians): the ratio is the figure that must hold.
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
