#pragma once

#include "common/HugePages.h"
#include "common/Prefetch.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace flokk {

// Per-tag values of a read-back, looked up once for each of a million records: tags of digits
// (nearly all) in a flat table keyed by their value, others in a map.
template <typename Value> class TagTable {
  public:
    // Small enough to stay in the processor's cache for a flock: at most four fifths full.
    explicit TagTable(std::size_t expected) {
        std::size_t capacity = 1024;
        while (capacity * 4 < expected * 5)
            capacity *= 2;
        m_slots.resize(capacity);
    }

    Value& operator[](std::string_view tag) {
        const std::uint64_t key = DigitsKey(tag);
        if (key == 0)
            return m_others[std::string(tag)];
        if ((m_used + 1) * 5 > m_slots.size() * 4)
            grow();
        Slot& slot = find(key);
        if (slot.key == 0) {
            slot.key = key;
            ++m_used;
        }
        return slot.value;
    }

    const Value* find(std::string_view tag) const {
        const std::uint64_t key = DigitsKey(tag);
        if (key == 0) {
            const auto found = m_others.find(std::string(tag));
            return found == m_others.end() ? nullptr : &found->second;
        }
        const Slot& slot = const_cast<TagTable*>(this)->find(key);
        return slot.key == 0 ? nullptr : &slot.value;
    }

    // Asks for a tag's slot ahead of its use, so that the wait overlaps other work.
    void prefetch(std::string_view tag) const {
        if (const std::uint64_t key = DigitsKey(tag); key != 0)
            Prefetch(&m_slots[home(key)]);
    }

  private:
    struct Slot {
        std::uint64_t key = 0; // 0: empty
        Value value{};
    };

    // The length above the value, so that leading zeros count; 0 for a tag this table cannot key.
    static std::uint64_t DigitsKey(std::string_view tag) {
        if (tag.empty() || tag.size() > 17)
            return 0;
        std::uint64_t value = 0;
        for (char c : tag) {
            if (c < '0' || c > '9')
                return 0;
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
        }
        return (static_cast<std::uint64_t>(tag.size()) << 58) | value;
    }

    std::size_t home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & (m_slots.size() - 1);
    }

    Slot& find(std::uint64_t key) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = home(key);
        while (m_slots[at].key != 0 && m_slots[at].key != key)
            at = (at + 1) & mask;
        return m_slots[at];
    }

    void grow() {
        std::vector<Slot, HugePageAllocator<Slot>> old(m_slots.size() * 2);
        old.swap(m_slots);
        for (Slot& slot : old)
            if (slot.key != 0)
                find(slot.key) = std::move(slot);
    }

    std::vector<Slot, HugePageAllocator<Slot>> m_slots;
    std::size_t m_used = 0;
    std::unordered_map<std::string, Value> m_others;
};

} // namespace flokk
