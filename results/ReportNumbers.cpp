#include "results/ReportNumbers.h"

namespace flokk {

namespace {

// std::llround without the library call: the fraction of a double is exact.
long long RoundHalfAway(double value) {
    const auto whole = static_cast<long long>(value);
    const double fraction = value - static_cast<double>(whole);
    return whole + (fraction >= 0.5) - (fraction <= -0.5);
}

} // namespace

char* WriteInteger(char* out, long long value) {
    unsigned long long magnitude = static_cast<unsigned long long>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0 - magnitude;
    }
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count > 0)
        *out++ = digits[--count];
    return out;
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
