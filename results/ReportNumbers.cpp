/*
 * Turns numbers into the report's text: the value is scaled and rounded to a whole number first,
 * and its digits are then written from that integer into a caller's buffer.
 */
#include "results/ReportNumbers.h"

#include <charconv>
#include <cmath>

namespace flokk {

char* WriteInteger(char* out, long long value) {
    return std::to_chars(out, out + NumberBytes, value).ptr;
}

char* WriteNumber(char* out, double value, int decimals) {
    // 45.25 with one decimal scales to 452.5, rounds to 453 and comes out as 45,3; -0.04 rounds to
    // 0 and so gets no minus sign.
    long long scaled = std::llround(decimals == 1 ? value * 10 : value);
    // The sign is written by hand because -5 / 10 is 0, which would turn -0,5 into 0,5.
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

std::string NumberText(std::optional<double> value, int decimals) {
    std::string text;
    if (value)
        AppendNumber(text, *value, decimals);
    return text;
}

} // namespace flokk
