#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace flokk::samples {

// A record of the portal's flock file with its columns at the places the import reads:
// 1 producer, 2 number, 4 index, 5 removal, 6 keep mark, 10 birth date, 14 sex; the portal's
// other columns are left empty.
inline std::string FlockLine(int type, const std::string& producer, int number,
                             std::initializer_list<std::pair<int, std::string>> columns) {
    std::string cells[17];
    cells[0] = std::to_string(type);
    cells[1] = producer;
    cells[2] = std::to_string(number);
    for (const auto& [column, text] : columns)
        cells[column] = text;
    std::string line = cells[0];
    for (int i = 1; i < 17; ++i)
        line += "\t" + cells[i];
    return line + "\r\n";
}

// A date as the portal writes it, "5.4.2026".
inline std::string FlockDate(int day, int month, int year) {
    return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
}

} // namespace flokk::samples
