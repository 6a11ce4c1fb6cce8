#pragma once

#include "season/Forecast.h"

#include "stick/Farm.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

// A lamb of the register with its weighings of the season, oldest first.
struct SeasonLamb {
    std::string number, tag; // Windows-1252
    LambSex sex = LambSex::Ewe;
    std::vector<LambWeighing> weighings;
};

struct DeliveryLamb {
    std::string number, tag; // Windows-1252
    LambSex sex = LambSex::Ewe;
    LambOutlook outlook;
};

struct DeliveryList {
    // By group as AllReadyGroups orders them, then the heaviest forecast first.
    std::vector<DeliveryLamb> lambs;
    std::array<std::size_t, AllReadyGroups.size()> counts{};
    bool registerFound = false;
    // The archived fetches that could not be read, each named with why (UTF-8).
    std::vector<std::string> unreadable;
};

// The list from the lambs' weighings: each lamb by its weighings up to the day, against the
// season's lambs of its sex (of either sex while none of its own has a gain yet).
DeliveryList DeliveryListOf(const std::vector<SeasonLamb>& lambs, const ForecastChoices& choices);

struct ForecastRequest {
    std::filesystem::path dataFolder;
    Farm farm; // its season is the lambs' birth year
    ForecastChoices choices;
};

// Every lamb of the register with its weighings of the season in the archive, by the upload's
// checks; the fetches that could not be read go to unreadable.
std::vector<SeasonLamb> SeasonLambsOf(const ForecastRequest& request, bool& registerFound,
                                      std::vector<std::string>& unreadable);

// The list for a delivery on the request's day.
DeliveryList DeliveryListOf(const ForecastRequest& request);

// Kilograms as the farmer writes them, "45", "45,5" or "45.5", above nothing and below a tonne;
// none for another text.
std::optional<double> KilogramsFromText(std::string_view text);
// Price steps as the farmer writes them, blank between, "13,1 15,1 16,1", lowest first; none
// when any is no weight.
std::optional<std::vector<double>> PriceStepsFromText(std::string_view text);
std::string PriceStepsText(const std::vector<double>& steps);

// What the weight cannot tell: the farmer's own check of a lamb near the target (UTF-8).
std::string BodyConditionNote();

// The words of the list's cells, looked up once for all its lambs.
struct DeliveryWords {
    DeliveryWords();
    std::array<std::string, AllReadyGroups.size()> groups;
    std::string below; // "under %1", a price step
    std::string ownGainCapped, peersGain, weighAgain, bodyCondition;
};

// The heads as the farmer reads them.
std::vector<std::string> DeliveryColumns();
std::vector<std::string> DeliveryCells(const DeliveryLamb& lamb, const ForecastChoices& choices,
                                       const DeliveryWords& words);
// The list and the counts per group as semicolon text, a heading first (UTF-8, LF). The heads
// stay in Bokmål for the programs that read them.
std::string DeliveryText(const DeliveryList& list, const ForecastChoices& choices);
std::string DeliveryCountsText(const DeliveryList& list);

} // namespace flokk
