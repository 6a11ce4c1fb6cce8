/*
 * Breaks a moment into local calendar fields with the system's thread-safe conversion and shifts
 * them to ordinary calendar numbers.
 */
#include "common/LocalTime.h"

#include <algorithm>

namespace flokk {

CalendarDateTime LocalDateTime(std::time_t moment) {
    std::tm parts{};
#ifdef _WIN32
    localtime_s(&parts, &moment);
#else
    localtime_r(&moment, &parts);
#endif
    CalendarDateTime result;
    // std::tm counts years from 1900 and months from 0: 124 and 2 become 2024 and 3.
    result.year = parts.tm_year + 1900;
    result.month = static_cast<unsigned>(parts.tm_mon + 1);
    result.day = static_cast<unsigned>(parts.tm_mday);
    result.hour = static_cast<unsigned>(parts.tm_hour);
    result.minute = static_cast<unsigned>(parts.tm_min);
    result.second = static_cast<unsigned>(std::min(parts.tm_sec, 59)); // a leap second
    return result;
}

CalendarDateTime LocalNow() {
    return LocalDateTime(std::time(nullptr));
}

} // namespace flokk
