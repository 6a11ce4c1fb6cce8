/*
 * Keeps one day and one weight per tag, in two arrays indexed by the number m_tags gives; hold
 * lengthens both when the tag is new, and set overwrites what was there.
 */
#include "results/WeightHistory.h"

#include <limits>

namespace flokk {

namespace {

constexpr std::int32_t NoWeight = std::numeric_limits<std::int32_t>::min();

} // namespace

std::optional<EarlierWeight> WeightHistory::find(std::string_view tag) const {
    const std::optional<std::size_t> number = m_tags.find(tag);
    // A tag held without a weight is not found here, though holds tells of it.
    if (!number || m_days[*number] == NoWeight)
        return std::nullopt;
    return EarlierWeight{m_days[*number], m_kilograms[*number]};
}

std::size_t WeightHistory::hold(std::string_view tag) {
    const std::size_t number = m_tags.add(tag);
    if (number == m_days.size()) {
        m_days.push_back(NoWeight);
        m_kilograms.push_back(0);
    }
    return number;
}

void WeightHistory::set(std::size_t number, EarlierWeight weight) {
    m_days[number] = static_cast<std::int32_t>(weight.day);
    m_kilograms[number] = weight.kilograms;
}

} // namespace flokk
