/*
 * Turns date texts into calendar dates or date values, and back into text. The lenient reading
 * takes numbers one after another from the front of the text, while the two strict forms demand
 * ten characters with separators in fixed places. Both end in IsValidDate, but the lenient one can
 * throw where the strict ones give none. A start year shared by the whole program fills in for a
 * missing year.
 */
#include "common/DateText.h"

#include "common/IntText.h"
#include "common/LocalTime.h"
#include "common/Translate.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace flokk {

namespace {

// 0 means not recorded yet, so setting it to 0 makes the next StartYear read the clock again.
int g_startYear = 0;

// The lower bounds are tested on the 64-bit values, before a negative one could be cast to
// unsigned.
std::optional<CalendarDateTime> DateOf(std::int64_t year, std::int64_t month, std::int64_t day) {
    if (year < 1900 || year > 9999 || month < 1 || day < 1 ||
        !IsValidDate(static_cast<int>(year), static_cast<unsigned>(month),
                     static_cast<unsigned>(day)))
        return std::nullopt;
    CalendarDateTime date;
    date.year = static_cast<int>(year);
    date.month = static_cast<unsigned>(month);
    date.day = static_cast<unsigned>(day);
    return date;
}

// Cuts one number off the front: always the first character, then the digits that follow it,
// then the one character after them.
std::uint16_t CutNumber(std::string_view& text) {
    // From "18.12.2026" this takes "18." and leaves "12.2026"; the end of the text also ends a
    // number.
    std::size_t cut = 2;
    while (cut < text.size() && IsDecimalDigit(text[cut - 1]))
        ++cut;
    const std::string_view part = text.substr(0, cut);
    text.remove_prefix(std::min(cut, text.size()));
    return static_cast<std::uint16_t>(TextToInt(part));
}

} // namespace

// The base is built before m_text, so the message reads the text before it is moved away.
InvalidDateError::InvalidDateError(std::string text)
    : std::runtime_error(Fill(Tr("DateText", "\"%1\" er ikke en gyldig dato."), text)),
      m_text(std::move(text)) {}

int StartYear() {
    if (g_startYear == 0)
        RecordStartYear();
    return g_startYear;
}

void RecordStartYear() {
    g_startYear = LocalNow().year;
}

void SetStartYear(int year) {
    g_startYear = year;
}

DateValue TextToDate(std::string_view text) {
    return TextToDate(text, StartYear());
}

DateValue TextToDate(std::string_view text, int startYear) {
    const std::optional<CalendarDateTime> date = TextToCalendarDate(text, startYear);
    return date ? DateToValue(date->year, date->month, date->day) : 0;
}

std::optional<CalendarDateTime> TextToCalendarDate(std::string_view text, int startYear) {
    const std::string_view whole = text;
    const unsigned day = CutNumber(text);
    const unsigned month = CutNumber(text);
    int year = CutNumber(text);
    if (year == 0)
        year = startYear;
    // Short years land in 1980 to 2079: 85 becomes 1985, while 26 becomes 1926 and then 2026.
    if (year < 1900)
        year += 1900;
    if (year < 1980)
        year += 100;

    // Must come before IsValidDate, which would otherwise turn these quiet refusals into
    // exceptions.
    if (day < 1 || day > 31 || month < 1 || month > 12)
        return std::nullopt;
    if (!IsValidDate(year, month, day))
        throw InvalidDateError(std::string(whole));
    CalendarDateTime date;
    date.year = year;
    date.month = month;
    date.day = day;
    return date;
}

std::optional<CalendarDateTime> IsoTextToDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    return DateOf(DigitsValue(text.substr(0, 4)), DigitsValue(text.substr(5, 2)),
                  DigitsValue(text.substr(8, 2)));
}

std::string ShownDate(const CalendarDateTime& date) {
    // Ten characters and the terminator fit for a four-digit year; snprintf cuts anything longer
    // than the buffer.
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", date.day, date.month, date.year);
    return text;
}

std::string ShownDate(std::string_view archiveDate) {
    const std::optional<CalendarDateTime> date = IsoTextToDate(archiveDate);
    return date ? ShownDate(*date) : std::string(archiveDate);
}

std::optional<CalendarDateTime> ShownTextToDate(std::string_view text) {
    if (text.size() != 10 || text[2] != '.' || text[5] != '.')
        return std::nullopt;
    return DateOf(DigitsValue(text.substr(6, 4)), DigitsValue(text.substr(3, 2)),
                  DigitsValue(text.substr(0, 2)));
}

} // namespace flokk
