#pragma once

#include "common/TextCodec.h"

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

// A UTF-16 stream's text as Windows-1252, read and decoded a piece at a time, so that a reader
// never holds the file whole. Each piece is ReadChunkBytes long but the last, as an 8-bit file's
// are; a failed read ends the pieces, and the stream tells it.
class Utf16Pieces {
  public:
    // carried: bytes already taken from the stream, after its byte-order mark.
    Utf16Pieces(std::istream& in, bool littleEndian, std::string_view carried = {});
    // Empty at the end; lives until the next call.
    std::string_view next();

  private:
    std::istream& m_in;
    Utf16ToWin1252 m_decoder;
    std::vector<char> m_bytes;
    std::string m_text;
    std::size_t m_given = 0;
    bool m_ended = false;
};

} // namespace flokk
