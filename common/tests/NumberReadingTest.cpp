/*
 * Holds the fast number readers against two measures: tables with results worked out by hand, and
 * the literal algorithm, which is run on the same tables and then on many random texts. Further
 * tests cover range, precision and rounding, and compare DecimalToExtended with its library
 * counterpart. The generators have fixed seeds, so a failing text comes back on the next run.
 */
#include "common/IntText.h"
#include "common/RealText.h"

#include "LiteralConversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace flokk;

namespace {

struct IntCase {
    std::string text;
    std::int64_t expected;
};

// Stray characters vanish and the digits around them join: "1e3" is 13 and "1-2" is 12. A sign
// counts only in front, so "--5" loses its second minus and gives -5. "00x5" is decimal, since its
// prefix does not stand at the start, while "0x1f" is hexadecimal.
const IntCase IntCases[] = {
    {"1 000", 1000},
    {"12,5", 125},
    {"1e3", 13},
    {"x10", 16},
    {"5-", 5},
    {"--5", -5},
    {"0012", 12},
    {"$1F", 31},
    {"abc", 0},
    {"-", 0},
    {"", 0},
    {"   ", 0},
    {"+7", 7},
    {"-12", -12},
    {"1-2", 12},
    {"12ab34", 1234},
    {"1\t2", 12},
    {"0x1f", 31},
    {"0X", 0},
    {"0xg", 0},
    {"-$10", -16},
    {"a 5", 5},
    {"0a7", 7},
    {"0ax10", 16},
    {"00x5", 5},
    {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
    {"9223372036854775808", 922337203685477580},
    {"92233720368547758090", 9223372036854775800},
    {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
    {"-9223372036854775809", -922337203685477580},
    {"$7FFFFFFFFFFFFFFF", std::numeric_limits<std::int64_t>::max()},
    {"$8000000000000000", 0x800000000000000},
    {"-$8000000000000000", std::numeric_limits<std::int64_t>::min()},
    {"1234567890 ", 1234567890},
};

struct RealCase {
    std::string text;
    Extended expected;
};

// An exponent needs a number or a point before it: "e5" loses the "e" and gives 5, while ".e3" is
// 0 times 1000. In "1e5e" only the last "e" is deleted, and the exponent stays.
const RealCase RealCases[] = {
    {"045,2", 45.2L}, {"1,5,5", 1.55L}, {"12 kg", 12},   {"1e", 1},       {"-,5", -0.5L},
    {".", 0},         {"abc", 0},       {"072,0", 72},   {"0", 0},        {"1.2.3", 1.23L},
    {"1e+", 1},       {"2,5e1", 25},    {"", 0},         {"  ", 0},       {"+", 0},
    {"e5", 5},        {"1e5e", 1e5L},   {"-", 0},        {"5.e2", 500},   {".e3", 0},
    {"1e-2", 0.01L},  {"0,6", 0.6L},    {"60,1", 60.1L}, {"a1b,2", 1.2L},
};

} // namespace

TEST(TextToInt, ReadsTheTable) {
    for (const auto& row : IntCases) {
        EXPECT_EQ(TextToInt(row.text), row.expected) << '"' << row.text << '"';
        // The reference must meet the same hand-made results, or agreeing with it later would
        // prove little.
        EXPECT_EQ(literal::TextToInt(row.text), row.expected) << "literal: \"" << row.text << '"';
    }
}

TEST(TextToReal, ReadsTheTable) {
    for (const auto& row : RealCases) {
        EXPECT_EQ(TextToReal(row.text), row.expected) << '"' << row.text << '"';
        EXPECT_EQ(literal::TextToReal(row.text), row.expected) << "literal: \"" << row.text << '"';
    }
}

// Out of range is no error: too large gives infinity with its sign, too small gives 0. 1e4000 is
// far beyond a double but still finite in the extended type.
TEST(TextToReal, ExtremesGiveInfinityOrZero) {
    EXPECT_EQ(TextToReal(std::string(6000, '9')), std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(TextToReal("-1e99999999999999999999"), -std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(TextToReal("1e-99999"), 0);
    EXPECT_EQ(TextToReal("1e4000"), 1e4000L);
}

TEST(TextToReal, KeepsExtendedPrecision) {
    // 2^64 + 1 needs the 64-bit mantissa of the extended type; a double would drop the 1.
    EXPECT_EQ(TextToReal("18446744073709551617") - 18446744073709551616.0L, 0.0L);
    // This is 2^53 + 1, the first whole number a double cannot hold.
    EXPECT_EQ(TextToReal("9007199254740993"), 9007199254740993.0L);
}

TEST(TextToReal, ManyDigitsRoundAsIfAllWereRead) {
    // A 1 followed by 6000 zeros and a final 1 after the point stays above 1 only by the sticky
    // digit; correctly rounded it is 1.
    const std::string text = "1," + std::string(6000, '0') + "1";
    EXPECT_EQ(TextToReal(text), 1.0L);
    // The expected value has no short literal, so the reference supplies it; one text has a comma
    // and the other a point, which must make no difference.
    EXPECT_EQ(TextToReal("0," + std::string(5999, '3')),
              literal::TextToReal("0." + std::string(5999, '3')));
}

// Plain fields, read in one pass: any digits, leading zeros, a comma or a point anywhere, up to
// the length that still takes that path and beyond it.
TEST(TextToReal, PlainFieldsReadAsTheReference) {
    std::mt19937_64 random(7);
    for (int round = 0; round < 200000; ++round) {
        std::string text;
        // One to 24 digits. About a quarter of the texts get no mark; in the others it can also
        // land before the first digit or after the last.
        const auto length = 1 + random() % 24;
        for (std::size_t i = 0; i < length; ++i)
            text.push_back(static_cast<char>('0' + random() % 10));
        if (random() % 4 != 0)
            text.insert(random() % (text.size() + 1), 1, random() % 2 ? ',' : '.');
        ASSERT_EQ(TextToReal(text), literal::TextToReal(text)) << text;
    }
}

// Digits and scale stand for 0.digits times ten to the scale, the form the library routine is
// given. The same number is split here for the fast one: "123" with scale 2 becomes "12" and "3",
// with -1 an empty integer and "0123", and with 5 "123" with exponent 2.
TEST(DecimalToExtended, FastPathIsCorrectlyRoundedLikeTheLibrary) {
    std::mt19937_64 random(45);
    for (int round = 0; round < 200000; ++round) {
        // The first digit is never 0, so the number has 1 to 19 significant digits.
        std::string digits = std::to_string(1 + random() % 9);
        const auto length = random() % 19;
        for (std::size_t i = 0; i < length; ++i)
            digits.push_back(static_cast<char>('0' + random() % 10));
        const auto scale = static_cast<std::int64_t>(random() % 60) - 20;
        const std::string integer =
            scale > 0 ? digits.substr(0, std::min<std::size_t>(scale, digits.size())) : "";
        std::string fraction = scale > 0
                                   ? digits.substr(std::min<std::size_t>(scale, digits.size()))
                                   : std::string(static_cast<std::size_t>(-scale), '0') + digits;
        std::string whole = integer;
        std::int64_t exponent = 0;
        if (scale > static_cast<std::int64_t>(digits.size()))
            exponent = scale - static_cast<std::int64_t>(digits.size());
        ASSERT_EQ(DecimalToExtended(false, whole, fraction, exponent),
                  DecimalToExtendedByLibrary(false, digits, scale))
            << digits << " e" << scale;
    }
}

namespace {

// About one character in twenty is an arbitrary byte, NUL included; the others come from the
// alphabet, which must not be empty, as its size less one is the upper bound. The text itself may
// be empty.
std::string RandomText(std::mt19937& random, std::string_view alphabet, std::size_t maxLength) {
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::string text(length(random), ' ');
    for (char& c : text)
        c = random() % 20 == 0 ? static_cast<char>(anyByte(random)) : alphabet[pick(random)];
    return text;
}

} // namespace

TEST(NumberText, AgreesWithTheLiteralAlgorithmOnRandomTexts) {
    std::mt19937 random(20261217);
    // Rich in signs, prefixes and separators, so that many texts need several deletions and some
    // form a new prefix on the way.
    const std::string_view intAlphabet = "0123456789+-$xX0aAfFgG ,.e";
    const std::string_view realAlphabet = "0123456789+-.,eE ax";
    for (int round = 0; round < 200000; ++round) {
        // Every hundredth text may be up to 60 long; the rest are shorter, since the reference
        // starts over after each deletion.
        const std::string intText = RandomText(random, intAlphabet, round % 100 == 0 ? 60 : 24);
        ASSERT_EQ(TextToInt(intText), literal::TextToInt(intText)) << '"' << intText << '"';
        const std::string realText = RandomText(random, realAlphabet, round % 100 == 0 ? 60 : 16);
        const Extended fast = TextToReal(realText);
        const Extended slow = literal::TextToReal(realText);
        // A NaN is unequal even to itself, so two of them have to be accepted separately.
        ASSERT_TRUE(fast == slow || (std::isnan(fast) && std::isnan(slow)))
            << '"' << realText << "\" " << static_cast<double>(fast) << " vs "
            << static_cast<double>(slow);
    }
}

// Compared with plain numbers and not with the reference, which would need about a million passes
// over the text.
TEST(NumberText, AMegabyteOfStrayBytesReadsAsTheDigitsInIt) {
    std::string text(1 << 20, '#');
    text[1000] = '4';
    text[500000] = '2';
    EXPECT_EQ(TextToInt(text), 42);
    // Now the digits and the comma read "42,5" once the stray bytes are passed over.
    text[700000] = ',';
    text[900000] = '5';
    EXPECT_EQ(TextToReal(text), 42.5L);
}
