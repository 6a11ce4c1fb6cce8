#pragma once

#include "register/Tdyra.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace flokk {

// ErVoksen: whether a tag number read from the stick belongs to an adult animal. The key is the
// individual part of the tag (after the herd number or the producer prefix, else the whole tag);
// the first animal in register order whose number holds the key decides by its birth year. An
// animal the register does not hold counts as adult.
class AdultTest {
  public:
    // Indexes every substring of every number once, so a lookup never scans the register. From
    // tablesFrom animals on, substrings of digits go to flat tables instead of the map.
    AdultTest(const Tdyra& register_, std::string dyhold, std::string prodNr8, int thisYear,
              std::size_t tablesFrom = 4096);

    bool ErVoksen(std::string_view tag) const;
    std::string_view searchKey(std::string_view tag) const;

  private:
    void add(std::string_view substring, std::int32_t birthYear);
    const std::int32_t* find(std::string_view key) const;

    // Substrings of digits only, nearly all of them, index one flat table per length by their
    // value (one memory access per lookup); others go to a map.
    bool m_tables = false;
    std::array<std::vector<std::int32_t>, 7> m_digitsBirthYear;
    std::array<std::vector<std::uint8_t>, 7> m_digitsFound;
    std::unordered_map<std::uint64_t, std::int32_t> m_otherBirthYear;
    std::string m_dyhold;
    std::string m_prodNr8;
    int m_thisYear;
};

} // namespace flokk
