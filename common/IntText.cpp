#include "common/IntText.h"

#include <limits>

namespace flokk {

namespace {

enum class IntState { Start, Sign, Zero, HexPrefix, Decimal, Hex };

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The repeated conversion deletes the first character it cannot accept and starts again. Since
// the conversion reads left to right and a deletion leaves everything before it alone, one pass
// that skips each unacceptable character where it stands gives the same number. Apart from the
// plain reading in TextToInt, nearly every field, so that it does not pay for this one's frame.
[[gnu::noinline]] std::int64_t TextToIntInFull(std::string_view text) {
    IntState state = IntState::Start;
    bool negative = false;
    std::uint64_t magnitude = 0;
    std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

    auto take = [&](int digit, unsigned base) {
        if (magnitude > (limit - static_cast<unsigned>(digit)) / base)
            return false; // would leave the signed 64-bit range: the digit is dropped
        magnitude = magnitude * base + static_cast<unsigned>(digit);
        return true;
    };

    for (char c : text) {
        switch (state) {
        case IntState::Start:
            if (c == ' ')
                break;
            if (c == '+' || c == '-') {
                negative = c == '-';
                if (negative)
                    limit += 1;
                state = IntState::Sign;
                break;
            }
            [[fallthrough]];
        case IntState::Sign:
            if (c == '$' || c == 'x' || c == 'X')
                state = IntState::HexPrefix;
            else if (c == '0')
                state = IntState::Zero;
            else if (IsDecimalDigit(c) && take(c - '0', 10))
                state = IntState::Decimal;
            break;
        case IntState::Zero:
            if (c == 'x' || c == 'X')
                state = IntState::HexPrefix;
            else if (IsDecimalDigit(c) && take(c - '0', 10))
                state = IntState::Decimal;
            break;
        case IntState::Decimal:
            if (IsDecimalDigit(c))
                take(c - '0', 10);
            break;
        case IntState::HexPrefix:
        case IntState::Hex:
            if (int digit = HexDigitValue(c); digit >= 0 && take(digit, 16))
                state = IntState::Hex;
            break;
        }
    }

    if (state != IntState::Zero && state != IntState::Decimal && state != IntState::Hex)
        return 0;
    if (negative)
        return static_cast<std::int64_t>(0 - magnitude); // two's complement covers -2^63
    return static_cast<std::int64_t>(magnitude);
}

} // namespace

std::int64_t TextToInt(std::string_view text) {
    // Most texts are plain digits that cannot overflow: read them directly (leading zeros read
    // as decimal there too, as "0" followed by a digit does).
    const std::int64_t digits = DigitsValue(text);
    return digits >= 0 ? digits : TextToIntInFull(text);
}

} // namespace flokk
