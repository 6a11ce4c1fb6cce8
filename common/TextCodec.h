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
#ifdef _WIN32
inline std::string Utf16ToUtf8(std::wstring_view text) {
    return Utf16ToUtf8(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}
#endif

} // namespace flokk
