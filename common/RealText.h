#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace flokk {

// The 80-bit extended type of g++ and mingw on x86-64.
using Extended = long double;

// The same tolerant reading as TextToInt, of a number with a fraction.
Extended TextToReal(std::string_view text);

// The value of a decimal number given as its parts: the digits before and after the point and the
// exponent (already limited to a sane range by the caller). Correctly rounded; a value beyond the
// range of Extended gives an infinity, one below it 0.
Extended DecimalToExtended(bool negative, std::string_view integerDigits,
                           std::string_view fractionDigits, std::int64_t exponent);

// The same by the standard library's conversion alone, given the significant digits and the
// scale of 0.<digits> times ten to it. For tests of the fast path above.
Extended DecimalToExtendedByLibrary(bool negative, const std::string& digits, std::int64_t scale);

} // namespace flokk
