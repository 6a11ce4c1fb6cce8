/*
 * Gives each distinct tag a number through a hash table with open addressing. add and find make a
 * digit key or a text hash of the tag, and slotOf probes m_slots, whose entries lead to m_keys
 * and, for texts, on to m_texts. No tag is ever removed, so a probe can stop at the first empty
 * slot. add makes room before it probes, since growing moves the slots.
 */
#include "results/TagTable.h"

#include "common/Translate.h"

#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

namespace flokk {

namespace {

// A key of digits carries their count above their value (10^16 < 2^54), so that "0042" and
// "42" differ; a key with the top bit set is the place of a text in the buffer.
constexpr std::size_t LongestDigitKey = 16;
constexpr int CountShift = 54;
constexpr std::uint64_t TextKey = std::uint64_t(1) << 63;

std::uint64_t Mixed(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    return value ^ (value >> 33);
}

std::size_t TextHash(std::string_view text) {
    return Mixed(std::hash<std::string_view>()(text) | TextKey);
}

} // namespace

std::optional<std::uint64_t> TagTable::digitKey(std::string_view tag) const {
    if (tag.empty() || tag.size() > LongestDigitKey)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : tag) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // "42" gives 2 << 54 | 42 and "0042" gives 4 << 54 | 42. A count of at most 16 leaves the top
    // bit clear, so no digit key passes for a text's.
    return (std::uint64_t(tag.size()) << CountShift) | value;
}

// The view points into m_texts and lasts only until add appends to it.
std::string_view TagTable::textOf(std::uint64_t key) const {
    const std::size_t at = static_cast<std::size_t>(key & ~TextKey);
    std::uint32_t length = 0;
    std::memcpy(&length, m_texts.data() + at, sizeof length);
    return std::string_view(m_texts).substr(at + sizeof length, length);
}

// Must equal the hash add and find take from the tag itself, or grow would put tags where they are
// not looked for.
std::size_t TagTable::hashOf(std::uint64_t key) const {
    return key & TextKey ? TextHash(textOf(key)) : Mixed(key);
}

std::size_t TagTable::slotOf(std::string_view tag, std::optional<std::uint64_t> digits,
                             std::size_t hash) const {
    // The slot count is 64 doubled, a power of two, so the mask wraps the probe. The loop ends
    // because add keeps at least half the slots empty.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t held = m_slots[slot];
        if (held == 0)
            return slot;
        const std::uint64_t key = m_keys[held - 1];
        if (digits ? key == *digits : (key & TextKey) && textOf(key) == tag)
            return slot;
    }
}

std::optional<std::size_t> TagTable::find(std::string_view tag) const {
    if (m_slots.empty())
        return std::nullopt;
    const std::optional<std::uint64_t> digits = digitKey(tag);
    const std::uint32_t held =
        m_slots[slotOf(tag, digits, digits ? Mixed(*digits) : TextHash(tag))];
    return held ? std::optional<std::size_t>(held - 1) : std::nullopt;
}

std::size_t TagTable::add(std::string_view tag) {
    // With 64 slots the 33rd tag makes 66 > 64 and doubles them.
    if ((m_keys.size() + 1) * 2 > m_slots.size())
        grow();
    const std::optional<std::uint64_t> digits = digitKey(tag);
    const std::size_t slot = slotOf(tag, digits, digits ? Mixed(*digits) : TextHash(tag));
    if (m_slots[slot])
        return m_slots[slot] - 1;
    // Both limits come from 32 bits: a slot holds the number + 1, and the length before a text is
    // as wide.
    if (m_keys.size() == std::numeric_limits<std::uint32_t>::max() - 1 ||
        tag.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error(Tr("TagTable", "for mange øremerker"));
    std::uint64_t key = 0;
    if (digits) {
        key = *digits;
    } else {
        key = TextKey | m_texts.size();
        const auto length = static_cast<std::uint32_t>(tag.size());
        m_texts.append(reinterpret_cast<const char*>(&length), sizeof length);
        m_texts.append(tag);
    }
    m_keys.push_back(key);
    m_slots[slot] = static_cast<std::uint32_t>(m_keys.size());
    return m_keys.size() - 1;
}

void TagTable::grow() {
    m_slots.assign(m_slots.empty() ? 64 : m_slots.size() * 2, 0);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t number = 0; number < m_keys.size(); ++number) {
        std::size_t slot = hashOf(m_keys[number]) & mask;
        while (m_slots[slot])
            slot = (slot + 1) & mask;
        m_slots[slot] = static_cast<std::uint32_t>(number + 1);
    }
}

} // namespace flokk
