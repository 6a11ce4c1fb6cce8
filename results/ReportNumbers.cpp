#include "results/ReportNumbers.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace flokk {

namespace {

// std::llround without the library call: the fraction of a double is exact.
long long RoundHalfAway(double value) {
    const auto whole = static_cast<long long>(value);
    const double fraction = value - static_cast<double>(whole);
    return whole + (fraction >= 0.5) - (fraction <= -0.5);
}

constexpr std::array<char, 200> TwoDigits = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The two digits of a number below 100 as the bytes of one 16-bit word, first digit first.
std::uint64_t DigitPair(unsigned below100) {
    std::uint16_t pair;
    std::memcpy(&pair, &TwoDigits[2 * below100], 2);
    return pair;
}

} // namespace

// Below 10^8 the digits are put together in a register and stored at once (bytes stored one by one
// and read back whole would wait for each other), with no branch that depends on how many digits
// there are: an upload file holds a million of them.
char* WriteWhole(char* out, unsigned long long whole) {
    if (std::endian::native == std::endian::little && whole < 100'000'000) {
        const auto high = static_cast<unsigned>(whole / 10000);
        const auto low = static_cast<unsigned>(whole % 10000);
        const std::uint64_t eight = DigitPair(high / 100) | DigitPair(high % 100) << 16 |
                                    DigitPair(low / 100) << 32 | DigitPair(low % 100) << 48;
        const unsigned count = 1 + (whole >= 10) + (whole >= 100) + (whole >= 1000) +
                               (whole >= 10000) + (whole >= 100000) + (whole >= 1000000) +
                               (whole >= 10000000);
        const std::uint64_t digits = eight >> (8 * (8 - count)); // the leading zeros dropped
        std::memcpy(out, &digits, 8);
        return out + count;
    }
    std::size_t count = 1;
    for (unsigned long long rest = whole / 10; rest != 0; rest /= 10)
        ++count;
    char* const end = out + count;
    char* at = end;
    do {
        *--at = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    return end;
}

char* WriteInteger(char* out, long long value) {
    unsigned long long magnitude = static_cast<unsigned long long>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0 - magnitude;
    }
    return WriteWhole(out, magnitude);
}

char* WriteNumber(char* out, double value, int decimals) {
    long long scaled = RoundHalfAway(decimals == 1 ? value * 10 : value);
    if (scaled < 0) {
        *out++ = '-';
        scaled = -scaled;
    }
    out = WriteInteger(out, decimals == 1 ? scaled / 10 : scaled);
    if (decimals == 1) {
        *out++ = ',';
        *out++ = static_cast<char>('0' + scaled % 10);
    }
    return out;
}

void AppendNumber(std::string& text, double value, int decimals) {
    char number[NumberBytes];
    text.append(number, static_cast<std::size_t>(WriteNumber(number, value, decimals) - number));
}

} // namespace flokk
