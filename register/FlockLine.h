#pragma once

#include "register/TsauO.h"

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
std::int64_t FlockLineType(std::string_view line);
// Types 4, 5, 14 and 16; every other type leaves the list alone.
bool IsImportedType(std::int64_t type);

// The tab-separated columns of a line, found only as far as they are asked for: column n is the
// text after the n-th tab up to the next, empty past the last tab.
class FlockColumns {
  public:
    static constexpr int Count = 15;
    explicit FlockColumns(std::string_view line) : m_line(line) { m_start[0] = 0; }
    std::string_view operator[](int n);

  private:
    std::size_t nextTab(std::size_t from) const;

    std::string_view m_line;
    std::array<std::size_t, Count + 1> m_start; // m_start[k]: where column k begins, once found
    int m_found = 0;                            // columns whose start is known, less one
    bool m_noMoreTabs = false;
};

// Throws InvalidDateError for a birth date that is no calendar date.
FlockLine ReadFlockLine(std::string_view line, int thisYear, int startYear);
FlockLine ReadFlockLine(std::int64_t type, FlockColumns& columns, int thisYear, int startYear);

// The sheep an animal record adds: its number filled to six characters.
std::unique_ptr<TsauO> NewSheep(const FlockLine& animal);

} // namespace flokk
