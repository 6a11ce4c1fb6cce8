#include "common/FileTime.h"

#include "common/LocalTime.h"
#include "common/PathText.h"
#include "common/Translate.h"

#include <chrono>
#include <stdexcept>

namespace flokk {

DateValue FileModificationTime(const std::filesystem::path& file) {
    using namespace std::chrono;
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    // A time the library cannot hold (past 2262) or no file at all: the library's message is
    // English, so the user gets ours.
    if (error)
        throw std::runtime_error(Fill(
            Tr("FileTime", "Kunne ikke lese når fila \"%1\" ble lagret. Sjekk datoen på fila."),
            PathText(file)));
    const auto system = time_point_cast<milliseconds>(file_clock::to_sys(written));
    const auto seconds = system_clock::to_time_t(time_point_cast<std::chrono::seconds>(system));
    CalendarDateTime local = LocalDateTime(seconds);
    local.millisecond = static_cast<unsigned>(system.time_since_epoch().count() % 1000);
    return DateTimeToValue(local);
}

} // namespace flokk
