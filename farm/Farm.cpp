/*
 * Assembles a Farm, deriving its tag prefix from the producer number.
 */
#include "farm/Farm.h"

#include "common/FarmNumbers.h"

namespace flokk {

Farm FarmOf(std::string prodNr, std::string dyhold, int thisYear,
            std::optional<TagScheme> tagScheme, const std::string& oldPrefix) {
    Farm farm;
    // Must come before prodNr is moved from, which leaves its content unspecified.
    farm.prodNr8 = DeriveProducerPrefix(prodNr, oldPrefix);
    farm.prodNr = std::move(prodNr);
    farm.dyhold = std::move(dyhold);
    farm.thisYear = thisYear;
    farm.tagScheme = tagScheme;
    return farm;
}

} // namespace flokk
