#pragma once

#include "farm/TagScheme.h"

#include <optional>
#include <string>

namespace flokk {

// The farm a job, a fetch or a look at the archive is for: the numbers the farmer typed, the
// season, and how the animals born before 2008 are tagged. Texts are Windows-1252.
struct Farm {
    std::string prodNr;  // the producer number: names the flock file and the upload file
    std::string prodNr8; // the producer prefix of tags under TagScheme::ProducerAndFour
    std::string dyhold;  // the herd number: every tag of an animal born in 2008 or later
    int thisYear = 0;    // the season: an animal born in it is a lamb
    std::optional<TagScheme> tagScheme;
};

// The farm from what the farmer typed, the prefix derived by its one rule (oldPrefix stays where
// the number gives none).
Farm FarmOf(std::string prodNr, std::string dyhold, int thisYear,
            std::optional<TagScheme> tagScheme, const std::string& oldPrefix = "");

} // namespace flokk
