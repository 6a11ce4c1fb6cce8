/*
 * Checks the quick reading of flock lines against the general, slower readers. Both results are
 * turned into text and compared, first on fixed usual lines and then on random odd ones, where the
 * quick reader may decline but may not disagree. Two further tests cover what the quick reading
 * builds on: the tab masks handed out with a line, and digits read eight at a time. The random
 * generators have fixed seeds, so a failure can be repeated.
 */
#include "register/PlainFlockLine.h"
#include "register/FlockImport.h"
#include "register/FlockLine.h"

#include "common/DateText.h"
#include "common/FieldText.h"
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace flokk;

namespace {

constexpr std::int64_t Producer = 1234567890;
constexpr int ThisYear = 2011;

// Puts the fields into one string, so that a single comparison covers them and a failure shows
// both sides. The keep mark is written as a number, which makes a missing mark visible as 0.
std::string Describe(const FlockLine& read) {
    return std::to_string(static_cast<int>(read.kind)) + " " + std::to_string(read.number) + " " +
           std::to_string(read.passesAgeAndSex) + " " + std::to_string(read.sex) + " " +
           std::to_string(read.birthYear) + " " + std::to_string(read.keepMark) + " " +
           std::to_string(read.indexValue) + " " + std::to_string(read.removes);
}

// What the import makes of a line by the general readers: "other" for another producer's line.
std::string ByTheGeneralReaders(std::string_view line) {
    // Columns count from 0, so column 1 is the second one, the producer number.
    if (TextToInt(TabField(1, line)) != Producer)
        return "other";
    // An impossible date becomes a word that no described line can equal, so a quick reading that
    // accepts such a line fails the comparison.
    try {
        return Describe(ReadFlockLine(line, ThisYear, ThisYear));
    } catch (const InvalidDateError&) {
        return "throws";
    }
}

PlainLine ReadPlain(std::string_view line, FlockLine& read) {
    // Static, so the producer's prepared form is built once and shared by the many thousand calls.
    static const ProducerText producer(Producer);
    return ReadPlainFlockLine(line, LineTabs::Of(line), FlockLineType(line), producer, ThisYear,
                              read);
}

} // namespace

TEST(PlainFlockLine, UsualLinesAreReadAsTheGeneralReadersReadThem) {
    const std::string longNames(40, 'n'); // puts later columns past the first 64 bytes
    const std::vector<std::string> usual{
        "4\t1234567890\t100001\tNOR\t\t\t\t\t\t\t27.7.2006\t\t\t\t2\tmore\tcolumns",
        "4\t1234567890\t7\t\t\t\t\t\t\t\t01.04.2011\t\t\t\t1",
        "4\t1234567890\t123456\t" + longNames + "\t\t\t\t\t\t\t10.12.2008\t\t\t\t\t",
        "4\t1234567890\t123456\t" + longNames + "\t" + longNames + "\t\t\t\t\t\t1.1.1980\t\t\t\t2",
        "5\t1234567890\t7\t\t\t\tJ\tx",
        "5\t1234567890\t7\t\t\t\t",
        "14\t1234567890\t12\t\t139",
        "14\t1234567890\t12\t\t\tnext",
        "16\t1234567890\t000123\t\t\t1",
        "16\t1234567890\t9\t\t\t0\t",
    };
    for (const std::string& line : usual) {
        // A fresh object for each line, so that a field the reader forgets to set cannot pass with
        // the previous line's value.
        FlockLine read;
        ASSERT_EQ(ReadPlain(line, read), PlainLine::Read) << line;
        EXPECT_EQ(Describe(read), ByTheGeneralReaders(line)) << line;
    }
    FlockLine read;
    // Apart from the producer these lines are plain: one number has the same length but other
    // digits, the next is the right number without its last digit.
    EXPECT_EQ(ReadPlain("4\t9876543210\t7\t\t\t\t\t\t\t\t1.1.2010\t\t\t\t2", read),
              PlainLine::OtherProducer);
    EXPECT_EQ(ReadPlain("4\t123456789\t7\t\t\t\t\t\t\t\t1.1.2010\t\t\t\t2", read),
              PlainLine::OtherProducer);
}

// Lines of every odd shape: each is read as the general readers read it, or left to them.
TEST(PlainFlockLine, EveryOtherLineIsLeftToTheGeneralReaders) {
    const std::vector<std::string> types{"4", "5", "14", "16", "04", "4x", "16 "};
    const std::vector<std::string> producers{"1234567890",           "01234567890", "1234567890x",
                                             " 1234567890",          "1234567891",  "123456789",
                                             "+1234567890",          "$499602D2",   "",
                                             "12345678901234567890", "1234567890 "};
    const std::vector<std::string> numbers{"7",
                                           "123456",
                                           "0",
                                           "",
                                           "-5",
                                           " 12",
                                           "12 ",
                                           "$1F",
                                           "x12",
                                           "007",
                                           "99999999999999999999",
                                           "1234567890123456789"};
    const std::vector<std::string> dates{"1.1.2010",  "29.2.2008", "29.2.2009",  "31.4.2010",
                                         "1.1.79",    "",          "01.01.1980", "31.12.1979",
                                         "1.13.2006", "0.1.2006",  "1..2006",    "1.1.2006.",
                                         "1.1. 2006", "x",         "10.10.2010", "1.1.2011"};
    const std::vector<std::string> others{
        "",           "J", "N", "x", "2", "1", "0", "139", "-3", " 1", "1x", std::string(70, 'y'),
        "99999999999"};
    // The fixed seed lets a failing run be repeated.
    std::mt19937 random(64);
    // The first of each list half the time, so that many lines are plain.
    const auto pick = [&random](const std::vector<std::string>& from) {
        // With 7 types the first comes up in 1/2 + 1/2 * 1/7 = 4/7 of the picks, since the second
        // draw can hit it too.
        return from[random() % 2 == 0 ? 0 : random() % from.size()];
    };
    int read = 0;
    for (int i = 0; i < 60000; ++i) {
        std::string line = pick(types) + "\t" + pick(producers) + "\t" + pick(numbers);
        // Gives 3 to 18 columns in all; with 3 the loop adds nothing and the line ends after the
        // animal number.
        const int columns = 3 + static_cast<int>(random() % 16);
        // Column 10 is where an animal line has its birth date, so dates go there and the mixed
        // values elsewhere.
        for (int column = 3; column < columns; ++column)
            line += "\t" + (column == 10 ? pick(dates) : pick(others));
        // Lines that are too short or of another type are dropped here, so both readers are
        // compared on lines of the imported types alone.
        if (line.size() <= ShortestFlockLine || !IsImportedType(FlockLineType(line)))
            continue;
        FlockLine plain;
        switch (ReadPlain(line, plain)) {
        case PlainLine::Read:
            ++read;
            ASSERT_EQ(Describe(plain), ByTheGeneralReaders(line)) << line;
            break;
        case PlainLine::OtherProducer:
            ASSERT_EQ(ByTheGeneralReaders(line), "other") << line;
            break;
        // Declining a line claims nothing about it, so there is nothing to compare. A reader that
        // declined everything would get through the loop, which is why the readings are counted.
        case PlainLine::Unusual:
            break;
        }
    }
    EXPECT_GT(read, 1000); // the plain reading was tried, not only passed by
}

// The tabs that come with each line are the line's own, wherever the line lies in the reader's
// buffer and whatever ends it.
TEST(PlainFlockLine, EachLineComesWithItsOwnTabs) {
    std::mt19937 random(128);
    std::string text;
    const char bytes[] = {'\t', '\t', '\t', 'a', 'b', '\r', '\n', '\n'};
    while (text.size() < 3 * 65536) {
        // A third of the runs are up to 299 bytes long and the others up to 39, so lines both
        // shorter and longer than a 64-byte block occur. Length 0 adds nothing.
        const std::size_t length = random() % 3 == 0 ? random() % 300 : random() % 40;
        // The last byte of a run is LF; the others come from the first six entries, half of them
        // tabs and one a CR.
        for (std::size_t i = 0; i < length; ++i)
            text.push_back(i + 1 == length ? '\n' : bytes[random() % 6]);
        // Now and then a lone CR or a further LF follows, the latter giving an empty line.
        if (random() % 50 == 0)
            text += bytes[5 + random() % 3];
    }
    // Lines end at LF and lose every CR.
    std::vector<std::string> expected(1);
    for (const char c : text)
        if (c == '\n')
            expected.emplace_back();
        else if (c != '\r')
            expected.back().push_back(c);
    // After a final LF the list holds an empty string for a line that never began.
    if (text.back() == '\n')
        expected.pop_back();
    std::vector<std::string> lines;
    std::istringstream in(text);
    ForEachLine(in, [&lines](std::string_view line, const LineTabs& tabs) {
        // Masks worked out from the line alone are the yardstick: a tab taken from a neighbouring
        // line would set a bit that these lack.
        const LineTabs own = LineTabs::Of(line);
        // A failed ASSERT leaves just this lambda. The line is then not collected, so the
        // comparison of the lists fails as well.
        ASSERT_EQ(tabs.low, own.low) << line;
        ASSERT_EQ(tabs.high, own.high) << line;
        lines.emplace_back(line);
    });
    EXPECT_EQ(lines, expected);
    EXPECT_GT(lines.size(), 2000u);
}

// Digits read eight at a time against one at a time, on words of digits and of the bytes next to
// them ('/' and ':'), and of any bytes.
TEST(PlainFlockLine, DigitsReadAtOnceAreDigitsReadOneByOne) {
    std::mt19937_64 random(8);
    const std::string nearDigits = "0123456789/:0123456789";
    for (int i = 0; i < 200000; ++i) {
        char bytes[8];
        // Every fourth word is made of any bytes. In the others 20 of the 22 characters are
        // digits, so a little under half of the full words are digits throughout and the rest have
        // a '/' or ':' somewhere.
        for (char& byte : bytes)
            byte =
                i % 4 == 0 ? static_cast<char>(random()) : nearDigits[random() % nearDigits.size()];
        // All eight bytes are loaded for every count, so this also shows that bytes after the
        // first count have no say in the result.
        for (std::size_t count = 1; count <= 8; ++count)
            ASSERT_EQ(plain::WordDigits(plain::Word(bytes), count),
                      plain::Digits(std::string_view(bytes, count)))
                << std::string(bytes, count);
    }
    // The largest value eight digits can hold, and zeros that must read as the number 0.
    EXPECT_EQ(plain::WordDigits(plain::Word("99999999"), 8), 99999999);
    EXPECT_EQ(plain::WordDigits(plain::Word("00000000"), 3), 0);
}
