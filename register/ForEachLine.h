#pragma once

// The line reader of the flock file, a template so that the work done per line inlines.

#include "common/LineSplitter.h"
#include "common/ReadChunk.h"

#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

template <typename OnLine> void ForEachLine(std::istream& in, OnLine&& onLine) {
    std::vector<char> buffer(ReadChunkBytes);
    std::string carried; // the start of a line that runs past the end of the buffer
    bool carrying = false;
    // CRs are never part of a line; most lines have one only at the end.
    auto withoutCarriageReturns = [](std::string_view piece, std::string& into) {
        for (std::size_t at = 0; at < piece.size();) {
            const std::size_t cr = piece.find('\r', at);
            into.append(piece.substr(at, cr == std::string_view::npos ? cr : cr - at));
            if (cr == std::string_view::npos)
                break;
            at = cr + 1;
        }
    };
    std::string cleaned;
    // A line (without its LF) whose first CR is at cr, or npos: the end of a line is found by one
    // search for either byte, so a line without a stray CR is searched once.
    auto deliver = [&](std::string_view line, std::size_t cr) {
        if (cr == std::string_view::npos) {
            onLine(line);
            return;
        }
        if (cr + 1 == line.size()) { // a CR LF line end, the usual one: nothing to copy
            onLine(line.substr(0, cr));
            return;
        }
        cleaned.clear();
        withoutCarriageReturns(line, cleaned);
        onLine(cleaned);
    };
    auto deliverCarried = [&] { deliver(carried, carried.find('\r')); };

    bool first = true;
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
        const std::string_view chunk(buffer.data(), static_cast<std::size_t>(in.gcount()));
        std::size_t start = 0;
        if (first && chunk.starts_with("\xEF\xBB\xBF"))
            start = 3;
        first = false;
        while (start < chunk.size()) {
            std::size_t end = FindLineEnd(chunk, start);
            std::size_t cr = std::string_view::npos;
            if (end != std::string_view::npos && chunk[end] == '\r') {
                cr = end - start;
                // The LF is nearly always next; a stray CR means searching on for it.
                end = end + 1 < chunk.size() && chunk[end + 1] == '\n' ? end + 1
                                                                       : chunk.find('\n', end + 1);
            }
            if (end == std::string_view::npos)
                break;
            if (carrying) {
                carried.append(chunk.substr(start, end - start));
                deliverCarried();
                carried.clear();
                carrying = false;
            } else {
                deliver(chunk.substr(start, end - start), cr);
            }
            start = end + 1;
        }
        if (start < chunk.size()) {
            carried.append(chunk.substr(start));
            carrying = true;
        }
    }
    if (in.bad())
        throw std::runtime_error("Kunne ikke lese flokkfila til endes.");
    if (carrying)
        deliverCarried();
}

} // namespace flokk
