/*
 * Checks how typed dates become day numbers and how day numbers and stored dates become text
 * again. Typed text may lack a year; it then takes a start year, either passed in or held in state
 * shared by the whole program. Reading typed dates is lenient, while reading the program's own
 * shown dates accepts one exact form.
 */
#include "common/DateText.h"
#include "common/DateValue.h"
#include "common/LastImportText.h"
#include "common/LocalTime.h"

#include <gtest/gtest.h>

using namespace flokk;

namespace {

constexpr int TestStartYear = 2011;

struct DateCase {
    std::string text;
    int year; // 0: the result is no date
    unsigned month;
    unsigned day;
};

// The year rows fit two steps: below 1900 add 1900, then below 1980 add 100. So 79 becomes 1979
// and then 2079, 80 stops at 1980, 1899 becomes 3799 and 1950 becomes 2050. A day of 0 or a month
// of 13 gives no date, without an error.
const DateCase DateCases[] = {
    {"12.05.2010", 2010, 5, 12},
    {"1.2.10", 2010, 2, 1},
    {"31.12.99", 1999, 12, 31},
    {"15.06", TestStartYear, 6, 15},
    {"12/05/2010", 2010, 5, 12},
    {"2010-05-12", 0, 0, 0},
    {"5.6.2010", 2010, 6, 5},
    {"0.6.2010", 0, 0, 0},
    {"5.13.2010", 0, 0, 0},
    {"1.1.79", 2079, 1, 1},
    {"1.1.80", 1980, 1, 1},
    {"1.1.1", 2001, 1, 1},
    {"1.1.100", 2000, 1, 1},
    {"1.1.1899", 3799, 1, 1},
    {"1.1.1950", 2050, 1, 1},
    {"1.1.1980", 1980, 1, 1},
    {"29.2.2012", 2012, 2, 29},
    {"", 0, 0, 0},
    {"7", 0, 0, 0},
    {" 5.6.2010", 2010, 6, 5},
    {"05.06.2010\t", 2010, 6, 5},
    {"1.65537.2010", 2010, 1, 1}, // numbers are taken modulo 65536
};

} // namespace

TEST(TextToDate, ReadsTheTable) {
    for (const auto& row : DateCases) {
        // No date is the value 0, which is also the day number of 30.12.1899, so a caller cannot
        // tell the two apart.
        const DateValue expected = row.year == 0 ? 0 : DateToValue(row.year, row.month, row.day);
        EXPECT_EQ(TextToDate(row.text, TestStartYear), expected) << '"' << row.text << '"';
    }
}

// Here day and month are each within range but the calendar lacks the day, or the year is too
// large. That throws instead of giving 0, and the error carries the text as typed.
TEST(TextToDate, ImpossibleCalendarDateIsATypedErrorNamingTheText) {
    for (const char* text : {"30.02.2010", "31.04.2010", "29.02.2011", "1.1.65535"}) {
        try {
            TextToDate(text, TestStartYear);
            ADD_FAILURE() << text << " was read as a date";
        } catch (const InvalidDateError& error) {
            EXPECT_EQ(error.text(), text);
            EXPECT_NE(std::string(error.what()).find(text), std::string::npos);
        }
    }
}

TEST(TextToDate, MissingYearTakesTheStartYear) {
    SetStartYear(2031);
    EXPECT_EQ(TextToDate("15.06"), DateToValue(2031, 6, 15));
    // Set to another year first, so that only the recording can make it this year.
    const int thisYear = LocalNow().year;
    SetStartYear(thisYear - 1);
    RecordStartYear();
    EXPECT_GE(StartYear(), 2024);
    EXPECT_EQ(StartYear(), thisYear);
    // None recorded yet: the first question records it.
    SetStartYear(0);
    EXPECT_EQ(StartYear(), thisYear);
}

TEST(DateValue, CountsDaysFromTheEndOf1899) {
    EXPECT_EQ(DateToValue(1899, 12, 30), 0);
    // Two days reach 1 January, 30 more the end of January, then 28, 31 and 9: 100 in all, as 1900
    // was no leap year.
    EXPECT_EQ(DateToValue(1900, 4, 9), 100);
    EXPECT_EQ(DateToValue(2010, 5, 12), 40310);
    // The fraction is the part of the day gone by: 0.75 of 24 hours is 18:00.
    const CalendarDateTime t = ValueToDateTime(40310.75);
    EXPECT_EQ(t.year, 2010);
    EXPECT_EQ(t.month, 5u);
    EXPECT_EQ(t.day, 12u);
    EXPECT_EQ(t.hour, 18u);
    EXPECT_EQ(t.minute, 0u);
}

TEST(DateValue, DateAndTimeRoundTrip) {
    // Two seconds before midnight, 86398/86400 of a day has no exact binary form, so a conversion
    // that merely cut the fraction could lose a second or more.
    const CalendarDateTime in{2026, 12, 17, 23, 59, 58, 0};
    const CalendarDateTime out = ValueToDateTime(DateTimeToValue(in));
    EXPECT_EQ(out.year, in.year);
    EXPECT_EQ(out.month, in.month);
    EXPECT_EQ(out.day, in.day);
    EXPECT_EQ(out.hour, in.hour);
    EXPECT_EQ(out.minute, in.minute);
    EXPECT_EQ(out.second, in.second);
}

// Any value under 100 means never imported, fractions included; 100 itself is already shown as a
// date. Without separator arguments the text uses a slash and a colon.
TEST(LastImportText, NeverBeforeDayHundred) {
    EXPECT_EQ(LastImportText(0), "Aldri hentet");
    EXPECT_EQ(LastImportText(99.5), "Aldri hentet");
    EXPECT_EQ(LastImportText(100), "Sist hentet 09/04/1900 kl 00:00");
    EXPECT_EQ(LastImportText(40310.75, '.', '.'), "Sist hentet 12.05.2010 kl 18.00");
}

// The program's own dates read the Norwegian way, and read back; the archive's folder dates are
// turned into them, any other text left as it is.
TEST(ShownDate, NorwegianDayMonthYear) {
    struct Case {
        std::string_view text; // as shown
        int year;              // 0: no date
        unsigned month;
        unsigned day;
    };
    const Case cases[] = {{"18.12.2026", 2026, 12, 18}, {"01.05.2011", 2011, 5, 1},
                          {"29.02.2024", 2024, 2, 29},  {"29.02.2023", 0, 0, 0},
                          {"18/12/2026", 0, 0, 0},      {"2026-12-18", 0, 0, 0},
                          {"8.12.2026", 0, 0, 0},       {"18.12.26", 0, 0, 0},
                          {"1a.12.2026", 0, 0, 0},      {"", 0, 0, 0}};
    for (const Case& c : cases) {
        const std::optional<CalendarDateTime> read = ShownTextToDate(c.text);
        // Must stop the test on a mismatch, since the lines below read the value.
        ASSERT_EQ(read.has_value(), c.year != 0) << c.text;
        if (!read)
            continue;
        EXPECT_EQ(read->year, c.year) << c.text;
        EXPECT_EQ(read->month, c.month) << c.text;
        EXPECT_EQ(read->day, c.day) << c.text;
        // Writing back gives the same text because only two-digit days and months with a
        // four-digit year are accepted.
        EXPECT_EQ(ShownDate(*read), c.text);
    }
    EXPECT_EQ(ShownDate(CalendarDateTime{1900, 1, 2, 23, 59, 0, 0}), "02.01.1900");
    EXPECT_EQ(ShownDate(std::string_view("2026-12-18")), "18.12.2026");
    // Has the right form but is no calendar day, so it passes through unchanged.
    EXPECT_EQ(ShownDate(std::string_view("2026-02-30")), "2026-02-30");
    EXPECT_EQ(ShownDate(std::string_view("18/12/2026")), "18/12/2026");
    EXPECT_EQ(ShownDate(std::string_view("")), "");
}
