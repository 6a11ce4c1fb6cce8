#include "season/WeightsToday.h"

#include "season/DeliveryList.h"

#include "results/TagTable.h"
#include "stick/SendJob.h"

#include "common/Translate.h"

#include <optional>
#include <vector>

namespace flokk {

WeightsToday WeightsForSortingToday(const SendRequest& request, const TagList& tags,
                                    const ForecastChoices& choices) {
    WeightsToday weights;
    weights.weighing = LastWeighingOf(request, tags);
    if (!weights.weighing || weights.weighing->kilograms.empty())
        return weights;
    const ForecastRequest forecast{request.dataFolder, request.farm, choices};
    bool registerFound = false;
    std::vector<std::string> unreadable; // the fetches that could not be read keep their weights
    const SeasonFlock flock = SeasonFlockOf(forecast, registerFound, unreadable);
    LastWeighing& weighing = *weights.weighing;
    TagTable weighed; // numbered by the weighing's tags
    for (const std::string& tag : weighing.tags)
        weighed.add(tag);
    // By tag, the first listed lamb's: its forecast for the day, or none to keep the weight.
    std::vector<std::optional<double>> forecastOf(weighed.size());
    std::vector<bool> met(weighed.size());
    ForEachOutlookListed(flock, choices, [&](std::size_t lamb, const LambOutlook& outlook) {
        const auto found = weighed.find(flock.tag(lamb));
        if (!found || met[*found])
            return;
        met[*found] = true;
        // Past the forecast's reach ("vei på nytt") the weighing is all there is.
        if (outlook.last && outlook.live &&
            choices.day - outlook.last->day > DaysBeforeAWeighingIsOld)
            forecastOf[*found] = outlook.live->forecast;
    });
    for (std::size_t i = 0; i < weighing.tags.size(); ++i) {
        const auto found = weighed.find(weighing.tags[i]);
        if (found && forecastOf[*found]) { // else an adult, or a lamb of another season
            weighing.kilograms[i] = *forecastOf[*found];
            ++weights.forecast;
        }
    }
    return weights;
}

std::string WeightsTodayText(const WeightsToday& weights, std::string_view lowLimit,
                             std::string_view highLimit) {
    std::string text = LastWeighingText(weights.weighing, lowLimit, highLimit);
    if (weights.forecast > 0) {
        text += '\n';
        // Bokmål says one lamb as it says many; a written form whose pronoun follows the count
        // has a text of its own for one.
        text += weights.forecast == 1
                    ? Fill(Tr("WeightsToday", "1 lam er tatt med vekta de er ventet å ha i dag, "
                                              "siden de ble veid for mer enn %1 dager siden."),
                           DaysBeforeAWeighingIsOld)
                    : Fill(Tr("WeightsToday", "%1 lam er tatt med vekta de er ventet å ha i dag, "
                                              "siden de ble veid for mer enn %2 dager siden."),
                           weights.forecast, DaysBeforeAWeighingIsOld);
    }
    return text;
}

} // namespace flokk
