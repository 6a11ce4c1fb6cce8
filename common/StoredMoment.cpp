/*
 * Reads a date, with or without a time, from text in several regional forms, and gives nothing
 * when the text does not fit or its order stays unclear. Blanks are first made uniform, then a
 * Reader moves through the text once: three numbers, then the time if one follows. Which number is
 * the day is decided last, because the form of the time can be the clue.
 */
#include "common/StoredMoment.h"

#include <array>
#include <cctype>
#include <string>

namespace flokk {

namespace {

// Blanks as regional forms put them: a space, a no-break space, a narrow no-break space.
std::string WithPlainBlanks(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // These blanks take two and three bytes in UTF-8; the extra bytes are skipped so that one
        // plain space remains. Near the end substr gives a shorter piece, which simply does not
        // match.
        if (text.substr(at, 2) == "\xC2\xA0") {
            plain += ' ';
            ++at;
        } else if (text.substr(at, 3) == "\xE2\x80\xAF") {
            plain += ' ';
            at += 2;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

// A position moving forward through the text. It holds a view, so the string behind it must
// outlive it. A failed number may already have moved the position, so callers give up instead of
// trying another form.
struct Reader {
    std::string_view text;
    std::size_t at = 0;

    bool done() const { return at == text.size(); }
    void skipBlanks() {
        while (!done() && text[at] == ' ')
            ++at;
    }
    // Digits, as many as there are up to most; none when there are fewer than least.
    std::optional<unsigned> number(std::size_t least, std::size_t most, std::size_t* length) {
        std::size_t count = 0;
        unsigned value = 0;
        while (!done() && count < most && std::isdigit(static_cast<unsigned char>(text[at]))) {
            value = value * 10 + static_cast<unsigned>(text[at] - '0');
            ++at;
            ++count;
        }
        if (length)
            *length = count;
        // A digit left over also fails: with most at 2, "123" is refused and not read as 12.
        // Callers ask for at most 4 digits, so the value cannot overflow.
        if (count < least || (!done() && std::isdigit(static_cast<unsigned char>(text[at]))))
            return std::nullopt;
        return value;
    }
    bool take(char c) {
        if (done() || text[at] != c)
            return false;
        ++at;
        return true;
    }
};

// The hour is kept on the 24-hour clock; twelveHour remembers that the text had an AM or PM
// marker, which helps to settle the order of the date.
struct ClockTime {
    unsigned hour = 0, minute = 0, second = 0;
    bool twelveHour = false;
};

// "13:02", "13:02:06", "1:02:06 PM", "13.02.06"; none for another text.
std::optional<ClockTime> ReadTime(Reader& in) {
    ClockTime time;
    const auto hour = in.number(1, 2, nullptr);
    if (!hour || in.done())
        return std::nullopt;
    const char separator = in.text[in.at];
    if (separator != ':' && separator != '.')
        return std::nullopt;
    in.take(separator);
    const auto minute = in.number(2, 2, nullptr);
    if (!minute)
        return std::nullopt;
    time.hour = *hour;
    time.minute = *minute;
    // The seconds must use the same separator as before: in "13:02.06" the rest ".06" is taken for
    // a marker and refused.
    if (in.take(separator)) {
        const auto second = in.number(2, 2, nullptr);
        if (!second)
            return std::nullopt;
        time.second = *second;
    }
    in.skipBlanks();
    std::string marker;
    while (!in.done() && in.text[in.at] != ' ')
        marker += static_cast<char>(std::toupper(static_cast<unsigned char>(in.text[in.at++])));
    if (marker == "AM" || marker == "PM" || marker == "A.M." || marker == "P.M.") {
        if (time.hour < 1 || time.hour > 12)
            return std::nullopt;
        time.twelveHour = true;
        // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives
        // 12 and 1 PM gives 13.
        time.hour = time.hour % 12 + (marker[0] == 'P' ? 12 : 0);
    } else if (!marker.empty()) {
        return std::nullopt;
    }
    in.skipBlanks();
    if (!in.done() || time.hour > 23 || time.minute > 59 || time.second > 59)
        return std::nullopt;
    return time;
}

} // namespace

std::optional<CalendarDateTime> ReadStoredMoment(std::string_view stored) {
    const std::string plain = WithPlainBlanks(stored);
    Reader in{plain};
    in.skipBlanks();
    std::array<unsigned, 3> parts{};
    std::array<std::size_t, 3> lengths{};
    char separator = 0;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const auto value = in.number(1, 4, &lengths[part]);
        if (!value)
            return std::nullopt;
        parts[part] = *value;
        if (part == 2)
            break;
        if (part == 0) {
            if (in.done())
                return std::nullopt;
            separator = in.text[in.at];
            if (separator != '.' && separator != '-' && separator != '/')
                return std::nullopt;
        }
        // The separator found after the first number must return after the second, so "4.1-2027"
        // is refused.
        if (!in.take(separator))
            return std::nullopt;
    }
    in.take('.'); // "4.1.2027." as some forms end their dates
    // A date without a time counts as midnight.
    std::optional<ClockTime> time = ClockTime{};
    bool hasTime = false;
    if (!in.done()) {
        if (!in.take(' '))
            return std::nullopt;
        in.skipBlanks();
        // Trailing blanks alone are no time.
        hasTime = !in.done();
        if (hasTime)
            time = ReadTime(in);
    }
    if (!time)
        return std::nullopt;

    int year = 0;
    unsigned month = 0, day = 0;
    // The four-digit number is the year and may stand first or last; a date with a two-digit year
    // matches neither branch and is refused.
    if (lengths[0] == 4 && lengths[1] <= 2 && lengths[2] <= 2) {
        year = static_cast<int>(parts[0]);
        month = parts[1];
        day = parts[2];
    } else if (lengths[2] == 4 && lengths[0] <= 2 && lengths[1] <= 2) {
        year = static_cast<int>(parts[2]);
        bool dayFirst = separator != '/';
        // With slashes, a number above 12 must be the day, and for equal numbers the order does
        // not matter. Otherwise the clock decides: "3/4/2027 1:02 PM" is 4 March, while "3/4/2027
        // 13:02" is 3 April.
        if (separator == '/') {
            if (parts[0] > 12 || parts[0] == parts[1])
                dayFirst = true;
            else if (parts[1] > 12)
                dayFirst = false;
            else if (!hasTime)
                return std::nullopt; // a date alone: either could be the day
            else
                dayFirst = !time->twelveHour;
        }
        day = dayFirst ? parts[0] : parts[1];
        month = dayFirst ? parts[1] : parts[0];
    } else {
        return std::nullopt;
    }
    // The numbers have so far been checked for their length alone, so a month of 13 or a day of 0
    // has to be caught here.
    if (!IsValidDate(year, month, day))
        return std::nullopt;
    return CalendarDateTime{year, month, day, time->hour, time->minute, time->second, 0};
}

} // namespace flokk
