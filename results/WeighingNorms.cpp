/*
 * Compares a weight with the animal's weighing before and words the reason when the change is hard
 * to believe. CompareWithEarlier works out the days and the daily gain, then hands the days to
 * WeightDoubt, which judges by the limits in WeighingNorms.
 */
#include "results/WeighingNorms.h"

#include "results/ReportNumbers.h"

#include <cmath>

namespace flokk {

std::string WeightDoubt(bool lamb, double earlierKilograms, double kilograms,
                        std::optional<std::int64_t> days) {
    const WeighingNorm& norm = WeighingNorms;
    std::string doubt;
    // Comes first since it holds for adults too and needs no dates: after 80 kg, anything below 64
    // kg is flagged.
    if (kilograms < earlierKilograms * norm.farBelowShare) {
        doubt = "mye lettere enn sist (";
        AppendNumber(doubt, earlierKilograms, 1);
        doubt += " kg)";
        return doubt;
    }
    // Zero days go on: both gain limits are then 0, leaving only the gut fill either way.
    if (!lamb || !days || *days < 0)
        return doubt;
    // In whole grams, so that a gain right at a limit is inside it.
    const double change = std::round((kilograms - earlierKilograms) * 1000);
    const double daysApart = static_cast<double>(*days);
    const double leastChange = norm.leastLambGramsPerDay * daysApart;
    const double mostChange = norm.mostLambGramsPerDay * daysApart;
    // The total change is compared, not a rounded daily gain: 30 days allow 3000 to 15000 g. Five
    // days allow 500 to 2500 g, widened by gut fill to -1500 to 4500 g.
    if (*days >= norm.daysForDailyGain) {
        const auto outside = [&doubt](const char* side, double grams) {
            doubt = std::string("tilvekst ") + side + " ";
            AppendNumber(doubt, grams, 0);
            doubt += " g per dag";
        };
        if (change < leastChange)
            outside("under", norm.leastLambGramsPerDay);
        else if (change > mostChange)
            outside("over", norm.mostLambGramsPerDay);
    } else if (change < leastChange - norm.gutFillGrams ||
               change > mostChange + norm.gutFillGrams) {
        doubt = "endret mer enn tilvekst og vomfyll forklarer";
    }
    return doubt;
}

SinceEarlier CompareWithEarlier(bool lamb, std::int64_t earlierDay, double earlierKilograms,
                                std::optional<std::int64_t> today, double kilograms) {
    SinceEarlier since;
    if (today) {
        since.days = *today - earlierDay;
        // The same day would divide by zero, so the gain stays unset, but the days are still
        // passed on to the doubt.
        if (*since.days > 0)
            since.gramsPerDay =
                (kilograms - earlierKilograms) * 1000 / static_cast<double>(*since.days);
    }
    since.doubt = WeightDoubt(lamb, earlierKilograms, kilograms, since.days);
    return since;
}

} // namespace flokk
