/*
 * Checks conversion between Windows-1252, UTF-8 and UTF-16, both in one call and through a decoder
 * fed in pieces. The one-call functions supply the expected result for the decoder, which keeps
 * unfinished input between calls and needs a closing call to give up what it still holds.
 */
#include "common/TextCodec.h"

#include <gtest/gtest.h>

using namespace flokk;

TEST(Windows1252, NorwegianLettersAndTheHighControlsRoundTrip) {
    const std::string win = "Kj\xF8nn \xE6\xF8\xE5 \xC6\xD8\xC5 \x80 \x9C";
    const std::string utf8 = Win1252ToUtf8(win);
    EXPECT_EQ(utf8, "Kjønn æøå ÆØÅ € œ");
    EXPECT_EQ(Utf8ToWin1252(utf8), win);
    // Every byte must survive, including the five that Windows-1252 leaves unassigned, so each
    // needs a character of its own in UTF-8.
    std::string every;
    for (int byte = 0; byte < 256; ++byte)
        every.push_back(static_cast<char>(byte));
    EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8(every)), every);
}

TEST(Windows1252, UnmappableAndBrokenTextBecomesQuestionMarks) {
    // A valid character without a place in the code page gives one question mark, however many
    // bytes it has; invalid bytes such as the encoded surrogate give one each.
    EXPECT_EQ(Utf8ToWin1252("a\u4E2Db"), "a?b");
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

// Decoded in two pieces split at every byte, UTF-16 gives what the whole text does: a unit, a
// surrogate pair and a CR LF cut by the split are joined again.
TEST(Utf16, DecodedInPiecesAsWhole) {
    const std::u16string cases[] = {
        u"S\u00F8ye \U0001F411 \u20AC\r\n\u4E2Db",
        std::u16string(u"a") + char16_t(0xD800) + u"b" + char16_t(0xDC00) + u"c", // lone halves
        std::u16string(u"end") + char16_t(0xDBFF),
        std::u16string(u"a\0b", 3),
    };
    for (const std::u16string& units : cases) {
        const std::string expected = Utf8ToWin1252(Utf16ToUtf8(units));
        for (const bool little : {true, false}) {
            std::string bytes;
            for (const char16_t unit : units) {
                const char low = static_cast<char>(unit & 0xFF),
                           high = static_cast<char>(unit >> 8);
                bytes += little ? std::string{low, high} : std::string{high, low};
            }
            // Both ends are included, so an empty first or second piece is tried too.
            for (std::size_t split = 0; split <= bytes.size(); ++split) {
                Utf16ToWin1252 decoder(little);
                std::string out;
                decoder.decode(std::string_view(bytes).substr(0, split), out);
                decoder.decode(std::string_view(bytes).substr(split), out);
                // A high surrogate at the very end may still be waiting for its partner; only this
                // call can settle it. All three calls append to the same string.
                decoder.finish(out);
                EXPECT_EQ(out, expected) << "split " << split << (little ? " LE" : " BE");
            }
            Utf16ToWin1252 odd(little); // a last odd byte is no character
            std::string out;
            odd.decode(bytes + "x", out);
            odd.finish(out);
            EXPECT_EQ(out, expected);
        }
    }
}
