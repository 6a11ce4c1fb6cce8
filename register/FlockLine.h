#pragma once

#include "register/TsauO.h"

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

std::int64_t FlockLineProducer(std::string_view line); // column 1

// Throws InvalidDateError for a birth date that is no calendar date.
FlockLine ReadFlockLine(std::string_view line, int thisYear, int startYear);

// The sheep an animal record adds: its number filled to six characters.
std::unique_ptr<TsauO> NewSheep(const FlockLine& animal);

} // namespace flokk
