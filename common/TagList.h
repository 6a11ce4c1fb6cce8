/*
 * Packs tags into one string and walks it with an iterator that searches for the next LF as it
 * goes. The count is kept beside the text, so size() needs no scan. An iterator holds a view into
 * the list's string, so a push_back, which may move that string, ends the use of earlier iterators
 * and the tags they gave.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

// Tags in the order added, held as one text, each ended by a LF (a tag comes from a line, so it
// holds none): a long list costs its characters and a byte each, not a string each.
class TagList {
  public:
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = std::string_view;

        Iterator() = default;
        Iterator(std::string_view text, std::size_t at) : m_text(text), m_at(at) {}
        // In "a\nbc\n" with m_at 2 the next LF is at 4, so the view is 2 long: "bc".
        std::string_view operator*() const {
            return m_text.substr(m_at, m_text.find('\n', m_at) - m_at);
        }
        // Not for end(): find gives npos there, and npos + 1 is 0, the first tag again.
        Iterator& operator++() {
            m_at = m_text.find('\n', m_at) + 1;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

      private:
        std::string_view m_text;
        std::size_t m_at = 0;
    };

    TagList() = default;
    TagList(std::initializer_list<std::string_view> tags) {
        for (const std::string_view tag : tags)
            push_back(tag);
    }

    void push_back(std::string_view tag) {
        m_text.append(tag);
        m_text.push_back('\n');
        ++m_size;
    }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    Iterator begin() const { return {m_text, 0}; }
    Iterator end() const { return {m_text, m_text.size()}; }

    // The counts are compared first because std::equal stops only at the vector's end and would
    // walk past a shorter list.
    friend bool operator==(const TagList& list, const std::vector<std::string>& tags) {
        return list.size() == tags.size() && std::equal(tags.begin(), tags.end(), list.begin());
    }
    friend bool operator==(const TagList& a, const TagList& b) { return a.m_text == b.m_text; }
    friend std::ostream& operator<<(std::ostream& out, const TagList& list) {
        for (const std::string_view tag : list)
            out << '"' << tag << "\" ";
        return out;
    }

  private:
    std::string m_text;
    std::size_t m_size = 0;
};

} // namespace flokk
