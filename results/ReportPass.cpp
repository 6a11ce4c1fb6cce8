#include "results/ReadBackReport.h"

#include "register/AgeRules.h"

#include "results/ReportNumbers.h"
#include "results/ResultRecord.h"
#include "results/TagBirthYears.h"
#include "results/TagTable.h"
#include "results/WeighingNorms.h"

#include "farm/JobKind.h"

#include "common/DateText.h"
#include "common/DateValue.h"
#include "common/IntText.h"
#include "common/TextFile.h"
#include "common/Translate.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace flokk {

namespace {

void Add(WeightFigures& figures, double weight) {
    figures.lightest = figures.count ? std::min(figures.lightest, weight) : weight;
    figures.heaviest = figures.count ? std::max(figures.heaviest, weight) : weight;
    // A running mean, so no weights are kept: a mean of 40 over 2 weighings and a new 46 give (80
    // + 46) / 3 = 42. The count goes up last, since the lines above rely on the old one.
    figures.mean = (figures.mean * figures.count + weight) / (figures.count + 1);
    ++figures.count;
}

// The day of the stick's dates; nearly all records of a read-back carry the same one.
class StickDays {
  public:
    std::optional<std::int64_t> of(std::string_view date) {
        // m_known tells a first date that is empty from nothing read yet. A date that does not
        // read is remembered too, as none.
        if (!m_known || date != m_text) {
            m_text.assign(date);
            m_day = StickDay(date);
            m_known = true;
        }
        return m_day;
    }

  private:
    bool m_known = false;
    std::string m_text;
    std::optional<std::int64_t> m_day;
};

// The days and the gain since the earlier weighing, and a weight that does not fit it; the
// doubt's text lives in doubt.
void CompareRecordWithEarlier(ReportRecordView& record, const EarlierWeight& earlier,
                              std::optional<std::int64_t> today, std::string& doubt) {
    // Needs weightSent to be set, so it is called only for a weighing that was taken.
    record.previous = earlier;
    SinceEarlier since =
        CompareWithEarlier(record.lamb, earlier.day, earlier.kilograms, today, *record.weightSent);
    record.daysSince = since.days;
    record.gramsPerDay = since.gramsPerDay;
    doubt = std::move(since.doubt);
    // The view points into the caller's buffer, which must outlive the record's use and is
    // overwritten by the next comparison.
    record.doubt = doubt;
}

// How many times each tag was read. The herd's whole tags, nearly every tag of a read-back, sit
// in a table by their last five digits, so that a large read-back is not held up by a hash
// table's scattered memory; the rest in a table of tags. A whole tag is twelve characters, and
// the herd's share the first one's first seven.
class TimesRead {
  public:
    std::uint32_t& operator[](std::string_view tag) {
        if (m_herd.empty() && tag.size() == WholeTag && DigitsValue(tag.substr(HerdPart)) >= 0)
            m_herd.assign(tag.substr(0, HerdPart));
        if (const std::optional<std::size_t> slot = herdSlot(tag)) {
            // As far as the highest animal read: a herd numbers its animals from 1 up, and the
            // whole table would be megabytes to clear for every weighing read.
            if (*slot >= m_herdTimes.size())
                m_herdTimes.resize(*slot + 1);
            return m_herdTimes[*slot];
        }
        const std::size_t number = m_others.add(tag);
        if (number == m_otherTimes.size())
            m_otherTimes.push_back(0);
        return m_otherTimes[number];
    }

    std::uint32_t of(std::string_view tag) const {
        if (const std::optional<std::size_t> slot = herdSlot(tag))
            return *slot < m_herdTimes.size() ? m_herdTimes[*slot] : 0;
        const std::optional<std::size_t> number = m_others.find(tag);
        return number ? m_otherTimes[*number] : 0;
    }

  private:
    static constexpr std::size_t WholeTag = 12;
    static constexpr std::size_t HerdPart = 7;

    std::optional<std::size_t> herdSlot(std::string_view tag) const {
        if (m_herd.empty() || tag.size() != WholeTag || !tag.starts_with(m_herd))
            return std::nullopt;
        // With herd 7654321, tag 765432100042 gets slot 42. Five digits reach at most 99999, which
        // stays inside HerdSlots.
        const std::int64_t animal = DigitsValue(tag.substr(HerdPart));
        return animal < 0 ? std::nullopt : std::optional<std::size_t>(animal);
    }

    std::string m_herd; // the first seven characters of the first whole tag
    std::vector<std::uint32_t> m_herdTimes;
    TagTable m_others;
    std::vector<std::uint32_t> m_otherTimes;
};

} // namespace

void ForEachReportRecord(JobKind jobKind, std::istream& results, const TagBirthYears& adults,
                         int thisYear, const SentTags& sentTags, const WeightHistory& history,
                         ReadBackReport& report,
                         const std::function<void(const ReportRecordView&)>& onRecord,
                         ReportLists lists) {
    report.jobKind = jobKind;
    TimesRead times;
    AcceptedRecord accepted;
    StickDays days;
    std::string doubt;
    ForEachTextLine(results, [&](std::string_view line) {
        const RecordCheck check = CheckResultRecord(jobKind, line, adults, accepted);
        ++report.read;
        ReportRecordView record;
        record.tag = accepted.tag;
        record.date = accepted.date;
        record.birthYear = check.birthYearLooked ? check.birthYear : adults.BirthYear(record.tag);
        record.lamb = record.birthYear && IsLamb(*record.birthYear, thisYear);
        record.skipped = check.skipped;
        if (IsWeighing(jobKind)) {
            record.weightRead = check.weightText;
            if (record.skipped.empty()) {
                record.weightSent = static_cast<double>(accepted.weight);
                record.corrected = accepted.weight != check.weightRead;
                Add(record.lamb ? report.lambs : report.adults, *record.weightSent);
                if (const std::optional<EarlierWeight> previous = history.find(record.tag))
                    CompareRecordWithEarlier(record, *previous, days.of(record.date), doubt);
            }
        }
        if (record.skipped.empty()) {
            ++report.taken;
            report.corrected += record.corrected;
        } else {
            ++report.skipped;
        }
        if (!record.tag.empty() && lists == ReportLists::Made) {
            const std::uint32_t read = ++times[record.tag];
            if (read == 2)
                report.readTwice.push_back(record.tag);
            if (!record.birthYear && read == 1)
                report.unknown.push_back(record.tag);
        }
        onRecord(record);
    });
    if (lists == ReportLists::Left)
        return;
    sentTags.forEach([&](std::string_view tag) {
        if (times.of(tag) == 0)
            report.notReadBack.push_back(tag);
    });
    report.neighbours = NeighbourHerds(report.unknown, adults.farm());
}

std::vector<NeighbourHerd> NeighbourHerds(const TagList& unknownTags, const Farm& farm) {
    constexpr std::size_t WholeTag = 12, HerdPart = 7;
    std::map<std::string, TagList, std::less<>> byHerd;
    for (const std::string_view tag : unknownTags) {
        if (tag.size() != WholeTag || DigitsValue(tag) < 0)
            continue;
        if ((!farm.dyhold.empty() && tag.starts_with(farm.dyhold)) ||
            (!farm.prodNr8.empty() && tag.starts_with(farm.prodNr8)))
            continue;
        const std::string_view herd = tag.substr(0, HerdPart);
        auto found = byHerd.find(herd);
        if (found == byHerd.end())
            found = byHerd.emplace(std::string(herd), TagList()).first;
        found->second.push_back(tag);
    }
    std::vector<NeighbourHerd> herds;
    for (auto& [herd, tags] : byHerd)
        herds.push_back({herd, std::move(tags)});
    return herds;
}

std::vector<std::string> NeighbourLines(const std::vector<NeighbourHerd>& herds) {
    std::vector<std::string> lines;
    const std::string pattern = Tr("ReportPass", "dyrehold %1 (%2 dyr):");
    for (const NeighbourHerd& herd : herds) {
        std::string line = Fill(pattern, herd.herd, herd.tags.size());
        for (const std::string_view tag : herd.tags) {
            line += ' ';
            line += tag; // digits only
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<std::int64_t> StickDay(std::string_view text) {
    try {
        const DateValue day = TextToDate(text);
        // Day 0 counts as no date, and a text that TextToDate rejects gives none as well, so one
        // bad date does not stop the pass.
        return day == 0 ? std::nullopt
                        : std::optional<std::int64_t>(static_cast<std::int64_t>(day));
    } catch (const InvalidDateError&) {
        return std::nullopt;
    }
}

} // namespace flokk
