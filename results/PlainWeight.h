#pragma once

#include <array>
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
//
// Inline: a read-back calls these a million times, and a returned optional kept in memory costs
// more than the reading.
class PlainWeight {
  public:
    static inline std::optional<PlainWeight> Read(std::string_view field);

    // The weight is over 0,5 kg.
    inline bool overHalf() const;
    // The weight divided by ten until it is not over the limit (a whole number of kilograms), in
    // tenths rounded to nearest; none when exactly halfway.
    inline std::optional<std::uint64_t> correctedTenths(std::uint64_t limit) const;

  private:
    static constexpr int MostDigits = 12;
    static constexpr std::array<std::uint64_t, 20> PowersOfTen = [] {
        std::array<std::uint64_t, 20> powers{};
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i)
            powers[i] = powers[i - 1] * 10;
        return powers;
    }();

    PlainWeight(std::uint64_t units, int fractionDigits)
        : m_units(units), m_fractionDigits(fractionDigits) {}
    std::uint64_t m_units; // the field's digits as one number
    int m_fractionDigits;  // after the comma or point
};

std::optional<PlainWeight> PlainWeight::Read(std::string_view field) {
    std::uint64_t units = 0;
    int digits = 0;
    int point = -1;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (const auto digit = static_cast<unsigned>(field[i] - '0');
            digit < 10 && digits < MostDigits) {
            units = units * 10 + digit;
            ++digits;
        } else if ((field[i] == ',' || field[i] == '.') && point < 0) {
            point = static_cast<int>(i);
        } else {
            return std::nullopt;
        }
    }
    return PlainWeight(units, point < 0 ? 0 : static_cast<int>(field.size()) - point - 1);
}

bool PlainWeight::overHalf() const {
    return 2 * m_units > PowersOfTen[static_cast<std::size_t>(m_fractionDigits)];
}

std::optional<std::uint64_t> PlainWeight::correctedTenths(std::uint64_t limit) const {
    if (limit == 0)
        return std::nullopt; // no weight fits
    // The weight is m_units / 10^(fraction + divisions); each comparison with the limit is one of
    // whole numbers. Up to three divisions are counted without a branch: how many depends on the
    // weight, which the processor cannot foresee.
    const std::uint64_t beyond = PowersOfTen[MostDigits]; // above every m_units
    const std::uint64_t fraction = PowersOfTen[static_cast<std::size_t>(m_fractionDigits)];
    const std::uint64_t bound = limit >= beyond / fraction ? beyond : limit * fraction;
    int divisions = (m_units > bound) + (m_units > bound * 10) + (m_units > bound * 100);
    for (std::uint64_t more = bound * 1000; m_units > more; more *= 10)
        ++divisions;
    const int scale = m_fractionDigits + divisions - 1; // tenths are m_units / 10^scale
    if (scale < 0)
        return m_units * 10;
    const std::uint64_t unit = PowersOfTen[static_cast<std::size_t>(scale)];
    const std::uint64_t whole = m_units / unit;
    const std::uint64_t twiceRest = 2 * (m_units % unit);
    if (twiceRest == unit)
        return std::nullopt;
    return twiceRest > unit ? whole + 1 : whole;
}

} // namespace flokk
