#pragma once

#include "results/TagTable.h"

#include "farm/DayNumber.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace flokk {

// A weighing of one animal that an earlier read-back gave.
struct EarlierWeight {
    DayNumber day = 0;
    double kilograms = 0;
};

// Earlier weighings by tag: the last weighing of each animal in the archived read-backs, in some
// twenty-eight bytes a tag. A tag may be held before it has a weight, as the season holds each
// animal its weighings read.
class WeightHistory {
  public:
    std::optional<EarlierWeight> find(std::string_view tag) const;
    void set(std::string_view tag, EarlierWeight weight) { set(hold(tag), weight); }

    // The tag's number, held without a weight when it is new.
    std::size_t hold(std::string_view tag);
    void set(std::size_t number, EarlierWeight weight);
    bool holds(std::string_view tag) const { return m_tags.find(tag).has_value(); }
    // The tags held.
    std::size_t size() const { return m_tags.size(); }

  private:
    TagTable m_tags;
    // A stick's date has a year of at most five digits: its day fits 32 bits.
    std::vector<std::int32_t> m_days; // NoWeight for a tag held without one
    std::vector<double> m_kilograms;
};

} // namespace flokk
