#pragma once

namespace flokk {

// A date value: days since 30 December 1899, the fraction being the time of day; 0 is no date.
using DateValue = double;

// The date whose value is 0.
inline constexpr int EpochYear = 1899;
inline constexpr unsigned EpochMonth = 12;
inline constexpr unsigned EpochDay = 30;

struct CalendarDateTime {
    int year = EpochYear;
    unsigned month = EpochMonth;
    unsigned day = EpochDay;
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;
    unsigned millisecond = 0;
};

// False when the three make no calendar date or the year lies outside 1 to 9999.
bool IsValidDate(int year, unsigned month, unsigned day);

// The date value of midnight of a valid date (see IsValidDate).
DateValue DateToValue(int year, unsigned month, unsigned day);

DateValue DateTimeToValue(const CalendarDateTime& dateTime);

// The calendar date and time of a date value, the time rounded to the millisecond.
CalendarDateTime ValueToDateTime(DateValue value);

} // namespace flokk
