#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

// Tags told apart by every character, each numbered by its place in the order first added, so
// that what a caller holds per tag lives in its own arrays by that number. A tag of up to sixteen
// digits, as nearly every tag is, is held as one 64-bit key; another beside one buffer of the
// texts of such tags. A million tags take some sixteen bytes each, not a string each.
class TagTable {
  public:
    // The tag's number, the next one when it is new.
    std::size_t add(std::string_view tag);
    std::optional<std::size_t> find(std::string_view tag) const;
    std::size_t size() const { return m_keys.size(); }

  private:
    std::optional<std::uint64_t> digitKey(std::string_view tag) const;
    std::string_view textOf(std::uint64_t key) const;
    std::size_t hashOf(std::uint64_t key) const;
    // The slot that holds the tag, or the empty one where it belongs.
    std::size_t slotOf(std::string_view tag, std::optional<std::uint64_t> digits,
                       std::size_t hash) const;
    void grow();

    std::vector<std::uint64_t> m_keys;  // by number
    std::vector<std::uint32_t> m_slots; // a number + 1 each, 0 for an empty slot
    std::string m_texts;                // the tags that are not digits alone, length first
};

} // namespace flokk
