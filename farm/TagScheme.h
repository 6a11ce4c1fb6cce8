#pragma once

#include <optional>

namespace flokk {

// How the animals born before 2008 are tagged, as the farmer chooses it on the sending page. The
// values are the items of that choice and the stored setting "Merker" (-1 there: none chosen).
enum class TagScheme : int {
    NoRfid = 0,          // "har ikke RFID merker": the stick cannot tell them
    ProducerAndFour = 1, // producer prefix and four digits of the animal's number
    HerdAndFive = 2,     // herd number (7) and five digits: every animal born in 2008 or later
};

// The one way a number (the choice's index, an argument, a stored setting) becomes a scheme;
// anything outside 0 to 2, -1 included, is none.
constexpr std::optional<TagScheme> TagSchemeFromNumber(int number) {
    if (number < 0 || number > static_cast<int>(TagScheme::HerdAndFive))
        return std::nullopt;
    return static_cast<TagScheme>(number);
}

// The number a scheme is shown and stored as; -1 for none.
constexpr int TagSchemeNumber(std::optional<TagScheme> scheme) {
    return scheme ? static_cast<int>(*scheme) : -1;
}

} // namespace flokk
