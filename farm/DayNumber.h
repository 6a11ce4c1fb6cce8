#pragma once

#include "common/DateValue.h"

#include <cstdint>

namespace flokk {

// A day as the archive, the results and the season count it: whole days since the date values'
// epoch (common/DateValue.h), so that a day is a date value's whole part.
using DayNumber = std::int64_t;

// The day a moment falls on; today is the day of the clock's now.
DayNumber DayOf(DateValue moment);
DayNumber DayOf(const CalendarDateTime& moment);

} // namespace flokk
