#pragma once

#include "common/DateValue.h"

#include <filesystem>
#include <string>

namespace flokk::samples {

// The sample farm on a day of the year, whatever the year: its flock file as the portal exports
// it that day, and the weighings of that day's season done by then. The season is the day's
// calendar year, as the program's is: lambs born from 15 April to 14 May, weighed in spring on
// 20 June and at the gathering on 15 September. Before lambing the register holds no lambs, and
// a weighing not done yet is not there.
struct SampleFarmFiles {
    std::string flockFile;      // 1234567890S.Dat
    std::string springWeighing; // Vårvekt.txt; empty before 20 June
    std::string autumnWeighing; // Høstvekt.txt; empty before 15 September
};

constexpr unsigned SpringWeighingMonth = 6, SpringWeighingDay = 20;
constexpr unsigned AutumnWeighingMonth = 9, AutumnWeighingDay = 15;

// A weighing's lines, each "tag;weight;date" as the stick writes them ("123456700104;045,3;
// 15/09/2027"), CR LF: the work in the barn for the stick simulator (DIVaze.exe --vekter).
SampleFarmFiles SampleFarmOn(const CalendarDateTime& day);

// Writes the day's files into the folder (made when missing): 1234567890S.Dat (another day's
// dated that morning, as downloaded then), and Vårvekt.txt and Høstvekt.txt once they are done;
// a weighing not done yet is removed. Throws std::runtime_error when a file cannot be written.
void WriteSampleFarm(const std::filesystem::path& folder, const CalendarDateTime& day);

} // namespace flokk::samples
