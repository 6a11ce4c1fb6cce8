#pragma once

// The tabs of a flock line as bits, found in the same pass that finds the line's end, so that the
// columns asked for need no search of their own.

#include <cstdint>
#include <string_view>

namespace flokk {

struct LineTabs {
    // Bytes covered: a longer line is read by the general column reader.
    static constexpr std::size_t Span = 128;

    std::uint64_t low = 0;  // bit i: byte i is a tab
    std::uint64_t high = 0; // bit i: byte 64 + i is a tab

    // Marks byte at, below Span, as a tab.
    void set(std::size_t at) { (at < 64 ? low : high) |= std::uint64_t{1} << (at & 63); }

    // The tabs among a line's first Span bytes.
    static LineTabs Of(std::string_view line) {
        LineTabs tabs;
        for (std::size_t at = 0; at < line.size() && at < Span; ++at)
            if (line[at] == '\t')
                tabs.set(at);
        return tabs;
    }
};

} // namespace flokk
