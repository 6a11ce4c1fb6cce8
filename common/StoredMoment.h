#pragma once

#include "common/DateValue.h"

#include <optional>
#include <string_view>

namespace flokk {

// A date and time the program stored in a regional form that may no longer be the farmer's
// (UTF-8): day, month and four-digit year, the time after a blank ("H:mm", "H:mm:ss", with "AM"
// or "PM" on a 12-hour clock) or none for midnight. Read where the text alone tells the day from
// the month: the year first ("2027-01-04"), dots or dashes day first ("4.1.2027"), slashes with a
// number above 12, or slashes on a 12-hour clock month first as an English Windows writes them,
// on a 24-hour clock day first as Europe writes them. None for any other text: "4/1/2027" alone
// could be either day.
std::optional<CalendarDateTime> ReadStoredMoment(std::string_view text);

} // namespace flokk
