#pragma once

// The splitting of text into lines, a template so that the work done per line inlines.

#include "common/ReadChunk.h"

#include <string>
#include <string_view>

namespace flokk {

// The first CR or LF from start on, or npos, found with the library's search for one byte (which
// reads many at a time) for each of the two. The last positions found are kept: a file of CR LF
// lines finds each CR and LF once, a file of LF lines learns at once that it has no CR.
class LineEnds {
  public:
    LineEnds(std::string_view text, std::size_t start)
        : m_text(text), m_cr(text.find('\r', start)), m_lf(text.find('\n', start)) {}
    std::size_t from(std::size_t start) {
        if (m_cr != std::string_view::npos && m_cr < start)
            m_cr = m_text.find('\r', start);
        if (m_lf != std::string_view::npos && m_lf < start)
            m_lf = m_text.find('\n', start);
        return m_cr < m_lf ? m_cr : m_lf;
    }

  private:
    std::string_view m_text;
    std::size_t m_cr, m_lf;
};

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
        LineEnds ends(piece, start);
        while (start < piece.size()) {
            const std::size_t end = ends.from(start);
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
