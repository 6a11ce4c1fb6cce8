#include "season/AnimalHistory.h"

#include "season/ArchivedFetches.h"
#include "season/Season.h"

#include "results/ReportNumbers.h"
#include "results/ResultRecord.h"
#include "results/WeighingNorms.h"

#include "register/AgeRules.h"
#include "stick/JobKind.h"

#include "common/DataFolderFiles.h"
#include "common/TextCodec.h"
#include "common/TextFile.h"

namespace flokk {

namespace {

// The fetch's readings of the tag, after those of the fetches before. earlier: the reading of
// the last weight taken.
void AddReadings(const ArchivedFetch& fetch, std::istream& results, std::string_view tag,
                 const AdultTest& test, AnimalHistory& history,
                 std::optional<std::size_t>& earlier) {
    AcceptedRecord accepted;
    ForEachTextLine(results, [&](std::string_view line) {
        if (line.substr(0, line.find(';')) != tag) // the tag leads every record
            return;
        const RecordCheck check = CheckResultRecord(fetch.jobKind, line, test, accepted);
        const std::optional<int> birthYear =
            check.birthYearLooked ? check.birthYear : test.BirthYear(tag);
        if (birthYear)
            history.birthYear = birthYear;
        HistoryReading reading;
        reading.date = Win1252ToUtf8(accepted.date);
        reading.day = StickDay(accepted.date);
        reading.jobKind = fetch.jobKind;
        reading.fetchDate = fetch.date;
        reading.weightRead = Win1252ToUtf8(check.weightText);
        if (!check.skipped.empty()) {
            reading.note = SkippedPrefix + std::string(check.skipped);
        } else {
            reading.weightSent = static_cast<double>(accepted.weight);
            const std::int64_t day = reading.day.value_or(fetch.day);
            if (earlier) {
                const HistoryReading& before = history.readings[*earlier];
                SinceEarlier since =
                    CompareWithEarlier(birthYear && IsLamb(*birthYear, fetch.year), *before.day,
                                       *before.weightSent, day, *reading.weightSent);
                reading.daysSince = since.days;
                reading.gramsPerDay = since.gramsPerDay;
                reading.note = std::move(since.doubt);
            }
            reading.day = day;
        }
        if (reading.weightSent)
            earlier = history.readings.size();
        history.readings.push_back(std::move(reading));
    });
}

} // namespace

AnimalHistory HistoryOf(const std::filesystem::path& dataFolder, std::string_view tag,
                        const Farm& farm) {
    AnimalHistory history;
    history.tag = std::string(tag);
    AdultTestsByYear adults(dataFolder / RegisterFileName, farm.dyhold, farm.prodNr8);
    std::optional<std::size_t> earlier;
    for (const ArchivedFetch& fetch : ArchivedFetches(dataFolder)) {
        if (!IsWeighing(fetch.jobKind))
            continue;
        const AdultTest& test = adults.of(fetch.year);
        // What could be read is shown, and what could not is named.
        if (const auto problem = ReadArchivedResults(fetch, [&](std::istream& results) {
                AddReadings(fetch, results, tag, test, history, earlier);
            }))
            history.unreadable.push_back(*problem);
    }
    return history;
}

std::vector<std::string> HistoryColumns() {
    return {"Dato", "Jobb", "Vekt lest", "Vekt sendt", "Dager siden", "Tilvekst g/dag", "Merknad"};
}

std::vector<std::string> HistoryCells(const HistoryReading& reading) {
    return {reading.date.empty() ? reading.fetchDate : reading.date,
            JobShortName(reading.jobKind),
            reading.weightRead,
            NumberText(reading.weightSent, 1),
            reading.daysSince ? std::to_string(*reading.daysSince) : std::string(),
            NumberText(reading.gramsPerDay, 0),
            reading.note};
}

std::string HistoryText(const AnimalHistory& history) {
    std::vector<std::vector<std::string>> rows;
    for (const HistoryReading& reading : history.readings)
        rows.push_back(HistoryCells(reading));
    return SemicolonText(HistoryColumns(), rows);
}

} // namespace flokk
