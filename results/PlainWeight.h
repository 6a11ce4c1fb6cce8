#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace flokk {

// A weight field of at most twelve digits with at most one comma or point (nearly every one the
// stick writes), as a whole number of units of its last digit, so that the upload file's figure
// is found in whole numbers instead of through three or four Extended divisions.
//
// On such a field the answers equal those of TextToReal, CorrectWeight and the rounding to tenths
// on Extended: with at most twelve digits, every value compared or rounded lies farther from the
// limit or from the nearest half tenth than the Extended rounding errors reach, even at the 53 bits
// of a processor set to double precision. Only a corrected weight exactly halfway between two
// tenths is left to the Extended way, whose result there depends on those errors.
class PlainWeight {
  public:
    static std::optional<PlainWeight> Read(std::string_view field);

    // The weight is over 0,5 kg.
    bool overHalf() const;
    // The weight divided by ten until it is not over the limit (a whole number of kilograms), in
    // tenths rounded to nearest; none when exactly halfway.
    std::optional<std::uint64_t> correctedTenths(std::uint64_t limit) const;

  private:
    PlainWeight(std::uint64_t units, int fractionDigits)
        : m_units(units), m_fractionDigits(fractionDigits) {}
    std::uint64_t m_units; // the field's digits as one number
    int m_fractionDigits;  // after the comma or point
};

} // namespace flokk
