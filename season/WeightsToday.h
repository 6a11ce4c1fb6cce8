#pragma once

#include "season/Forecast.h"

#include "results/LastWeighing.h"

#include "common/TagList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

struct SendRequest;

// A lamb weighed longer ago than this has grown since: a sorting by weight meets its forecast.
constexpr std::int64_t DaysBeforeAWeighingIsOld = 7;

// The weights a sorting by weight meets today: each animal's in the newest weighing of the
// archive, and a lamb of the season weighed there more than a week before at its forecast for
// the day (as the delivery list makes it, with the feeding after gathering chosen).
struct WeightsToday {
    std::optional<LastWeighing> weighing;
    std::size_t forecast = 0; // of its kilograms
};

// For the animals with these tags (Windows-1252) a send would write; choices.day is today.
WeightsToday WeightsForSortingToday(const SendRequest& request, const TagList& tags,
                                    const ForecastChoices& choices);

// How those weights fall between the limits as the crate takes them, and how many of them are
// forecast (UTF-8, a line each). Limits as typed.
std::string WeightsTodayText(const WeightsToday& weights, std::string_view lowLimit,
                             std::string_view highLimit);

} // namespace flokk
