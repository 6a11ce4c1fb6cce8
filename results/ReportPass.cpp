#include "results/ReadBackReport.h"

#include "register/AgeRules.h"

#include "results/AdultTest.h"
#include "results/ReportNumbers.h"
#include "results/ResultRecord.h"

#include "stick/JobKinds.h"

#include "common/DateText.h"
#include "common/DateValue.h"
#include "common/TextFile.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace flokk {

namespace {

// Below this share of the last weight an animal has not lost weight, it was misread.
constexpr double FarBelowShare = 0.8;
// More than this a day no lamb gains.
constexpr double MostGramsPerDay = 600;

void Add(WeightFigures& figures, double weight) {
    figures.lightest = figures.count ? std::min(figures.lightest, weight) : weight;
    figures.heaviest = figures.count ? std::max(figures.heaviest, weight) : weight;
    figures.mean = (figures.mean * figures.count + weight) / (figures.count + 1);
    ++figures.count;
}

// The day of the stick's dates; nearly all records of a read-back carry the same one.
class StickDays {
  public:
    std::optional<std::int64_t> of(std::string_view date) {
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
void CompareWithEarlier(ReportRecordView& record, const EarlierWeight& earlier,
                        std::optional<std::int64_t> today, std::string& doubt) {
    record.previous = earlier;
    if (today) {
        record.daysSince = *today - earlier.day;
        if (*record.daysSince > 0)
            record.gramsPerDay = (*record.weightSent - earlier.kilograms) * 1000 /
                                 static_cast<double>(*record.daysSince);
    }
    doubt.clear();
    if (*record.weightSent < earlier.kilograms * FarBelowShare) {
        doubt = "mye lettere enn sist (";
        AppendNumber(doubt, earlier.kilograms, 1);
        doubt += " kg)";
    } else if (record.lamb && record.gramsPerDay && *record.gramsPerDay > MostGramsPerDay) {
        doubt = "tilvekst over ";
        AppendNumber(doubt, MostGramsPerDay, 0);
        doubt += " g per dag";
    }
    record.doubt = doubt;
}

// Lets the table find a tag by its view, without a copy.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

} // namespace

void ForEachReportRecord(int jobKind, std::istream& results, const AdultTest& adults, int thisYear,
                         const std::vector<std::string>& sentTags, const WeightHistory& history,
                         ReadBackReport& report,
                         const std::function<void(const ReportRecordView&)>& onRecord) {
    report.jobKind = jobKind;
    struct TagState {
        std::uint32_t timesRead = 0;
        std::optional<EarlierWeight> previous;
    };
    std::unordered_map<std::string, TagState, TextHash, std::equal_to<>> tags;
    tags.reserve(std::max(history.size(), sentTags.size()));
    for (const auto& [tag, weight] : history)
        tags[tag].previous = weight;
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
        auto found = tags.find(record.tag);
        if (found == tags.end())
            found = tags.emplace(std::string(record.tag), TagState{}).first;
        TagState& state = found->second;
        if (IsWeighingJob(jobKind)) {
            record.weightRead = check.weightText;
            if (record.skipped.empty()) {
                record.weightSent = static_cast<double>(accepted.weight);
                record.corrected = accepted.weight != check.weightRead;
                Add(record.lamb ? report.lambs : report.adults, *record.weightSent);
                if (state.previous)
                    CompareWithEarlier(record, *state.previous, days.of(record.date), doubt);
            }
        }
        if (record.skipped.empty()) {
            ++report.taken;
            report.corrected += record.corrected;
        } else {
            ++report.skipped;
        }
        if (!record.tag.empty()) {
            if (++state.timesRead == 2)
                report.readTwice.emplace_back(record.tag);
            if (!record.birthYear && state.timesRead == 1)
                report.unknown.emplace_back(record.tag);
        }
        onRecord(record);
    });
    for (const std::string& tag : sentTags)
        if (const auto found = tags.find(tag); found == tags.end() || found->second.timesRead == 0)
            report.notReadBack.push_back(tag);
}

std::optional<std::int64_t> StickDay(std::string_view text) {
    try {
        const DateValue day = TextToDate(text);
        return day == 0 ? std::nullopt
                        : std::optional<std::int64_t>(static_cast<std::int64_t>(day));
    } catch (const InvalidDateError&) {
        return std::nullopt;
    }
}

} // namespace flokk
