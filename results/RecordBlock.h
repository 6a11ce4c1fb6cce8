#pragma once

#include "results/ReportPass.h"

#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

namespace flokk {

// Records of a read-back gathered to be handed to another thread. A record's texts die with its
// line, so each line is copied into the block's own buffer, which never moves while the block
// holds a record; a line too long for what is left waits for the next block.
class RecordBlock {
  public:
    RecordBlock(std::size_t records, std::size_t textBytes)
        : m_capacity(records), m_texts(textBytes) {
        m_records.reserve(records);
    }

    bool full() const { return m_records.size() >= m_capacity; }
    bool fits(std::string_view line) const {
        return m_records.empty() || m_used + line.size() <= m_texts.size();
    }
    void clear() {
        m_records.clear();
        m_used = 0;
    }

    // The record read from line, which must fit.
    void add(std::string_view line, const ReadRecord& record) {
        if (m_records.empty() && line.size() > m_texts.size())
            m_texts.resize(line.size());
        char* const copy = m_texts.data() + m_used;
        if (!line.empty())
            std::memcpy(copy, line.data(), line.size());
        m_used += line.size();
        ReadRecord& kept = m_records.emplace_back(record);
        for (std::string_view* text : {&kept.tag, &kept.date, &kept.weightRead})
            if (!text->empty())
                *text = std::string_view(copy + (text->data() - line.data()), text->size());
    }

    const std::vector<ReadRecord>& records() const { return m_records; }

  private:
    std::size_t m_capacity;
    std::vector<ReadRecord> m_records;
    std::vector<char> m_texts;
    std::size_t m_used = 0;
};

} // namespace flokk
