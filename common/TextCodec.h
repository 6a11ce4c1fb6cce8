#pragma once

#include <string>
#include <string_view>

namespace flokk {

// 8-bit text of the program's files and the stick is Windows-1252; the rest of the program speaks
// UTF-8. Our own table, so that nothing depends on a codec library being present.

std::string Win1252ToUtf8(std::string_view text);
// A character that Windows-1252 cannot hold becomes "?"; so does each broken UTF-8 sequence.
std::string Utf8ToWin1252(std::string_view text);

// UTF-16 in either byte order, as 16-bit units; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

// UTF-16 bytes arriving in pieces, as Windows-1252 the way Utf16ToUtf8 and Utf8ToWin1252 give
// it: a unit or a surrogate pair split between two pieces is joined, so that a file need not be
// held whole to be read. A last odd byte is dropped.
class Utf16ToWin1252 {
  public:
    explicit Utf16ToWin1252(bool littleEndian) : m_littleEndian(littleEndian) {}
    void decode(std::string_view bytes, std::string& out);
    // A high surrogate left at the end becomes "?".
    void finish(std::string& out);

  private:
    void unit(char16_t unit, std::string& out);

    bool m_littleEndian;
    bool m_haveByte = false;
    unsigned char m_byte = 0;
    char16_t m_high = 0; // a high surrogate waiting for its low one
};
#ifdef _WIN32
inline std::string Utf16ToUtf8(std::wstring_view text) {
    return Utf16ToUtf8(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}
#endif

} // namespace flokk
