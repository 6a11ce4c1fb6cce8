#include "common/TextFile.h"

#include "common/ReadChunk.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace flokk;

namespace {

std::vector<std::string> Lines(const std::string& bytes) {
    std::istringstream in(bytes);
    return ReadTextLines(in);
}

using L = std::vector<std::string>;

} // namespace

TEST(TextFile, LineEndsOfEveryKind) {
    EXPECT_EQ(Lines("a\r\nb\rc\nd"), (L{"a", "b", "c", "d"}));
    EXPECT_EQ(Lines("a\r\n\r\nb\r\n"), (L{"a", "", "b"}));
    // A lone CR, then a CR LF: two line ends.
    EXPECT_EQ(Lines("a\r\r\n"), (L{"a", ""}));
    EXPECT_EQ(Lines(""), L{});
    EXPECT_EQ(Lines("\n"), L{""});
}

TEST(TextFile, ByteOrderMarksSelectTheEncoding) {
    EXPECT_EQ(Lines("\xEF\xBB\xBF"
                    "S\xC3\xB8ye;1\r\n"),
              L{"S\xF8ye;1"});
    // The length is given because the text holds null bytes: a 2-byte mark and five 2-byte units
    // make 12.
    EXPECT_EQ(Lines(std::string("\xFF\xFE"
                                "a\0\xF8\0\r\0\n\0b\0",
                                12)),
              (L{"a\xF8", "b"}));
    EXPECT_EQ(Lines(std::string("\xFE\xFF\0a\0\n\x4E\x2D", 8)), (L{"a", "?"}));
    EXPECT_EQ(Lines("S\xF8ye"), L{"S\xF8ye"}); // no mark: Windows-1252 as it is
    EXPECT_EQ(Lines("\xEF\xBB"), L{"\xEF\xBB"});
}

// What an editor's "Unicode" or an old program leaves is read as what it holds: UTF-16 without a
// mark by its NUL bytes, and a DOS end-of-file mark after the text is no line of it.
TEST(TextFile, Utf16WithoutAMarkAndTheDosEndOfFileMark) {
    const struct {
        const char* what;
        std::string bytes;
        L lines;
    } cases[] = {
        {"UTF-16 LE", std::string("a\0\xF8\0;\0\r\0\n\0b\0", 12), L{"a\xF8;", "b"}},
        {"UTF-16 BE", std::string("\0a\0\xF8\0\r\0\n\0b", 10), L{"a\xF8", "b"}},
        {"one character", std::string("a\0", 2), L{"a"}},
        {"NUL bytes at random stay as they are", std::string("ab\0\0c", 5),
         L{std::string("ab\0\0c", 5)}},
        {"Ctrl+Z after the last line", "a\r\nb\r\n\x1A", L{"a", "b"}},
        {"Ctrl+Z after the last line, no line end", "a\r\nb\x1A\x1A", L{"a", "b"}},
        {"UTF-16 LE with Ctrl+Z", std::string("a\0\r\0\n\0\x1A\0", 8), L{"a"}},
        {"Ctrl+Z inside a line",
         "a\x1A"
         "b\r\n",
         L{"a\x1A"
           "b"}},
    };
    for (const auto& [what, bytes, lines] : cases)
        EXPECT_EQ(Lines(bytes), lines) << what;
}

TEST(TextFile, ACrLfAcrossTheReadBufferIsOneLineEnd) {
    // The CR is byte 65536, the last of 64 KiB, and the LF starts the next.
    std::string text(65535, 'x');
    text += "\r\ny";
    const auto lines = Lines(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "y");
}

// A UTF-16 file reads as its Windows-1252 twin, whichever byte order, when a read or a decoded
// piece ends inside a surrogate pair, between a CR and its LF, or inside a unit.
TEST(TextFile, Utf16ReadsAsItsWindows1252Twin) {
    const auto utf16 = [](const std::u16string& units, bool little) {
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (const char16_t unit : units) {
            const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
            bytes += little ? std::string{low, high} : std::string{high, low};
        }
        return bytes;
    };
    // Reads are ReadChunkBytes long after the mark's first three bytes; decoded pieces as many
    // characters.
    std::vector<std::size_t> places;
    for (const std::size_t boundary : {ReadChunkBytes / 2, ReadChunkBytes, 2 * ReadChunkBytes})
        for (std::size_t at = boundary - 3; at <= boundary + 2; ++at)
            places.push_back(at);
    for (const std::size_t at : places) {
        const std::u16string units = std::u16string(at, u'x') + u"\U0001F411\r\n\u00E6\r\r\n" +
                                     std::u16string(at % 7, u'y') + u"\u20AC";
        const std::string twin =
            std::string(at, 'x') + "?\r\n\xE6\r\r\n" + std::string(at % 7, 'y') + "\x80";
        for (const bool little : {true, false})
            EXPECT_EQ(Lines(utf16(units, little)), Lines(twin)) << at << (little ? " LE" : " BE");
    }
}

// A line beyond any record comes cut to LongestLineBytes, however the reads fall; the next line
// is whole.
TEST(TextFile, AnOverLongLineIsCut) {
    const std::string longest(LongestLineBytes, 'x');
    const struct {
        std::string text;
        L lines;
    } cases[] = {
        {longest + "\r\nnext", {longest, "next"}},
        {longest + std::string(ReadChunkBytes + 7, 'y') + "\r\nnext\n", {longest, "next"}},
        {"a" + longest + "\r", {"a" + longest.substr(1)}},
        {longest + std::string(3 * LongestLineBytes, 'z'), {longest}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Lines(text), expected) << text.size();
        std::string utf16 = "\xFF\xFE";
        for (const char c : text)
            utf16 += std::string{c, '\0'};
        EXPECT_EQ(Lines(utf16), expected) << text.size() << " UTF-16";
    }
}
