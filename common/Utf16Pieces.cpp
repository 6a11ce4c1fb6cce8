/*
 * Fills a buffer of decoded text from the stream and hands it out in pieces of even size.
 */
#include "common/Utf16Pieces.h"

#include "common/ReadChunk.h"

#include <algorithm>

namespace flokk {

Utf16Pieces::Utf16Pieces(std::istream& in, bool littleEndian, std::string_view carried)
    : m_in(in), m_decoder(littleEndian), m_bytes(ReadChunkBytes) {
    m_decoder.decode(carried, m_text);
}

std::string_view Utf16Pieces::next() {
    // Drops the piece given last time, which is why its view ends here.
    m_text.erase(0, m_given);
    while (m_text.size() < ReadChunkBytes && !m_ended) {
        // A short last read fails but may still have brought bytes, which gcount() tells.
        if (m_in.read(m_bytes.data(), static_cast<std::streamsize>(m_bytes.size())) ||
            m_in.gcount() > 0) {
            m_decoder.decode(
                std::string_view(m_bytes.data(), static_cast<std::size_t>(m_in.gcount())), m_text);
        } else {
            m_ended = true;
            m_decoder.finish(m_text);
        }
    }
    m_given = std::min(m_text.size(), ReadChunkBytes);
    return std::string_view(m_text.data(), m_given);
}

} // namespace flokk
