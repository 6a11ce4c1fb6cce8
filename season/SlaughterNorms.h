#pragma once

#include "stick/NumberedValue.h"

#include "common/Translate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace flokk {

// What a lamb's forecast and its carcass are reckoned by.
//
// Sources (Nortura, Animalia and the advisory service NLR, 2019–2024):
// - The slaughterhouse pays by carcass weight in steps; in 2024 from 13.1 kg carcass the base
//   subsidy and about +6 kr/kg, from 15.1 kg +2.50 kr/kg, from 16.1 kg +3.00 kr/kg. The steps
//   change every year, so they are the farmer's setting and these are only the defaults.
// - The price per kilo falls through September (about 6.50 kr/kg from week 35 to week 40 in 2024):
//   waiting costs, which is why the list asks for a day.
// - The carcass is about 45 % of the live weight for Norsk kvit sau weighed straight from the
//   gathering and 42 % after aftermath grazing (spælsau 42 % and 39 %); ram lambs about 2
//   points below ewe lambs.
// - After the gathering a lamb gains from nothing (the first weeks after weaning) to about
//   400 g/day (finishing feed).
// - Gut fill alone moves a weighing by about 2 kg.

enum class Breed { KvitSau, Spael };
enum class LambSex { Ewe, Ram };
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

// Carcass kilograms from which each price step is paid, lowest first.
inline std::vector<double> DefaultPriceSteps() {
    return {13.1, 15.1, 16.1};
}

struct ForecastNorm {
    double gutFillKilograms;          // either way of any single weighing
    std::int64_t leastSpanDays;       // own weighings spanning less give no gain of their own
    double shrinkDays;                // see OwnGainWeight
    std::int64_t mostDaysAhead;       // further from the last weighing: weigh again
    double leastGramsPerDay;          // a gain outside these is capped
    double mostGramsPerDay;           //
    double gramsPerDayWithoutPeers;   // no lamb of the season has a gain of its own yet
    double spreadWithoutPeers;        // g/day, the same
    double afterGatheringUncertainty; // g/day: the chosen feeding is a guess of the gain
};
// Lambs gain 332–344 g/day from birth to the spring weighing in the recording's yearly figures,
// hence 300 with no figure of the season's own; neighbouring feeding choices lie 175 g/day apart.
inline constexpr ForecastNorm ForecastNorms{2.0, 21, 21.0, 42, 0, 500, 300, 100, 100};

} // namespace flokk
