/*
 * Converts text between Windows-1252, UTF-8 and UTF-16 one code point at a time: a character is
 * decoded to a char32_t, then encoded for the target. Broken input never stops a conversion; it
 * leaves U+FFFD in Unicode output and "?" in Windows-1252. Utf16ToWin1252 does the same for bytes
 * in pieces, carrying an odd byte and a high surrogate from one decode() to the next, so finish()
 * has to follow the last piece.
 */
#include "common/TextCodec.h"

#include <array>
#include <cstdint>

namespace flokk {

namespace {

// 0x80 to 0x9F; the five codes Windows leaves undefined map to the C1 controls of the same value.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t FromWin1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControls[byte - 0x80];
    return byte;
}

// Gives -1 for a code with no byte. Codes 0x80 to 0x9F are looked up in the table, not passed
// through: U+20AC is entry 0 and gives 0x80, U+0081 gives 0x81, but U+0080 has no entry.
int ToWin1252(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<int>(code);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == code)
            return static_cast<int>(0x80 + i);
    return -1;
}

// Checks nothing, so callers replace surrogates and invalid codes first. U+00E5 takes two bytes:
// 0xC0 | 3 is 0xC3 and 0x80 | 0x25 is 0xA5.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Above 0x10FFFF, so no decoded character can equal it.
constexpr char32_t Invalid = 0xFFFFFFFF;

// Decodes one UTF-8 character at text[i] and moves i past it; a broken sequence gives Invalid and
// moves past its first byte only.
char32_t NextUtf8(std::string_view text, std::size_t& i) {
    // Needs i < text.size(), which the callers' loops ensure.
    const auto byte = static_cast<unsigned char>(text[i++]);
    if (byte < 0x80)
        return byte;
    // length counts the bytes after the first; minimum is the smallest code that needs a sequence
    // this long.
    int length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if ((byte & 0xE0) == 0xC0) {
        length = 1, code = byte & 0x1F, minimum = 0x80;
    } else if ((byte & 0xF0) == 0xE0) {
        length = 2, code = byte & 0x0F, minimum = 0x800;
    } else if ((byte & 0xF8) == 0xF0) {
        length = 3, code = byte & 0x07, minimum = 0x10000;
    } else {
        return Invalid;
    }
    if (i + static_cast<std::size_t>(length) > text.size())
        return Invalid;
    for (int k = 0; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80)
            return Invalid;
        // Each further byte adds six bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    // Refuses overlong forms (C0 80 decodes to 0, below 0x80), codes past the end of Unicode and
    // encoded surrogates.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return Invalid;
    // Moved only once the whole sequence holds, so that a good character after a broken start is
    // kept: C3 41 gives Invalid, then "A".
    i += static_cast<std::size_t>(length);
    return code;
}

} // namespace

std::string Win1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        AppendUtf8(out, FromWin1252(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToWin1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t code = NextUtf8(text, i);
        const int byte = code == Invalid ? -1 : ToWin1252(code);
        out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Each surrogate carries ten bits: D83D DE00 is 0x10000 + 0xF400 + 0x200, which is
            // U+1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        AppendUtf8(out, code);
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = NextUtf8(text, i);
        if (code == Invalid)
            code = 0xFFFD;
        if (code >= 0x10000) {
            // The reverse of the joining in Utf16ToUtf8: U+1F600 leaves 0xF600, whose upper bits
            // 0x3D and lower bits 0x200 give D83D DE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

void Utf16ToWin1252::decode(std::string_view bytes, std::string& out) {
    std::size_t i = 0;
    // An empty piece leaves the waiting byte in place for the next one.
    if (m_haveByte && !bytes.empty()) {
        m_haveByte = false;
        const auto second = static_cast<unsigned char>(bytes[i++]);
        unit(
            static_cast<char16_t>(m_littleEndian ? m_byte | (second << 8) : (m_byte << 8) | second),
            out);
    }
    for (; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        unit(static_cast<char16_t>(m_littleEndian ? first | (second << 8) : (first << 8) | second),
             out);
    }
    // One byte is left over when the count after any joined byte was odd; it waits for the next
    // piece.
    if (i < bytes.size()) {
        m_haveByte = true;
        m_byte = static_cast<unsigned char>(bytes[i]);
    }
}

void Utf16ToWin1252::finish(std::string& out) {
    if (m_high)
        out.push_back('?');
    // Both leftovers are cleared, so that a later decode() starts afresh.
    m_high = 0;
    m_haveByte = false;
}

void Utf16ToWin1252::unit(char16_t unit, std::string& out) {
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    // The waiting surrogate gives one "?" whatever follows. A low one completes the pair and adds
    // nothing more; any other unit is then handled by itself: D83D DE00 gives "?", D83D 0041 gives
    // "?A".
    if (m_high) {
        m_high = 0;
        out.push_back('?'); // a pair is beyond Windows-1252; a lone high surrogate is U+FFFD
        if (low)
            return;
    }
    if (high) {
        m_high = unit;
        return;
    }
    const int byte = low ? -1 : ToWin1252(unit);
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
}

} // namespace flokk
