#pragma once

#include "farm/NumberedValue.h"
#include "farm/Sex.h"

#include "common/Translate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace flokk {

// What a lamb's forecast and its carcass are reckoned by.
//
// Sources (Nortura, Animalia and the advisory service NLR, 2019–2024):
// - The slaughterhouse pays by carcass weight in groups: see PriceTable.h.
// - The price per kilo falls through September (about 6.50 kr/kg from week 35 to week 40 in 2024):
//   waiting costs, which is why the list asks for a day.
// - The carcass is about 45 % of the live weight for Norsk kvit sau weighed straight from the
//   gathering and 42 % after aftermath grazing (spælsau 42 % and 39 %); ram lambs about 2
//   points below ewe lambs.
// - After the gathering a lamb gains from nothing (the first weeks after weaning) to about
//   400 g/day (finishing feed).
// - Gut fill alone moves a weighing by about 2 kg.

enum class Breed { KvitSau, Spael };
using LambSex = Sex;
// Where the lamb came from when it was weighed: the gut and the fat differ.
enum class WeighedFrom { Gathering, AftermathGrazing };
// How the farmer feeds the lambs after the autumn weighing.
enum class AfterGathering { JustGathered, Infield, FinishingFeed };

inline constexpr std::array<AfterGathering, 3> AllAfterGathering = {
    AfterGathering::JustGathered, AfterGathering::Infield, AfterGathering::FinishingFeed};
inline constexpr std::array<Breed, 2> AllBreeds = {Breed::KvitSau, Breed::Spael};

// The one way a stored number or a list's index becomes a choice.
constexpr std::optional<AfterGathering> AfterGatheringFromNumber(int number) {
    return ValueOfNumber(number, AllAfterGathering);
}
constexpr std::optional<Breed> BreedFromNumber(int number) {
    return ValueOfNumber(number, AllBreeds);
}
constexpr int ChoiceNumber(AfterGathering feeding) {
    return static_cast<int>(feeding);
}
constexpr int ChoiceNumber(Breed breed) {
    return static_cast<int>(breed);
}

constexpr double AfterGatheringGramsPerDay(AfterGathering feeding) {
    switch (feeding) {
    case AfterGathering::JustGathered:
        return 50;
    case AfterGathering::Infield:
        return 225;
    case AfterGathering::FinishingFeed:
        return 400;
    }
    return 0;
}

// The choices as the farmer reads them (UTF-8).
inline std::string AfterGatheringName(AfterGathering feeding) {
    switch (feeding) {
    case AfterGathering::JustGathered:
        return Tr("SlaughterNorms", "rett etter sanking");
    case AfterGathering::Infield:
        return Tr("SlaughterNorms", "på innmark/etterbeite");
    case AfterGathering::FinishingFeed:
        return Tr("SlaughterNorms", "sluttfôring");
    }
    return "";
}

inline std::string BreedName(Breed breed) {
    return breed == Breed::KvitSau ? Tr("SlaughterNorms", "kvit sau")
                                   : Tr("SlaughterNorms", "spælsau");
}

// The carcass's share of the live weight.
constexpr double DressingShare(Breed breed, WeighedFrom from, LambSex sex) {
    const double ewe = breed == Breed::KvitSau ? (from == WeighedFrom::Gathering ? 0.45 : 0.42)
                                               : (from == WeighedFrom::Gathering ? 0.42 : 0.39);
    return sex == LambSex::Ram ? ewe - 0.02 : ewe;
}

struct ForecastNorm {
    double gutFillKilograms;          // either way of any single weighing
    double weighingSpreadKilograms;   // a single weighing about the lamb's line, a deviation
    std::int64_t leastSpanDays;       // own weighings spanning less give no gain of their own
    std::int64_t lineDays;            // the own line goes through the weighings of these last days
    std::int64_t mostDaysAhead;       // further from the last weighing: weigh again
    double mostGramsPerDay;           // an own gain above this is capped
    double leastSpreadBetweenLambs;   // g/day: lambs never all gain alike
    double afterGatheringUncertainty; // g/day: the chosen feeding is a guess of the gain
    double gainDrift;                 // g/day: a lamb's gain changes from one phase to the next
    double rangeDeviations;           // the range's half-width in deviations of a weighing's
                                      // error: 1.96, nineteen weighings of twenty inside
};
// Gut fill moves a weighing by about 2 kg, taken as two deviations of 1 kg. Autumn weighings a
// week or more apart tell a lamb's own gain, with the scatter of two weighings. After the
// gathering the gain changes from phase to phase (weaning, aftermath, finishing feed, each a few
// weeks): the line follows the last three weeks, and the range allows the gain to change by 50
// g/day (the steps between the phases NLR gives: weaning, aftermath, finishing). Lambs gain 332–344
// g/day from birth to the spring weighing in the recording's yearly figures, so 500 is beyond
// any lamb; neighbouring feeding choices lie 175 g/day apart.
inline constexpr ForecastNorm ForecastNorms{2.0, 1.0, 7, 21, 42, 500, 20, 100, 50, 1.96};

// After the gathering and weaning the lambs stand nearly still for one to two weeks (NLR's advice
// on weaning and the move to infield) before they gain as the aftermath lets them. A gain measured
// only over those days tells the check, not what comes after: the days ahead past the check are
// reckoned at the aftermath's gain. Taken at its longest, so that no lamb is called ready by a
// faster gain it has not shown yet.
inline constexpr std::int64_t WeaningCheckDays = 14;
// The gain after the check: the farmer's feeding, or the aftermath's while the farmer has the
// lambs as just gathered.
constexpr double AfterCheckGramsPerDay(AfterGathering feeding) {
    return AfterGatheringGramsPerDay(
        feeding == AfterGathering::JustGathered ? AfterGathering::Infield : feeding);
}

} // namespace flokk
