#pragma once

#include "farm/NumberedValue.h"

#include <array>
#include <optional>

namespace flokk {

// What a crate port takes, by the item chosen in its box. The values are the boxes' items, in
// order, and the command line's --port numbers: the first five are the register's own, the rest
// the season's decisions (the delivery list, the scanning).
enum class PortChoice : int {
    Rest = 0,
    EweLambsKept = 1,
    RamLambsKept = 2,
    LambsKept = 3,
    Adults = 4,
    ReadyForDelivery = 5,
    MaybeReady = 6,
    NotReadyForDelivery = 7,
    EmptyOrOneLamb = 8,
    TwoLambs = 9,
    ThreeOrMoreLambs = 10,
    NotScanned = 11,
};

inline constexpr std::array<PortChoice, 12> AllPortChoices = {PortChoice::Rest,
                                                              PortChoice::EweLambsKept,
                                                              PortChoice::RamLambsKept,
                                                              PortChoice::LambsKept,
                                                              PortChoice::Adults,
                                                              PortChoice::ReadyForDelivery,
                                                              PortChoice::MaybeReady,
                                                              PortChoice::NotReadyForDelivery,
                                                              PortChoice::EmptyOrOneLamb,
                                                              PortChoice::TwoLambs,
                                                              PortChoice::ThreeOrMoreLambs,
                                                              PortChoice::NotScanned};

// The one way a number (a box's item, an argument) becomes a port choice; -1 and anything
// outside the list is none.
constexpr std::optional<PortChoice> PortChoiceFromNumber(int number) {
    return ValueOfNumber(number, AllPortChoices);
}

constexpr int PortChoiceNumber(PortChoice choice) {
    return static_cast<int>(choice);
}

// The number of no choice: a box with no item chosen, a port the command line was given nothing
// for.
inline constexpr int NoPortChoiceNumber = -1;

// What the three crate ports take, Port1..Port3; none for a port with no choice.
using PortChoices = std::array<std::optional<PortChoice>, 3>;
inline constexpr PortChoices NoPortChoices = {std::nullopt, std::nullopt, std::nullopt};

// The choices that take lambs by the delivery list on the day of the send.
constexpr bool IsDeliveryChoice(PortChoice choice) {
    return choice == PortChoice::ReadyForDelivery || choice == PortChoice::MaybeReady ||
           choice == PortChoice::NotReadyForDelivery;
}

// The choices that take ewes by their litter size at the scanning.
constexpr bool IsLitterChoice(PortChoice choice) {
    return choice == PortChoice::EmptyOrOneLamb || choice == PortChoice::TwoLambs ||
           choice == PortChoice::ThreeOrMoreLambs || choice == PortChoice::NotScanned;
}

} // namespace flokk
