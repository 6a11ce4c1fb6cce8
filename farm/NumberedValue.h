#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace flokk {

// A number (a control's index, an argument, a stored setting) as one of the values listed in
// `all`, numbered from 0 in that order; none outside them.
template <typename Value, std::size_t Count>
constexpr std::optional<Value> ValueOfNumber(int number, const std::array<Value, Count>& all) {
    if (number < 0 || number >= static_cast<int>(Count))
        return std::nullopt;
    return all[static_cast<std::size_t>(number)];
}

// A value's place in `all`, the number it is shown and given as; -1 for one not listed.
template <typename Value, std::size_t Count>
constexpr int NumberOfValue(Value value, const std::array<Value, Count>& all) {
    for (std::size_t i = 0; i < Count; ++i)
        if (all[i] == value)
            return static_cast<int>(i);
    return -1;
}

} // namespace flokk
