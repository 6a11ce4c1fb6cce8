#pragma once

#include "register/TsauO.h"

#include <array>
#include <string>

namespace flokk {

// The items of a crate port's box, in order: what each takes is MeetsPortChoice's (UTF-8).
std::array<std::string, 5> PortChoiceCaptions();

// Which animals a crate port takes, by the item chosen in its box (-1 none).
bool MeetsPortChoice(int choice, const TsauO& sheep, int thisYear);

// The three ports in the order they are asked (TVelgOb entries): a single port set to "Resten"
// is asked last.
class PortList {
  public:
    explicit PortList(const std::array<int, 3>& choices);
    // The number of the first port that takes the animal, 0 when none does.
    int portFor(const TsauO& sheep, int thisYear) const;

    struct TVelgOb {
        int Boks;          // the item chosen in the port's box, -1 for none
        std::string Tekst; // the port number, "1", "2" or "3"
    };
    const std::array<TVelgOb, 3>& entries() const { return m_entries; }

  private:
    std::array<TVelgOb, 3> m_entries;
};

} // namespace flokk
