#pragma once

#include "season/Forecast.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

// A weighing as the flock keeps it: the day and the weight in whole grams.
struct StoredWeighing {
    std::int32_t day = 0; // days since 30.12.1899
    std::int32_t grams = 0;
    JobKind jobKind = JobKind::OtherWeighings;

    LambWeighing weighing() const { return {day, static_cast<double>(grams) / 1000, jobKind}; }
};

// The season's lambs as SeasonLamb has them, in a few blocks for a flock of any size: the numbers
// and tags in one text, every weighing in one array by lamb and day.
class SeasonFlock {
  public:
    std::size_t size() const { return m_lambs.size(); }
    std::string_view number(std::size_t lamb) const; // Windows-1252
    std::string_view tag(std::size_t lamb) const;
    LambSex sex(std::size_t lamb) const { return m_lambs[lamb].sex; }
    bool kept(std::size_t lamb) const { return m_lambs[lamb].kept; }
    // Oldest first.
    std::span<const StoredWeighing> weighings(std::size_t lamb) const;

    // Building it: the lambs first, then their weighings in any order, then done.
    void reserve(std::size_t lambs);
    void reserveWeighings(std::uintmax_t weighings);
    void addLamb(std::string_view number, std::string_view tag, LambSex sex, bool kept);
    void addWeighing(std::size_t lamb, const LambWeighing& weighing);
    void setKept(std::size_t lamb) { m_lambs[lamb].kept = true; }
    // Each lamb's weighings together, by day (those of one day as they came).
    void done();

  private:
    struct Lamb {
        std::uint32_t text = 0; // the number, then the tag
        std::uint8_t numberLength = 0, tagLength = 0;
        LambSex sex = LambSex::Ewe;
        bool kept = false;
    };
    std::string m_texts;
    std::vector<Lamb> m_lambs;
    std::vector<StoredWeighing> m_weighings;
    std::vector<std::uint32_t> m_first;       // each lamb's first weighing, and the end last
    std::vector<std::uint32_t> m_weighedLamb; // while building: whose each weighing is
};

} // namespace flokk
