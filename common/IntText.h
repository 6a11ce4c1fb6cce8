#pragma once

#include <cstdint>
#include <string_view>

namespace flokk {

inline bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// A tolerant reading of a whole number typed by a person or written by another program: every
// character that cannot belong to the number is dropped where it stands and the rest is read as
// one number. It never fails; unreadable text gives 0. Linear in the length of the text.
std::int64_t TextToInt(std::string_view text);

} // namespace flokk
