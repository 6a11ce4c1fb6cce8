#pragma once

#include "season/Forecast.h"
#include "season/SeasonFlock.h"

#include "farm/Farm.h"

#include <array>
#include <filesystem>
#include <functional>
#include <iosfwd>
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
    bool kept = false; // keep mark J in the register or set on the stick at an autumn weighing
};

struct DeliveryLamb {
    std::string number, tag; // Windows-1252
    LambSex sex = LambSex::Ewe;
    LambOutlook outlook;
};

using DeliveryCounts = std::array<std::size_t, AllReadyGroups.size()>;

struct DeliveryList {
    // By group as AllReadyGroups orders them, then the heaviest forecast first.
    std::vector<DeliveryLamb> lambs;
    DeliveryCounts counts{};
    bool registerFound = false;
    double weighingSpread = ForecastNorms.weighingSpreadKilograms; // kg, as the forecasts took it
    // The archived fetches that could not be read, each named with why (UTF-8).
    std::vector<std::string> unreadable;
};

// The list from the lambs' weighings: each lamb by its weighings up to the day, against the
// season's lambs of its sex after the gathering (of either sex while none of its own has a gain
// of its own yet). A lamb that a later weighing of most of the lambs weighed with it did not read
// is set apart, with the day it was last seen.
DeliveryList DeliveryListOf(const std::vector<SeasonLamb>& lambs, const ForecastChoices& choices);

struct ForecastRequest {
    std::filesystem::path dataFolder;
    Farm farm; // its season is the lambs' birth year
    ForecastChoices choices;
};

// Lambs are slaughtered all winter: a season's list reaches from the new year of the lambs' birth
// to the end of June of the year after.
std::int64_t FirstDeliveryDay(int season);
std::int64_t LastDeliveryDay(int season);
// The season whose lambs a day's delivery is of, when none is named: the year before up to the
// end of June, when this year's lambs are only weeks old.
int DeliverySeasonOf(std::int64_t day);

// Every lamb of the register with its weighings of the season in the archive (and of the
// winter after, up to the end of June), by the upload's checks, and its keep mark; the fetches
// that could not be read go to unreadable.
std::vector<SeasonLamb> SeasonLambsOf(const ForecastRequest& request, bool& registerFound,
                                      std::vector<std::string>& unreadable);

// The same lambs in a flat flock, for a flock too large for one object a lamb.
SeasonFlock SeasonFlockOf(const ForecastRequest& request, bool& registerFound,
                          std::vector<std::string>& unreadable);

// The list for a delivery on the request's day.
DeliveryList DeliveryListOf(const ForecastRequest& request);

// What the weight cannot tell: the farmer's own check of a lamb near the target (UTF-8).
std::string BodyConditionNote();

// The words of the list's cells, looked up once for all its lambs: as the farmer reads them, or
// the fixed Bokmål words the CLI's tables give programs.
enum class WordsFor { Farmer, Programs };
struct DeliveryWords {
    explicit DeliveryWords(WordsFor reader = WordsFor::Farmer);
    std::array<std::string, AllReadyGroups.size()> groups;
    std::string below, over; // "under %1", "over %1": a price group's end
    std::string ownGainCapped, peersGain, weighAgain, bodyCondition, doubtful, lastSeen;
};

// The heads as the farmer reads them.
std::vector<std::string> DeliveryColumns();
std::vector<std::string> DeliveryCells(const DeliveryLamb& lamb, const ForecastChoices& choices,
                                       const DeliveryWords& words);
// The list and the counts per group as semicolon text, a heading first (UTF-8, LF), in the
// fixed Bokmål words for the programs that read them.
std::string DeliveryText(const DeliveryList& list, const ForecastChoices& choices);
std::string DeliveryCountsText(const DeliveryList& list);
std::string DeliveryCountsText(const DeliveryCounts& counts);

// The list's text as DeliveryText has it, written lamb by lamb as it is reckoned: a flock of any
// size in little more memory than its weighings. Gives the counts per group.
DeliveryCounts WriteDeliveryText(const std::vector<SeasonLamb>& lambs,
                                 const ForecastChoices& choices, std::ostream& out);
DeliveryCounts WriteDeliveryText(const SeasonFlock& flock, const ForecastChoices& choices,
                                 std::ostream& out);

// Each lamb of the flock (its index) with its outlook, in the list's order, reckoned as the list
// reckons it: nothing held per lamb but its place. Gives the counts per group.
DeliveryCounts ForEachOutlookListed(
    const SeasonFlock& flock, const ForecastChoices& choices,
    const std::function<void(std::size_t lamb, const LambOutlook& outlook)>& onLamb);

} // namespace flokk
