#pragma once

// The splitting of text into lines, a template so that the work done per line inlines.

#include "common/ReadChunk.h"

#include <string>
#include <string_view>

namespace flokk {

// The first CR or LF from start, or npos. A plain loop: the library's find_first_of asks the set
// for every byte.
inline std::size_t FindLineEnd(std::string_view text, std::size_t start) {
    for (; start < text.size(); ++start)
        if (text[start] == '\r' || text[start] == '\n')
            return start;
    return std::string_view::npos;
}

// Splits text arriving in pieces into lines at CR LF, CR or LF; a line longer than
// LongestLineBytes comes cut to that.
template <typename OnLine> class LineSplitter {
  public:
    explicit LineSplitter(OnLine& onLine) : m_onLine(onLine) {}

    void feed(std::string_view piece) {
        std::size_t start = 0;
        if (m_afterCr && !piece.empty()) {
            m_afterCr = false;
            if (piece.front() == '\n')
                start = 1; // the LF of a CR LF split between two pieces
        }
        while (start < piece.size()) {
            const std::size_t end = FindLineEnd(piece, start);
            if (end == std::string_view::npos) {
                keep(piece.substr(start));
                return;
            }
            deliver(piece.substr(start, end - start));
            if (piece[end] == '\r') {
                if (end + 1 == piece.size()) {
                    m_afterCr = true;
                    return;
                }
                start = end + (piece[end + 1] == '\n' ? 2 : 1);
            } else {
                start = end + 1;
            }
        }
    }

    void finish() {
        if (!m_partial.empty())
            deliver({});
    }

  private:
    void keep(std::string_view part) {
        m_partial.append(part.substr(0, LongestLineBytes - m_partial.size()));
    }

    void deliver(std::string_view tail) {
        if (m_partial.empty()) {
            m_onLine(tail.substr(0, LongestLineBytes));
            return;
        }
        keep(tail);
        m_onLine(std::string_view(m_partial));
        m_partial.clear();
    }

    OnLine& m_onLine;
    std::string m_partial;
    bool m_afterCr = false;
};

} // namespace flokk
