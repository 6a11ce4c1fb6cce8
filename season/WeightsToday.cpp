#include "season/WeightsToday.h"

#include "season/DeliveryList.h"

#include "results/TagTable.h"
#include "stick/SendJob.h"

#include "common/Translate.h"

namespace flokk {

WeightsToday WeightsForSortingToday(const SendRequest& request,
                                    const std::vector<std::string>& tags,
                                    const ForecastChoices& choices) {
    TagList list;
    for (const std::string& tag : tags)
        list.push_back(tag);
    return WeightsForSortingToday(request, list, choices);
}

WeightsToday WeightsForSortingToday(const SendRequest& request, const TagList& tags,
                                    const ForecastChoices& choices) {
    WeightsToday weights;
    weights.weighing = LastWeighingOf(request, tags);
    if (!weights.weighing || weights.weighing->kilograms.empty())
        return weights;
    const ForecastRequest forecast{request.dataFolder, request.farm, choices};
    bool registerFound = false;
    std::vector<std::string> unreadable; // the fetches that could not be read keep their weights
    const DeliveryList list =
        DeliveryListOf(SeasonLambsOf(forecast, registerFound, unreadable), choices);
    TagTable lambs; // numbered as the list's lambs, the first of a tag counts
    std::vector<const LambOutlook*> outlooks;
    for (const DeliveryLamb& lamb : list.lambs)
        if (lambs.add(lamb.tag) == outlooks.size())
            outlooks.push_back(&lamb.outlook);
    LastWeighing& weighing = *weights.weighing;
    for (std::size_t i = 0; i < weighing.tags.size(); ++i) {
        const auto found = lambs.find(weighing.tags[i]);
        if (!found)
            continue; // an adult, or a lamb of another season: as weighed
        const LambOutlook& outlook = *outlooks[*found];
        // Past the forecast's reach ("vei på nytt") the weighing is all there is.
        if (outlook.last && outlook.live &&
            choices.day - outlook.last->day > DaysBeforeAWeighingIsOld) {
            weighing.kilograms[i] = outlook.live->forecast;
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
