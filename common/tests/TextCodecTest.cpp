/*
 * Checks the conversions between UTF-8 and Windows-1252 or UTF-16, both for text that must survive
 * the round trip and for text that cannot.
 */
#include "common/TextCodec.h"

#include <gtest/gtest.h>

using namespace flokk;

TEST(Windows1252, NorwegianLettersAndTheHighControlsRoundTrip) {
    const std::string win = "Kj\xF8nn \xE6\xF8\xE5 \xC6\xD8\xC5 \x80 \x9C";
    const std::string utf8 = Win1252ToUtf8(win);
    EXPECT_EQ(utf8, "Kjønn æøå ÆØÅ € œ");
    EXPECT_EQ(Utf8ToWin1252(utf8), win);
    // All 256 byte values, so the ones Windows-1252 leaves unassigned must also come back
    // unchanged.
    std::string every;
    for (int byte = 0; byte < 256; ++byte)
        every.push_back(static_cast<char>(byte));
    EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8(every)), every);
}

TEST(Windows1252, UnmappableAndBrokenTextBecomesQuestionMarks) {
    EXPECT_EQ(Utf8ToWin1252("a\u4E2Db"), "a?b");
    // A lead byte without its continuation gives one mark.
    EXPECT_EQ(Utf8ToWin1252("a\xC3"), "a?");
    EXPECT_EQ(Utf8ToWin1252("\xFF\xFE"), "??");
    EXPECT_EQ(Utf8ToWin1252("\xED\xA0\x80"), "???"); // an encoded surrogate
}

TEST(Utf16, RoundTripsOutsideTheBasicPlane) {
    const std::string text = "Søye 🐑";
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
    // Half a surrogate pair becomes the replacement character.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\uFFFD");
}
