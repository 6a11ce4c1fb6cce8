/*
 * Turns moments into day numbers by flooring: -0.25 gives -1, where a cast alone gives 0.
 */
#include "farm/DayNumber.h"

#include <cmath>

namespace flokk {

DayNumber DayOf(DateValue moment) {
    return static_cast<DayNumber>(std::floor(moment));
}

DayNumber DayOf(const CalendarDateTime& moment) {
    return DayOf(DateTimeToValue(moment));
}

} // namespace flokk
