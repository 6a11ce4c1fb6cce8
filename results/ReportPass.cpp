#include "results/ReportPass.h"

#include "results/AdultTest.h"
#include "results/ReportNumbers.h"
#include "results/ResultRecord.h"
#include "results/TagTable.h"

#include "stick/JobKinds.h"

#include "common/DateText.h"
#include "common/DateValue.h"
#include "common/TextFile.h"

#include <algorithm>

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

} // namespace

void ForEachReadRecord(int jobKind, std::istream& results, const AdultTest& adults, int thisYear,
                       const std::vector<std::string>& sentTags, const WeightHistory& history,
                       ReadBackReport& report,
                       const std::function<void(std::string_view, const ReadRecord&)>& onRead) {
    report.jobKind = jobKind;
    // Everything known of a tag in one slot, so that each record waits on memory once.
    struct TagState {
        std::uint32_t timesRead = 0;
        std::int32_t previousDay = 0; // days since 30.12.1899; 0: no earlier weighing
        double previousKilograms = 0;
    };
    TagTable<TagState> tags(std::max(history.size(), sentTags.size()));
    for (const auto& [tag, weight] : history) {
        TagState& state = tags[tag];
        state.previousDay = static_cast<std::int32_t>(weight.day);
        state.previousKilograms = weight.kilograms;
    }
    AcceptedRecord accepted;
    ForEachTextLine(results, [&](std::string_view line) {
        tags.prefetch(line.substr(0, line.find(';'))); // waited for after the checks
        const RecordCheck check = CheckResultRecord(jobKind, line, adults, accepted);
        ++report.read;
        ReadRecord record;
        record.tag = accepted.tag;
        record.date = accepted.date;
        record.birthYear = check.birthYearLooked ? check.birthYear : adults.BirthYear(record.tag);
        record.lamb = record.birthYear && *record.birthYear >= thisYear;
        record.skipped = check.skipped;
        TagState& state = tags[record.tag];
        if (IsWeighingJob(jobKind)) {
            record.weightRead = check.weightText;
            if (record.skipped.empty()) {
                record.weightSent = static_cast<double>(accepted.weight);
                record.corrected = accepted.weight != check.weightRead;
                Add(record.lamb ? report.lambs : report.adults, *record.weightSent);
                record.previousDay = state.previousDay;
                record.previousKilograms = state.previousKilograms;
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
        onRead(line, record);
    });
    for (const std::string& tag : sentTags)
        if (const auto* found = tags.find(tag); !found || found->timesRead == 0)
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

std::optional<std::int64_t> RecordCompleter::day(std::string_view date) {
    if (!m_dayKnown || date != m_dayText) {
        m_dayText.assign(date);
        m_day = StickDay(date);
        m_dayKnown = true;
    }
    return m_day;
}

ReportRecordView RecordCompleter::operator()(const ReadRecord& read) {
    ReportRecordView record;
    record.tag = read.tag;
    record.date = read.date;
    record.birthYear = read.birthYear;
    record.lamb = read.lamb;
    record.weightRead = read.weightRead;
    record.weightSent = read.weightSent;
    record.corrected = read.corrected;
    record.skipped = read.skipped;
    if (read.previousDay == 0 || !read.weightSent)
        return record;
    const EarlierWeight earlier{read.previousDay, read.previousKilograms};
    record.previous = earlier;
    if (const auto today = day(record.date)) {
        record.daysSince = *today - earlier.day;
        if (*record.daysSince > 0)
            record.gramsPerDay = (*record.weightSent - earlier.kilograms) * 1000 /
                                 static_cast<double>(*record.daysSince);
    }
    m_doubt.clear();
    if (*record.weightSent < earlier.kilograms * FarBelowShare) {
        m_doubt = "mye lettere enn sist (";
        AppendNumber(m_doubt, earlier.kilograms, 1);
        m_doubt += " kg)";
    } else if (record.lamb && record.gramsPerDay && *record.gramsPerDay > MostGramsPerDay) {
        m_doubt = "tilvekst over ";
        AppendNumber(m_doubt, MostGramsPerDay, 0);
        m_doubt += " g per dag";
    }
    record.doubt = m_doubt;
    return record;
}

} // namespace flokk
