/*
 * Each Convert function parses a whole text strictly and either stores a value or reports where it
 * stopped. The TextTo functions delete the character there and start over, until a conversion
 * succeeds or no text is left. A retry is always one character shorter, so the loops end.
 */
#include "LiteralConversions.h"

#include <limits>

namespace flokk::literal {

namespace {

// stop has a meaning only when the conversion failed.
struct Outcome {
    bool succeeded = false;
    std::size_t stop = 0; // 1-based; text length + 1 when the text ended too early
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Takes spaces, one sign, a base prefix and then digits to the very end; value is written only on
// success.
Outcome ConvertInt(const std::string& s, std::int64_t& value) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    unsigned base = 10;
    if (i < n && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // The lowest 64-bit number is one further from zero than the highest. In 128 bits the product
    // below cannot overflow, as magnitude stays within 2^63 and the base is at most 16.
    const unsigned __int128 limit =
        static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()) +
        (negative ? 1 : 0);
    unsigned __int128 magnitude = 0;
    std::size_t digits = 0;
    for (; i < n; ++i) {
        const int digit = base == 16 ? HexValue(s[i]) : (IsDigit(s[i]) ? s[i] - '0' : -1);
        // A digit that would pass the limit stops the conversion like a stray character, so
        // 9223372036854775808 loses its final 8 and reads as 922337203685477580.
        if (digit < 0 || magnitude * base + static_cast<unsigned>(digit) > limit)
            return {false, i + 1};
        magnitude = magnitude * base + static_cast<unsigned>(digit);
        ++digits;
    }
    if (digits == 0)
        return {false, n + 1};
    // Negated as unsigned, because 2^63 has no positive signed counterpart.
    value = negative ? static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(magnitude))
                     : static_cast<std::int64_t>(magnitude);
    return {true, 0};
}

Outcome ConvertReal(const std::string& s, Extended& value) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    std::string integer, fraction;
    while (i < n && IsDigit(s[i]))
        integer.push_back(s[i++]);
    bool point = false;
    if (i < n && s[i] == '.') {
        point = true;
        ++i;
        while (i < n && IsDigit(s[i]))
            fraction.push_back(s[i++]);
    }
    // A point alone is enough, so "." converts to 0.
    if (integer.empty() && !point)
        return {false, i < n ? i + 1 : n + 1};
    std::int64_t exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            exponentNegative = s[i++] == '-';
        // An exponent without digits has ended too early: "1e+" is cut to "1e" and then to "1" by
        // TextToReal.
        if (i == n)
            return {false, n + 1};
        if (!IsDigit(s[i]))
            return {false, i + 1};
        // Capped so that a long exponent cannot overflow; the cap is still far outside the range
        // of the type.
        while (i < n && IsDigit(s[i]))
            exponent = std::min<std::int64_t>(exponent * 10 + (s[i++] - '0'), 1'000'000'000);
        if (exponentNegative)
            exponent = -exponent;
    }
    if (i < n)
        return {false, i + 1};
    value = DecimalToExtended(negative, integer, fraction, exponent);
    return {true, 0};
}

} // namespace

std::int64_t TextToInt(std::string text) {
    if (text.empty())
        return 0;
    for (;;) {
        std::int64_t value = 0;
        const Outcome outcome = ConvertInt(text, value);
        if (outcome.succeeded)
            return value;
        // The text ended without a digit, so there is nothing to delete and "-" gives 0.
        if (outcome.stop > text.size())
            return 0;
        // A deletion can form a new prefix: "0ax10" loses its "a" and is then read as hexadecimal
        // 0x10, 16.
        text.erase(outcome.stop - 1, 1);
        if (text.empty())
            return 0;
    }
}

Extended TextToReal(std::string text) {
    if (text.empty())
        return 0;
    // Only the first comma becomes a point. In "1,5,5" the second stops the conversion and is
    // deleted, which leaves 1.55.
    if (const std::size_t comma = text.find(','); comma != std::string::npos)
        text[comma] = '.';
    for (;;) {
        Extended value = 0;
        const Outcome outcome = ConvertReal(text, value);
        if (outcome.succeeded)
            return value;
        // Where TextToInt gives up, this drops the last character and tries again.
        text.erase(outcome.stop > text.size() ? text.size() - 1 : outcome.stop - 1, 1);
        if (text.empty())
            return 0;
    }
}

} // namespace flokk::literal
