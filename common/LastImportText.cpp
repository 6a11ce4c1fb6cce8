/*
 * Writes a date value out as one Norwegian phrase with zero-padded numbers: 5 March 2024 at 7:09
 * gives "Sist hentet 05/03/2024 kl 07:09".
 */
#include "common/LastImportText.h"

#include <cstdio>

namespace flokk {

std::string LastImportText(DateValue hentet, char dateSeparator, char timeSeparator) {
    if (hentet < 100)
        return "Aldri hentet";
    const CalendarDateTime t = ValueToDateTime(hentet);
    char text[64];
    std::snprintf(text, sizeof text, "Sist hentet %02u%c%02u%c%04d kl %02u%c%02u", t.day,
                  dateSeparator, t.month, dateSeparator, t.year, t.hour, timeSeparator, t.minute);
    return text;
}

} // namespace flokk
