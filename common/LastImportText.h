#pragma once

#include "common/DateValue.h"

#include <string>

namespace flokk {

// "Aldri hentet" below day 100, else "Sist hentet dd/mm/yyyy kl hh:nn" with the user's separators.
std::string LastImportText(DateValue hentet, char dateSeparator = '/', char timeSeparator = ':');

} // namespace flokk
