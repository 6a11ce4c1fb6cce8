#pragma once

// The line reader of the flock file, a template so that the work done per line inlines.

#include "common/ReadChunk.h"
#include "common/Translate.h"

#include <algorithm>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

inline void ThrowIfFlockFileUnread(const std::istream& in) {
    if (in.bad())
        throw std::runtime_error(Tr("FlockFileLines", "Kunne ikke lese flokkfila til endes."));
}

// The lines of text given piece by piece: nextPiece() gives the next, empty at the end; atEnd()
// is asked before the last line without an end is delivered. See ForEachFlockFileLine.
template <typename NextPiece, typename AtEnd, typename OnLine>
bool ForEachFlockLineOfPieces(NextPiece&& nextPiece, AtEnd&& atEnd, OnLine&& onLine) {
    // The CRs before a line's LF (a CR LF, or a CR LF written again as CR CR LF) end it with the
    // LF; a CR anywhere else stays in the line, for the import to refuse.
    const auto deliver = [&](std::string_view line) {
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        onLine(line);
    };

    std::string carried; // the start of a line that runs past the end of the piece
    const auto carry = [&carried](std::string_view part) {
        carried.append(part.substr(0, LongestLineBytes - carried.size()));
    };
    bool first = true;
    for (std::string_view chunk = nextPiece(); !chunk.empty(); chunk = nextPiece()) {
        if (chunk.find('\0') != std::string_view::npos)
            return false;
        if (first && chunk.starts_with("\xEF\xBB\xBF"))
            chunk.remove_prefix(3);
        first = false;
        for (std::size_t lf = chunk.find('\n'); lf != std::string_view::npos;
             lf = chunk.find('\n')) {
            if (carried.empty()) {
                deliver(chunk.substr(0, std::min(lf, LongestLineBytes)));
            } else {
                carry(chunk.substr(0, lf));
                deliver(carried);
                carried.clear();
            }
            chunk.remove_prefix(lf + 1);
        }
        carry(chunk);
    }
    atEnd();
    if (!carried.empty())
        deliver(carried);
    return true;
}

template <typename OnLine> bool ForEachFlockFileLine(std::istream& in, OnLine&& onLine) {
    std::vector<char> buffer(ReadChunkBytes);
    return ForEachFlockLineOfPieces(
        [&] {
            if (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) ||
                in.gcount() > 0)
                return std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount()));
            return std::string_view();
        },
        [&in] { ThrowIfFlockFileUnread(in); }, onLine);
}

} // namespace flokk
