/*
 * Converts between calendar dates and day counts using the chrono calendar. Whole days are counted
 * from the epoch and the time of day is added as a fraction of a day.
 */
#include "common/DateValue.h"

#include <chrono>
#include <cmath>

namespace flokk {

namespace {

using namespace std::chrono;

constexpr sys_days Epoch = sys_days{year{EpochYear} / month{EpochMonth} / day{EpochDay}};
constexpr double MillisecondsPerDay = 86'400'000.0;

} // namespace

bool IsValidDate(int y, unsigned m, unsigned d) {
    // Tested before the chrono types are built, as they hold only a small range of years.
    if (y < 1 || y > 9999)
        return false;
    return year_month_day{year{y}, month{m}, day{d}}.ok();
}

DateValue DateToValue(int y, unsigned m, unsigned d) {
    const sys_days date{year{y} / month{m} / day{d}};
    return static_cast<DateValue>((date - Epoch).count());
}

DateValue DateTimeToValue(const CalendarDateTime& t) {
    const double milliseconds =
        ((t.hour * 60.0 + t.minute) * 60.0 + t.second) * 1000.0 + t.millisecond;
    return DateToValue(t.year, t.month, t.day) + milliseconds / MillisecondsPerDay;
}

CalendarDateTime ValueToDateTime(DateValue value) {
    // Rounded before it is split, so a time just short of midnight carries into the next day.
    auto total = static_cast<long long>(std::llround(value * MillisecondsPerDay));
    long long days = total / 86'400'000;
    long long milliseconds = total % 86'400'000;
    // Division truncates toward zero, but the time must count forward from midnight: -0.25 gives
    // day 0 and -6 hours, which becomes 18:00 on 29 December 1899.
    if (milliseconds < 0) {
        milliseconds += 86'400'000;
        --days;
    }
    const year_month_day date{Epoch + sys_days::duration{days}};
    CalendarDateTime result;
    result.year = static_cast<int>(date.year());
    result.month = static_cast<unsigned>(date.month());
    result.day = static_cast<unsigned>(date.day());
    result.hour = static_cast<unsigned>(milliseconds / 3'600'000);
    result.minute = static_cast<unsigned>(milliseconds / 60'000 % 60);
    result.second = static_cast<unsigned>(milliseconds / 1000 % 60);
    result.millisecond = static_cast<unsigned>(milliseconds % 1000);
    return result;
}

} // namespace flokk
