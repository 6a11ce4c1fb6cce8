#pragma once

#include <string>

namespace flokk::samples {

// The invented farm of the samples.
constexpr const char* SampleProducer = "1234567890";
constexpr const char* SampleHerd = "1234567";
constexpr int SampleSeason = 2026;

// The sample flock file, as the portal would export it for that farm in the 2026 season: the
// same text every time. Ewes of every age up to and past the twelve-year limit, this season's
// lambs of both sexes, rams, keep marks, index values and removals; other producers' lines,
// record types the import skips and short lines; CR LF line ends.
std::string SampleFlockFile();

} // namespace flokk::samples
