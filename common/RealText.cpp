#include "common/RealText.h"
#include "common/IntText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace flokk {

namespace {

// Digits beyond this many significant ones only decide rounding; they are folded into one
// sticky digit so that a field of a million digits converts as fast as a short one.
constexpr std::size_t MaxSignificantDigits = 5000;
// Far outside the range of Extended (about 1e-4951 to 1e4932) in either direction.
constexpr std::int64_t ExponentBeyondRange = 6000;

constexpr std::array<Extended, 28> PowersOfTen = [] {
    std::array<Extended, 28> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10; // exact: 5^27 needs fewer than 64 bits
    return powers;
}();

Extended PowerOfTen(int exponent) {
    return PowersOfTen[static_cast<std::size_t>(exponent)];
}

} // namespace

Extended DecimalToExtended(bool negative, std::string_view integerDigits,
                           std::string_view fractionDigits, std::int64_t exponent) {
    // Up to 19 digits are an exact 64-bit integer and powers of ten up to 10^27 are exact in
    // Extended, so one multiplication or division, rounded once, gives the correctly rounded
    // value that the library conversion would give, many times faster.
    {
        std::uint64_t whole = 0;
        int significant = 0;
        for (char c : integerDigits)
            if (significant > 0 || c != '0') {
                whole = whole * 10 + static_cast<unsigned>(c - '0');
                ++significant;
            }
        std::int64_t exponent10 = exponent;
        for (char c : fractionDigits) {
            if (significant > 0 || c != '0') {
                whole = whole * 10 + static_cast<unsigned>(c - '0');
                ++significant;
            }
            --exponent10;
        }
        if (significant == 0)
            return negative ? -0.0L : 0.0L;
        if (significant <= 19 && exponent10 >= -27 && exponent10 <= 27) {
            const Extended power =
                PowerOfTen(static_cast<int>(exponent10 < 0 ? -exponent10 : exponent10));
            const Extended value = exponent10 < 0 ? static_cast<Extended>(whole) / power
                                                  : static_cast<Extended>(whole) * power;
            return negative ? -value : value;
        }
    }

    const Extended zero = negative ? -0.0L : 0.0L;
    std::string digits;
    digits.reserve(std::min(integerDigits.size() + fractionDigits.size(), MaxSignificantDigits) +
                   1);
    // The number is 0.<significant digits> times 10 to the power of scale.
    std::int64_t scale = exponent;
    bool leading = true;
    bool dropped = false;
    auto add = [&](char c, bool beforePoint) {
        if (leading && c == '0') {
            if (!beforePoint)
                --scale;
            return;
        }
        leading = false;
        if (beforePoint)
            ++scale;
        if (digits.size() < MaxSignificantDigits)
            digits.push_back(c);
        else if (c != '0')
            dropped = true;
    };
    for (char c : integerDigits)
        add(c, true);
    for (char c : fractionDigits)
        add(c, false);

    if (digits.empty())
        return zero;
    if (scale > ExponentBeyondRange)
        return negative ? -std::numeric_limits<Extended>::infinity()
                        : std::numeric_limits<Extended>::infinity();
    if (scale < -ExponentBeyondRange)
        return zero;
    if (dropped)
        digits.push_back('1');
    return DecimalToExtendedByLibrary(negative, digits, scale);
}

Extended DecimalToExtendedByLibrary(bool negative, const std::string& digits, std::int64_t scale) {
    Extended value = 0;
#ifdef __MINGW32__
    // mingw's from_chars for long double goes through double. Its strtold is correctly rounded
    // to 64 bits; a text without a decimal point does not depend on the locale.
    const std::string text =
        digits + "e" + std::to_string(scale - static_cast<std::int64_t>(digits.size()));
    value = std::strtold(text.c_str(), nullptr);
#else
    const std::string text = "0." + digits + "e" + std::to_string(scale);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        value = scale > 0 ? std::numeric_limits<Extended>::infinity() : 0.0L;
#endif
    return negative ? -value : value;
}

// Like TextToInt, one pass that skips what the repeated conversion would delete (a blank is
// never kept: skipped at the front, deleted elsewhere). When the text ends where a character is
// still needed, the repeated conversion deletes the last character and starts again; only a lone
// sign, or an exponent letter and its sign, can be waiting for more, so stepping back means
// dropping those. Apart from the plain reading in TextToReal, nearly every field, so that it does
// not pay for this one's frame.
[[gnu::noinline]] static Extended TextToRealInFull(std::string_view text) {
    const std::size_t firstComma = text.find(',');
    enum class State { Start, Sign, Mantissa, ExponentLetter, ExponentSign, ExponentDigits };
    State state = State::Start;
    bool negative = false;
    bool pointSeen = false;
    bool exponentNegative = false;
    std::string integerDigits, fractionDigits;
    std::int64_t exponent = 0;

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = i == firstComma ? '.' : text[i];
        switch (state) {
        case State::Start:
            if (c == '+' || c == '-') {
                negative = c == '-';
                state = State::Sign;
                break;
            }
            [[fallthrough]];
        case State::Sign:
        case State::Mantissa:
            if (IsDecimalDigit(c)) {
                (pointSeen ? fractionDigits : integerDigits).push_back(c);
                state = State::Mantissa;
            } else if (c == '.' && !pointSeen) {
                pointSeen = true;
                state = State::Mantissa;
            } else if (state == State::Mantissa && (c == 'e' || c == 'E')) {
                state = State::ExponentLetter;
            }
            break;
        case State::ExponentLetter:
            if (c == '+' || c == '-') {
                exponentNegative = c == '-';
                state = State::ExponentSign;
                break;
            }
            [[fallthrough]];
        case State::ExponentSign:
        case State::ExponentDigits:
            if (IsDecimalDigit(c)) {
                exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), 1'000'000'000);
                state = State::ExponentDigits;
            }
            break;
        }
    }

    if (state == State::Start || state == State::Sign)
        return 0; // nothing but perhaps a sign: deleted to the empty text
    if (state != State::ExponentDigits)
        exponent = 0; // an exponent letter and sign without digits are deleted again
    else if (exponentNegative)
        exponent = -exponent;
    return DecimalToExtended(negative, integerDigits, fractionDigits, exponent);
}

Extended TextToReal(std::string_view text) {
    // Most fields are plain: digits with at most one comma or point ("045,2"). Up to 19 digits
    // read in the same pass are the exact integer DecimalToExtended would make of them, and the
    // one division it would do is done here.
    if (!text.empty() && text.size() <= 24) {
        std::size_t point = std::string_view::npos;
        std::uint64_t whole = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (const auto digit = static_cast<unsigned>(text[i] - '0'); digit < 10)
                whole = whole * 10 + digit;
            else if ((text[i] == ',' || text[i] == '.') && point == std::string_view::npos)
                point = i;
            else
                return TextToRealInFull(text);
        }
        const std::size_t digits = text.size() - (point == std::string_view::npos ? 0 : 1);
        const std::size_t fraction = point == std::string_view::npos ? 0 : text.size() - point - 1;
        if (digits <= 18) // a signed conversion, the processor's own
            return static_cast<Extended>(static_cast<std::int64_t>(whole)) /
                   PowerOfTen(static_cast<int>(fraction));
        if (digits <= 19)
            return static_cast<Extended>(whole) / PowerOfTen(static_cast<int>(fraction));
        const std::size_t end = point == std::string_view::npos ? text.size() : point;
        return DecimalToExtended(false, text.substr(0, end),
                                 end < text.size() ? text.substr(end + 1) : std::string_view(), 0);
    }

    return TextToRealInFull(text);
}

} // namespace flokk
