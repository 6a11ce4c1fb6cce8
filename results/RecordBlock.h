#pragma once

#include "results/ReadBackReport.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace flokk {

// Records of a read-back gathered to be handed to another thread: the texts of a record handed
// on die with its line, so they are copied into one buffer of the block's own.
class RecordBlock {
  public:
    explicit RecordBlock(std::size_t records) : m_capacity(records) {
        m_records.reserve(records);
        m_places.reserve(records * std::size(Texts));
    }

    bool full() const { return m_records.size() >= m_capacity; }
    void clear() {
        m_records.clear();
        m_places.clear();
        m_texts.clear();
    }

    void add(const ReportRecordView& record) {
        for (const auto text : Texts) {
            m_places.emplace_back(m_texts.size(), (record.*text).size());
            m_texts += record.*text;
        }
        m_records.push_back(record); // its views are set again when it is read
    }

    // Each record in order, its texts in this block.
    template <typename OnRecord> void forEach(OnRecord&& onRecord) const {
        const std::string_view texts(m_texts);
        auto place = m_places.begin();
        for (ReportRecordView record : m_records) {
            for (const auto text : Texts) {
                record.*text = texts.substr(place->first, place->second);
                ++place;
            }
            onRecord(std::as_const(record));
        }
    }

  private:
    static constexpr std::string_view ReportRecordView::*Texts[] = {
        &ReportRecordView::tag, &ReportRecordView::date, &ReportRecordView::weightRead,
        &ReportRecordView::skipped, &ReportRecordView::doubt};

    std::size_t m_capacity;
    std::vector<ReportRecordView> m_records;
    std::vector<std::pair<std::size_t, std::size_t>> m_places; // in m_texts: start, size
    std::string m_texts;
};

} // namespace flokk
