#pragma once

#include "register/TsauO.h"

#include "common/DateValue.h"
#include "common/IntText.h"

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

// The columns of the flock file the import reads, counted from the record type's (0).
namespace FlockColumn {
constexpr int Producer = 1;
constexpr int Number = 2;
constexpr int IndexValue = 4; // type 14
constexpr int Removal = 5;    // type 16
constexpr int KeepMark = 6;   // type 5
constexpr int BirthDate = 10; // type 4
constexpr int Sex = 14;       // type 4
} // namespace FlockColumn

// The last column ReadFlockLine reads of an imported record type: a line with fewer tabs has lost
// its end.
inline int LastColumnRead(std::int64_t type) {
    switch (type) {
    case 4:
        return FlockColumn::Sex;
    case 5:
        return FlockColumn::KeepMark;
    case 14:
        return FlockColumn::IndexValue;
    case 16:
        return FlockColumn::Removal;
    default:
        return 0;
    }
}

// The tab-separated columns of a line: column n (at most Count) is the text after the n-th tab up
// to the next, empty past the last tab.
class FlockColumns {
  public:
    static constexpr int Count = 15;
    explicit FlockColumns(std::string_view line) : m_line(line) {}
    std::string_view operator[](int n);

  private:
    std::string_view m_line;
    std::size_t m_scanned = 0;                // bytes looked at for tabs
    int m_tabs = 0;                           // tabs found, at most Count + 1
    std::array<std::size_t, Count + 1> m_tab; // where each is
};

// The tabs are found only as far as the column asked for: most lines are decided by their first
// columns. Byte by byte, since columns are short.
inline std::string_view FlockColumns::operator[](int n) {
    for (; m_tabs <= n && m_scanned < m_line.size(); ++m_scanned)
        if (m_line[m_scanned] == '\t')
            m_tab[static_cast<std::size_t>(m_tabs++)] = m_scanned;
    if (n > m_tabs)
        return {};
    const std::size_t start = n == 0 ? 0 : m_tab[static_cast<std::size_t>(n) - 1] + 1;
    const std::size_t end = n < m_tabs ? m_tab[static_cast<std::size_t>(n)] : m_line.size();
    return m_line.substr(start, end - start);
}

// The year of a birth date (1899 for none); throws InvalidDateError for one that is no calendar
// date.
int FlockBirthYear(std::string_view text, int startYear);

// Throws InvalidDateError for a birth date that is no calendar date.
FlockLine ReadFlockLine(std::string_view line, int thisYear, int startYear);
FlockLine ReadFlockLine(std::int64_t type, FlockColumns& columns, int thisYear, int startYear);

// The sheep an animal record adds: its number filled to six characters.
TsauO SheepOf(const FlockLine& animal);

} // namespace flokk
