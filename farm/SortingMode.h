#pragma once

#include "farm/NumberedValue.h"

#include <array>
#include <optional>

namespace flokk {

// How the crate sorts a weighing. The values are the sending page's sorting tabs, in order, and
// the command line's --sort numbers.
enum class SortingMode : int { ByWeight = 0, ByOwnChoice = 1, BySex = 2, None = 3 };

inline constexpr std::array<SortingMode, 4> AllSortingModes = {
    SortingMode::ByWeight, SortingMode::ByOwnChoice, SortingMode::BySex, SortingMode::None};

// The one way a number (a tab's index, an argument) becomes a sorting mode.
constexpr std::optional<SortingMode> SortingModeFromNumber(int number) {
    return ValueOfNumber(number, AllSortingModes);
}

constexpr int SortingModeNumber(SortingMode mode) {
    return static_cast<int>(mode);
}

} // namespace flokk
