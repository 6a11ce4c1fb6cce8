#pragma once

#include "register/Tdyra.h"

#include "farm/Farm.h"
#include "register/AgeRules.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace flokk {

// The birth year of the animal a tag read from the stick belongs to, and by it whether that
// animal is an adult (ErVoksen), from the register. The key is the
// individual part of the tag (after the herd number or the producer prefix, else the whole tag).
// A whole twelve-character tag was built from the end of the animal's number, so the first animal
// in register order whose number ends with the key decides by its birth year; for a shorter tag or
// a whole-tag key, where the key sits in the number is unknown, the first number holding it. An
// animal the register does not hold counts as adult. The index of substrings is made at the
// first lookup that needs it (a read-back of whole tags never does), so one table is for one
// thread at a time.
class TagBirthYears {
  public:
    // Indexes every substring of every number once, so a lookup never scans the register. From
    // tablesFrom animals on, substrings of digits go to flat tables instead of the map. The
    // farm's herd number and producer prefix start its tags, its season judges the lambs.
    TagBirthYears(const Tdyra& register_, const Farm& farm, std::size_t tablesFrom = 4096);
    // An empty test for about this many animals, to be given them one by one in register order
    // (a register read as a stream is never held whole).
    TagBirthYears(std::size_t animals, const Farm& farm, std::size_t tablesFrom = 4096);
    void addAnimal(const TsauO& sheep);

    // The same as IsAdult(BirthYear(tag)), from the endings' tables where the key ends the
    // number.
    bool ErVoksen(std::string_view tag) const;
    // The birth year of the animal that decides for the tag; none when the register holds none.
    std::optional<std::int32_t> BirthYear(std::string_view tag) const;
    // ErVoksen from a birth year already looked up.
    bool IsAdult(std::optional<std::int32_t> birthYear) const {
        return !birthYear || !IsLamb(*birthYear, m_farm.thisYear);
    }
    const Farm& farm() const { return m_farm; }

    // The part of a tag looked for in the numbers, and whether it must end the animal's number
    // (a whole tag after the herd or prefix).
    struct Key {
        std::string_view text;
        bool endsTheNumber;
    };
    Key keyOf(std::string_view tag) const;

  private:
    struct Number {
        char digits[6];
        std::uint8_t size;
        std::int32_t birthYear;
    };
    void indexSubstrings() const;
    void add(std::string_view substring, std::int32_t birthYear) const;
    void addEnding(std::string_view ending, std::int32_t birthYear);
    const std::int32_t* find(std::string_view key) const;
    const std::int32_t* findEnding(std::string_view key) const;

    // Substrings of digits only, nearly all of them, index one flat table per length by their
    // value (one memory access per lookup); others go to a map.
    bool m_tables = false;
    std::vector<Number> m_numbers; // register order, until the substrings are indexed
    mutable bool m_indexed = false;
    mutable std::array<std::vector<std::int32_t>, 7> m_digitsBirthYear;
    mutable std::array<std::vector<std::uint8_t>, 7> m_digitsFound;
    mutable std::unordered_map<std::uint64_t, std::int32_t> m_otherBirthYear;
    // The last four and five characters of every number, kept as the substrings are.
    std::array<std::vector<std::int32_t>, 2> m_endingBirthYear;
    std::array<std::vector<bool>, 2> m_endingFound; // a bit each
    std::array<std::vector<bool>, 2> m_endingAdult;
    std::unordered_map<std::uint64_t, std::int32_t> m_otherEndingBirthYear;
    Farm m_farm;
};

// The birth years of a register file's animals, read as a stream: a large flock is never held
// whole. found: whether there is a register; animals: how many it held.
// The farm's season judges the lambs.
TagBirthYears RegisterTagBirthYears(const std::filesystem::path& registerFile, const Farm& farm,
                                    bool& found, std::size_t& animals);

} // namespace flokk
