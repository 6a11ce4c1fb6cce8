#pragma once

// The line reader of the flock file, a template so that the work done per line inlines.

#include "register/LineTabs.h"

#include "common/ReadChunk.h"

#include <bit>
#include <concepts>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace flokk {

namespace detail {

// Where the first CR or LF from line is, with the tabs before it. The text from line on holds an
// LF within it and is readable for sixteen bytes past that LF.
inline std::size_t ScanLine(const char* line, LineTabs& tabs) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i tab = _mm_set1_epi8('\t');
    // The ends in sixteen bytes, and the tabs before the first of them.
    const auto scan = [&](std::size_t at, std::uint32_t& tabBits) {
        const __m128i piece = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + at));
        const auto ends = static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(piece, cr), _mm_cmpeq_epi8(piece, lf))));
        tabBits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(piece, tab))) &
                  ((ends & (0u - ends)) - 1); // all sixteen where there is no end
        return ends;
    };
    std::uint32_t tabBits = 0;
    std::size_t at = 0;
    for (; at < 64; at += 16) {
        const std::uint32_t ends = scan(at, tabBits);
        tabs.low |= std::uint64_t{tabBits} << at;
        if (ends != 0)
            return at + static_cast<std::size_t>(std::countr_zero(ends));
    }
    for (; at < LineTabs::Span; at += 16) {
        const std::uint32_t ends = scan(at, tabBits);
        tabs.high |= std::uint64_t{tabBits} << (at - 64);
        if (ends != 0)
            return at + static_cast<std::size_t>(std::countr_zero(ends));
    }
    for (;; at += 16)
        if (const std::uint32_t ends = scan(at, tabBits); ends != 0)
            return at + static_cast<std::size_t>(std::countr_zero(ends));
#else
    for (std::size_t at = 0;; ++at) {
        if (line[at] == '\r' || line[at] == '\n')
            return at;
        if (line[at] == '\t' && at < LineTabs::Span)
            tabs.set(at);
    }
#endif
}

} // namespace detail

// Calls onLine(line) or, where it takes them, onLine(line, tabs) with the line's LineTabs.
template <typename OnLine> void ForEachLine(std::istream& in, OnLine&& onLine) {
    auto call = [&onLine](std::string_view line, const LineTabs& tabs) {
        if constexpr (std::invocable<OnLine&, std::string_view, const LineTabs&>)
            onLine(line, tabs);
        else
            onLine(line);
    };
    // A line that was put together or cleaned has its tabs found apart; there are few.
    auto callFound = [&call](std::string_view line) { call(line, LineTabs::Of(line)); };

    // Past the bytes read: an LF, so that the search for a line's end stops at the latest there
    // without a bound of its own, and room for the sixteen bytes read at once beyond it.
    constexpr std::size_t Padding = 32;
    std::vector<char> buffer(ReadChunkBytes + Padding);
    std::string carried; // the start of a line that runs past the end of the buffer
    bool carrying = false;
    std::string cleaned;
    // A line with a CR other than at its end loses every CR.
    auto deliverWithCarriageReturns = [&](std::string_view line) {
        const std::size_t cr = line.find('\r');
        if (cr == std::string_view::npos) {
            callFound(line);
            return;
        }
        if (cr + 1 == line.size()) {
            callFound(line.substr(0, cr));
            return;
        }
        cleaned.clear();
        for (std::size_t at = 0; at < line.size();) {
            const std::size_t next = line.find('\r', at);
            cleaned.append(line.substr(at, next == std::string_view::npos ? next : next - at));
            if (next == std::string_view::npos)
                break;
            at = next + 1;
        }
        callFound(cleaned);
    };

    bool first = true;
    while (in.read(buffer.data(), static_cast<std::streamsize>(ReadChunkBytes)) ||
           in.gcount() > 0) {
        const auto size = static_cast<std::size_t>(in.gcount());
        char* const data = buffer.data();
        data[size] = '\n';
        const std::string_view chunk(data, size);
        std::size_t start = 0;
        if (first && chunk.starts_with("\xEF\xBB\xBF"))
            start = 3;
        first = false;
        if (carrying) {
            const std::size_t lf = chunk.find('\n');
            carried.append(chunk.substr(0, lf));
            if (lf == std::string_view::npos)
                continue;
            deliverWithCarriageReturns(carried);
            carried.clear();
            carrying = false;
            start = lf + 1;
        }
        while (start < size) {
            LineTabs tabs;
            const std::size_t end = start + detail::ScanLine(data + start, tabs);
            if (end == size)
                break; // the LF put past the bytes read
            if (data[end] == '\n') {
                call(chunk.substr(start, end - start), tabs);
                start = end + 1;
            } else if (end + 1 < size && data[end + 1] == '\n') { // CR LF, the usual end
                call(chunk.substr(start, end - start), tabs);
                start = end + 2;
            } else { // a stray CR: the line ends at the next LF
                const std::size_t lf = chunk.find('\n', end + 1);
                if (lf == std::string_view::npos)
                    break;
                deliverWithCarriageReturns(chunk.substr(start, lf - start));
                start = lf + 1;
            }
        }
        if (start < size) {
            carried.assign(chunk.substr(start));
            carrying = true;
        }
    }
    if (in.bad())
        throw std::runtime_error("Kunne ikke lese flokkfila til endes.");
    if (carrying)
        deliverWithCarriageReturns(carried);
}

} // namespace flokk
