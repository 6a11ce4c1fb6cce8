#pragma once

#include "register/TsauO.h"

#include "common/DateValue.h"
#include "common/NumberText.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace flokk {

// What one line of the flock file says, read by the import's rules.
struct FlockLine {
    enum class Kind { Animal, Keep, IndexValue, Removal, Other };
    Kind kind = Kind::Other;
    std::int64_t number = 0; // column 2, the animal number
    // Animal record
    bool passesAgeAndSex = false;
    std::int32_t sex = 0;
    std::int32_t birthYear = 0;
    // Keep record
    std::uint8_t keepMark = 0;
    // Index record
    std::int32_t indexValue = 0;
    // Removal record
    bool removes = false;
};

// A line is looked at only when it is longer than this.
constexpr std::size_t ShortestFlockLine = 20;

// The record type: the line's first two characters read as a whole number.
inline std::int64_t FlockLineType(std::string_view line) {
    if (line.size() >= 2 && line[0] >= '1' && line[0] <= '9') {
        // "4" followed by a tab or any other non-digit reads as 4.
        if (line[1] >= '0' && line[1] <= '9')
            return (line[0] - '0') * 10 + (line[1] - '0');
        return line[0] - '0';
    }
    return TextToInt(line.substr(0, 2));
}

// Types 4, 5, 14 and 16; every other type leaves the list alone.
inline bool IsImportedType(std::int64_t type) {
    return type == 4 || type == 5 || type == 14 || type == 16;
}

// The last column ReadFlockLine reads of an imported record type: a line with fewer tabs has lost
// its end.
inline int LastColumnRead(std::int64_t type) {
    switch (type) {
    case 4:
        return 14; // sex
    case 5:
        return 6; // keep mark
    case 14:
        return 4; // index value
    case 16:
        return 5; // removal
    default:
        return 0;
    }
}

// The tab-separated columns of a line: column n (at most Count) is the text after the n-th tab up
// to the next, empty past the last tab. The tabs are found at the first question, all at once.
class FlockColumns {
  public:
    static constexpr int Count = 15;
    explicit FlockColumns(std::string_view line) : m_line(line) {}
    std::string_view operator[](int n);

  private:
    void findTabs();

    std::string_view m_line;
    bool m_searched = false;
    int m_tabs = 0;                           // tabs found, at most Count + 1
    std::array<std::size_t, Count + 1> m_tab; // where each is
};

// The year of a birth date (1899 for none); throws InvalidDateError for one that is no calendar
// date.
int FlockBirthYear(std::string_view text, int startYear);

// The year of a birth date as the file writes it, d.m.yyyy with one or two digits for the day and
// the month, of a year from 1980 that exists; 0 for any other text. The general date reader gives
// the same year for such a date.
inline int PlainBirthYear(std::string_view text) {
    const std::size_t size = text.size();
    if (size < 8 || size > 10 || text[size - 5] != '.')
        return 0;
    const auto digit = [&text](std::size_t at) { return static_cast<unsigned>(text[at] - '0'); };
    const unsigned y[4] = {digit(size - 4), digit(size - 3), digit(size - 2), digit(size - 1)};
    if (y[0] > 9 || y[1] > 9 || y[2] > 9 || y[3] > 9) // a byte below '0' wraps to a large one
        return 0;
    const auto year = static_cast<int>(y[0] * 1000 + y[1] * 100 + y[2] * 10 + y[3]);
    // Before the year's point: "d.m", "dd.m", "d.mm" or "dd.mm".
    const std::size_t dayDigits = text[1] == '.' ? 1 : text[2] == '.' ? 2 : 0;
    const std::size_t monthDigits = size - 5 - dayDigits - 1;
    if (dayDigits == 0 || monthDigits < 1 || monthDigits > 2)
        return 0;
    unsigned day = digit(0);
    unsigned month = digit(dayDigits + 1);
    if (day > 9 || month > 9)
        return 0;
    if (dayDigits == 2) {
        if (digit(1) > 9)
            return 0;
        day = day * 10 + digit(1);
    }
    if (monthDigits == 2) {
        if (digit(dayDigits + 2) > 9)
            return 0;
        month = month * 10 + digit(dayDigits + 2);
    }
    constexpr unsigned char DaysIn[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    const bool exists = month >= 1 && month <= 12 && day >= 1 &&
                        (day <= DaysIn[month - 1] || (month == 2 && day == 29 && leap));
    return year >= 1980 && exists ? year : 0;
}

// Throws InvalidDateError for a birth date that is no calendar date.
FlockLine ReadFlockLine(std::string_view line, int thisYear, int startYear);
FlockLine ReadFlockLine(std::int64_t type, FlockColumns& columns, int thisYear, int startYear);

// The sheep an animal record adds: its number filled to six characters.
TsauO SheepOf(const FlockLine& animal);

} // namespace flokk
