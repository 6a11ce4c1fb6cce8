/*
 * Packs a flock into a few arrays that refer to each other by 32-bit positions. Lambs are appended
 * first, then weighings in any order with their lamb's index beside them, and done groups the
 * weighings by lamb and sorts them by day. Call done once, last: it drops the list of owners that
 * the grouping is made from.
 */
#include "season/SeasonFlock.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace flokk {

// The view points into the shared text, so adding a lamb or calling done can leave it dangling.
std::string_view SeasonFlock::number(std::size_t lamb) const {
    const Lamb& l = m_lambs[lamb];
    return std::string_view(m_texts).substr(l.text, l.numberLength);
}

std::string_view SeasonFlock::tag(std::size_t lamb) const {
    const Lamb& l = m_lambs[lamb];
    return std::string_view(m_texts).substr(l.text + l.numberLength, l.tagLength);
}

// Gives nothing until done has filled m_first. After that, a lamb never weighed has two equal
// bounds and gets an empty span.
std::span<const StoredWeighing> SeasonFlock::weighings(std::size_t lamb) const {
    if (m_first.empty())
        return {};
    return {m_weighings.data() + m_first[lamb], m_weighings.data() + m_first[lamb + 1]};
}

void SeasonFlock::reserve(std::size_t lambs) {
    m_lambs.reserve(lambs);
}

void SeasonFlock::reserveWeighings(std::uintmax_t weighings) {
    const auto room = static_cast<std::size_t>(std::min<std::uintmax_t>(weighings, UINT32_MAX));
    m_weighings.reserve(room);
    m_weighedLamb.reserve(room);
}

// Lengths are kept in one byte each, hence 255. The 510 is room for a longest number and tag
// together, so the start of each text fits in 32 bits.
void SeasonFlock::addLamb(std::string_view number, std::string_view tag, LambSex sex, bool kept) {
    if (number.size() > 255 || tag.size() > 255 || m_texts.size() > UINT32_MAX - 510)
        throw std::length_error("a lamb's number or tag is too long");
    m_lambs.push_back({static_cast<std::uint32_t>(m_texts.size()),
                       static_cast<std::uint8_t>(number.size()),
                       static_cast<std::uint8_t>(tag.size()), sex, kept});
    m_texts.append(number);
    m_texts.append(tag);
}

// The lamb must already be added, as its index is not checked here. 42.35 kg is kept as 42350
// grams.
void SeasonFlock::addWeighing(std::size_t lamb, const LambWeighing& weighing) {
    if (m_weighings.size() >= UINT32_MAX)
        throw std::length_error("too many weighings");
    m_weighings.push_back({static_cast<std::int32_t>(weighing.day),
                           static_cast<std::int32_t>(std::lround(weighing.kilograms * 1000)),
                           weighing.jobKind});
    m_weighedLamb.push_back(static_cast<std::uint32_t>(lamb));
}

void SeasonFlock::done() {
    m_texts.shrink_to_fit();
    // Counted by lamb, then each put in its lamb's place in the order it came.
    m_first.assign(m_lambs.size() + 1, 0);
    // Counting one slot ahead makes the running sum give starts: owners 1, 0, 1 of two lambs count
    // to 0, 1, 2 and sum to 0, 1, 3.
    for (std::uint32_t lamb : m_weighedLamb)
        ++m_first[lamb + 1];
    for (std::size_t i = 1; i < m_first.size(); ++i)
        m_first[i] += m_first[i - 1];
    // Each weighing's place, then the weighings moved there in place: no second copy of them.
    {
        std::vector<std::uint32_t> next(m_first.begin(), m_first.end() - 1);
        // The owner is read as an index before its slot is overwritten with the weighing's place:
        // owners 1, 0, 1 become places 1, 0, 2.
        for (std::uint32_t& place : m_weighedLamb)
            place = next[place]++;
    }
    // Each swap puts one weighing in its final place, so the inner loop ends. Both arrays must be
    // swapped together, or the places would no longer belong to their weighings.
    for (std::size_t w = 0; w < m_weighings.size(); ++w)
        while (m_weighedLamb[w] != w) {
            const std::uint32_t to = m_weighedLamb[w];
            std::swap(m_weighings[w], m_weighings[to]);
            std::swap(m_weighedLamb[w], m_weighedLamb[to]);
        }
    m_weighedLamb = {};
    // A stick's date may be set wrong: the line goes by the days weighed.
    const auto byDay = [](const StoredWeighing& a, const StoredWeighing& b) {
        return a.day < b.day;
    };
    for (std::size_t lamb = 0; lamb < m_lambs.size(); ++lamb) {
        const auto from = m_weighings.begin() + m_first[lamb];
        const auto to = m_weighings.begin() + m_first[lamb + 1];
        // Stable, so that weighings of the same day stay in the order they were added.
        if (!std::is_sorted(from, to, byDay))
            std::stable_sort(from, to, byDay);
    }
}

} // namespace flokk
