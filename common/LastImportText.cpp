/*
 * Words the time of the last fetch for the user, as a translated sentence with the date and time
 * filled in.
 */
#include "common/LastImportText.h"

#include "common/Translate.h"

#include <cstdio>

namespace flokk {

std::string LastImportText(DateValue hentet, char dateSeparator, char timeSeparator) {
    if (hentet < 100)
        return Tr("LastImportText", "Aldri hentet");
    const CalendarDateTime t = ValueToDateTime(hentet);
    char date[32];
    // Pads with zeros: day 5, month 3, year 2024 gives 05/03/2024.
    std::snprintf(date, sizeof date, "%02u%c%02u%c%04d", t.day, dateSeparator, t.month,
                  dateSeparator, t.year);
    char time[16];
    std::snprintf(time, sizeof time, "%02u%c%02u", t.hour, timeSeparator, t.minute);
    return Fill(Tr("LastImportText", "Sist hentet %1 kl %2"), date, time);
}

} // namespace flokk
