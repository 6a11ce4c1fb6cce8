/*
 * Feeds byte strings through the line reader and checks where lines end and that the text comes
 * out as Windows-1252, whatever encoding the mark announces.
 */
#include "common/TextFile.h"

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

TEST(TextFile, ACrLfAcrossTheReadBufferIsOneLineEnd) {
    // The CR is byte 65536, the last of 64 KiB, and the LF starts the next.
    std::string text(65535, 'x');
    text += "\r\ny";
    const auto lines = Lines(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "y");
}
