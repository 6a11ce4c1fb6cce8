#pragma once

#include "register/Tdyra.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace flokk {

// ErVoksen: whether a tag number read from the stick belongs to an adult animal. The key is the
// individual part of the tag (after the herd number or the producer prefix, else the whole tag);
// the first animal in register order whose number holds the key decides by its birth year. An
// animal the register does not hold counts as adult.
class AdultTest {
public:
    // Indexes every substring of every number once, so a lookup never scans the register.
    AdultTest(const Tdyra& register_, std::string dyhold, std::string prodNr8, int thisYear);

    bool ErVoksen(std::string_view tag) const;
    std::string_view searchKey(std::string_view tag) const;

private:
    std::unordered_map<std::uint64_t, std::int32_t> m_firstBirthYear; // by substring
    std::string m_dyhold;
    std::string m_prodNr8;
    int m_thisYear;
};

} // namespace flokk
