#include "common/FileTime.h"

#include "common/LocalTime.h"

#include <chrono>

namespace flokk {

DateValue FileModificationTime(const std::filesystem::path& file) {
    using namespace std::chrono;
    const auto written = std::filesystem::last_write_time(file);
    const auto system = time_point_cast<milliseconds>(file_clock::to_sys(written));
    const auto seconds = system_clock::to_time_t(time_point_cast<std::chrono::seconds>(system));
    CalendarDateTime local = LocalDateTime(seconds);
    local.millisecond = static_cast<unsigned>(system.time_since_epoch().count() % 1000);
    return DateTimeToValue(local);
}

} // namespace flokk
