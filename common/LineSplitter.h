#pragma once

// The splitting of text into lines, a template so that the work done per line inlines: a
// read-back of a million records calls it a million times.

#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace flokk {

// The first CR or LF from start, or npos: both are looked for in one pass, sixteen bytes at a
// time where the processor allows it.
inline std::size_t FindLineEnd(std::string_view text, std::size_t start) {
    const char* const data = text.data();
    const std::size_t size = text.size();
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; start + 16 <= size; start += 16) {
        const __m128i piece = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + start));
        const auto ends = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(piece, cr), _mm_cmpeq_epi8(piece, lf))));
        if (ends != 0)
            return start + static_cast<std::size_t>(__builtin_ctz(ends));
    }
#endif
    for (; start < size; ++start) // never read past the text
        if (data[start] == '\r' || data[start] == '\n')
            return start;
    return std::string_view::npos;
}

// Splits text arriving in pieces into lines at CR LF, CR or LF.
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
                m_partial.append(piece.substr(start));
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
    void deliver(std::string_view tail) {
        if (m_partial.empty()) {
            m_onLine(tail);
            return;
        }
        m_partial.append(tail);
        m_onLine(std::string_view(m_partial));
        m_partial.clear();
    }

    OnLine& m_onLine;
    std::string m_partial;
    bool m_afterCr = false;
};

} // namespace flokk
