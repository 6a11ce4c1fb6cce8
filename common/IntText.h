#pragma once

#include <cstdint>
#include <string_view>

namespace flokk {

inline bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a text of decimal digits only, at most 18 of them; -1 for any other text.
inline std::int64_t DigitsValue(std::string_view text) {
    if (text.empty() || text.size() > 18)
        return -1;
    std::int64_t value = 0;
    for (const char c : text) {
        if (!IsDecimalDigit(c))
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A tolerant reading of a whole number typed by a person or written by another program: every
// character that cannot belong to the number is dropped where it stands and the rest is read as
// one number. It never fails; unreadable text gives 0. Linear in the length of the text.
std::int64_t TextToInt(std::string_view text);

} // namespace flokk
