#pragma once

#include "farm/PortChoice.h"

#include "register/TsauO.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

namespace flokk {

// The items of a crate port's box, in order: what each takes is MeetsPortChoice's (UTF-8).
std::array<std::string, AllPortChoices.size()> PortChoiceCaptions();
std::string PortChoiceCaption(PortChoice choice);
// The fixed Bokmål words the command line's tables give programs, whatever the written form.
std::string PortChoiceWord(PortChoice choice);

// Where a lamb of the delivery list stands for the crate: the too heavy ones are overdue and go
// with the ready; kept lambs are never ready.
enum class DeliveryStanding { Ready, Maybe, Neither };
// The litter size an ewe was scanned with, as the crate groups it.
enum class LitterStanding { EmptyOrOne, Two, ThreeOrMore };

// What the season decided of each animal, by its tag as Dyr.txt gives it (Windows-1252): made in
// the season's library and handed to the send, since the register alone cannot tell it. A part
// that is none is not known (no delivery list, no scanning for the day).
struct SeasonDecisions {
    // The lambs of the delivery list; an animal not in it is no lamb of the list.
    std::optional<std::unordered_map<std::string, DeliveryStanding>> delivery;
    // The ewes scanned at the scanning that counts; an ewe not in it was not scanned.
    std::optional<std::unordered_map<std::string, LitterStanding>> litter;
    // Why a part is not known, as the farmer reads it after "men" (UTF-8, a sentence's end).
    std::string deliveryUnknown, litterUnknown;
};

// Why the port choices cannot go to the crate as the decisions stand: the first port whose
// choice the season could not decide, with why (UTF-8); none when every choice is known.
std::optional<std::string> UnknownPortChoice(const PortChoices& choices,
                                             const SeasonDecisions& decisions);

// Which animals a crate port takes. tag: the animal's in Dyr.txt, to look it up in decisions.
bool MeetsPortChoice(std::optional<PortChoice> choice, const TsauO& sheep, const std::string& tag,
                     int thisYear, const SeasonDecisions& decisions);

// The three ports in the order they are asked (TVelgOb entries): a single port set to "Resten"
// is asked last.
class PortList {
  public:
    explicit PortList(const PortChoices& choices, const SeasonDecisions* decisions = nullptr);
    // The number of the first port that takes the animal, 0 when none does.
    int portFor(const TsauO& sheep, const std::string& tag, int thisYear) const;

    struct TVelgOb {
        std::optional<PortChoice> Boks; // the port's choice, none when it has none
        std::string Tekst;              // the port number, "1", "2" or "3"
    };
    const std::array<TVelgOb, 3>& entries() const { return m_entries; }

  private:
    std::array<TVelgOb, 3> m_entries;
    const SeasonDecisions* m_decisions; // not owned; none: the season decided nothing
};

} // namespace flokk
