#pragma once

#include "common/DateValue.h"

#include <ctime>

namespace flokk {

// The local calendar date and time of a moment, by the system's time zone.
CalendarDateTime LocalDateTime(std::time_t moment);
CalendarDateTime LocalNow();

} // namespace flokk
