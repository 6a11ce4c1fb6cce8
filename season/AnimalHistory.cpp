/*
 * Traces one ear tag through the archived weighings, putting each line that leads with the tag
 * through the upload's record check. Readings stream out through a callback, while the last
 * accepted weight is carried from fetch to fetch so that gain can be reckoned across them. The
 * cell functions then lay a reading out in one column order, either translated for the farmer or
 * in fixed Bokmål for programs.
 */
#include "season/AnimalHistory.h"

#include "season/ArchivedFetches.h"
#include "season/Season.h"

#include "results/ReadBackReport.h"
#include "results/ReportNumbers.h"
#include "results/ResultRecord.h"
#include "results/WeighingNorms.h"

#include "farm/JobKind.h"
#include "register/AgeRules.h"

#include "common/DataFolderFiles.h"
#include "common/DateText.h"
#include "common/InputFile.h"
#include "common/TextCodec.h"
#include "common/TextFile.h"
#include "common/Translate.h"

namespace flokk {

// The walk relies on fetches coming oldest first, since the earlier weight and the birth year are
// overwritten as it goes. Readings already handed to onReading stand even if the rest of their
// file then fails to read.
std::optional<int>
ForEachHistoryReading(const std::filesystem::path& dataFolder, std::string_view tag,
                      const Farm& farm, const std::function<void(const HistoryReading&)>& onReading,
                      std::vector<std::string>* unreadable) {
    std::optional<int> lastBirthYear;
    TagBirthYearsByYear adults(dataFolder / RegisterFileName, farm);
    std::optional<EarlierWeight> earlier; // the last weight taken
    HistoryReading reading;
    for (const ArchivedFetch& fetch : ArchivedFetches(dataFolder)) {
        if (!IsWeighing(fetch.jobKind))
            continue;
        const TagBirthYears& test = adults.of(fetch.year);
        AcceptedRecord accepted;
        // What could be read is given, and what could not is named.
        const auto problem = ReadArchivedResults(dataFolder, fetch, [&](std::istream& results) {
            ForEachTextLine(results, [&](std::string_view line) {
                // The whole first field is compared, so a tag that merely begins another does not
                // match. Without a semicolon the entire line is compared.
                if (line.substr(0, line.find(';')) != tag) // the tag leads every record
                    return;
                const RecordCheck check = CheckResultRecord(fetch.jobKind, line, test, accepted);
                // If the check has looked the year up, its answer is taken, even an empty one;
                // otherwise it is looked up here.
                const std::optional<int> birthYear =
                    check.birthYearLooked ? check.birthYear : test.BirthYear(tag);
                if (birthYear)
                    lastBirthYear = birthYear;
                // One object serves every line, so it is emptied first; a skipped line would
                // otherwise keep the weight and gain of the line before.
                reading = HistoryReading();
                reading.date = Win1252ToUtf8(accepted.date);
                reading.day = StickDay(accepted.date);
                reading.jobKind = fetch.jobKind;
                reading.fetchDate = fetch.date;
                reading.weightRead = Win1252ToUtf8(check.weightText);
                if (!check.skipped.empty()) {
                    reading.skipped = check.skipped;
                    reading.note = SkippedPrefix + reading.skipped;
                } else {
                    reading.weightSent = static_cast<double>(accepted.weight);
                    const std::int64_t day = reading.day.value_or(fetch.day);
                    if (earlier) {
                        // An animal whose birth year is unknown is compared as an adult.
                        SinceEarlier since = CompareWithEarlier(
                            birthYear && IsLamb(*birthYear, fetch.year), earlier->day,
                            earlier->kilograms, day, *reading.weightSent);
                        reading.daysSince = since.days;
                        reading.gramsPerDay = since.gramsPerDay;
                        reading.note = std::move(since.doubt);
                    }
                    reading.day = day;
                }
                // weightSent is set only where day is set too, so the dereference holds. Skipped
                // readings leave the earlier weight alone: after 20 kg accepted and one line
                // skipped, an accepted 30 kg is compared with the 20 kg.
                if (reading.weightSent)
                    earlier = EarlierWeight{*reading.day, *reading.weightSent};
                onReading(reading);
            });
        });
        if (problem && unreadable)
            unreadable->push_back(*problem);
    }
    return lastBirthYear;
}

AnimalHistory HistoryOf(const std::filesystem::path& dataFolder, std::string_view tag,
                        const Farm& farm) {
    AnimalHistory history;
    history.tag = std::string(tag);
    history.birthYear = ForEachHistoryReading(
        dataFolder, tag, farm,
        [&history](const HistoryReading& reading) { history.readings.push_back(reading); },
        &history.unreadable);
    return history;
}

std::vector<std::string> HistoryTextColumns() {
    return {
        FLOKK_TEXT("AnimalHistory", "Dato"),        FLOKK_TEXT("AnimalHistory", "Jobb"),
        FLOKK_TEXT("AnimalHistory", "Vekt lest"),   FLOKK_TEXT("AnimalHistory", "Vekt sendt"),
        FLOKK_TEXT("AnimalHistory", "Dager siden"), FLOKK_TEXT("AnimalHistory", "Tilvekst g/dag"),
        FLOKK_TEXT("AnimalHistory", "Merknad")};
}

std::vector<std::string> HistoryColumns() {
    std::vector<std::string> columns = HistoryTextColumns();
    for (std::string& column : columns)
        column = Tr("AnimalHistory", column.c_str());
    return columns;
}

namespace {

// The order here must follow HistoryTextColumns, which heads both forms.
std::vector<std::string> CellsOf(const HistoryReading& reading, std::string job, std::string note) {
    return {reading.date.empty() ? ShownDate(reading.fetchDate) : reading.date,
            std::move(job),
            reading.weightRead,
            NumberText(reading.weightSent, 1),
            reading.daysSince ? std::to_string(*reading.daysSince) : std::string(),
            NumberText(reading.gramsPerDay, 0),
            std::move(note)};
}

// The skip reason is tested first because note then holds the prefix and the reason joined in
// Bokmål, and the two are translated separately.
std::string ShownNote(const HistoryReading& reading) {
    if (!reading.skipped.empty())
        return ReportWord(SkippedPrefix) + ShownSkipReason(reading.skipped);
    if (reading.note.empty())
        return {};
    return ShownDoubt(reading.note, DoubtWords::Shown());
}

} // namespace

std::vector<std::string> HistoryCells(const HistoryReading& reading) {
    return CellsOf(reading, JobShortCaption(reading.jobKind), ShownNote(reading));
}

std::vector<std::string> HistoryTextCells(const HistoryReading& reading) {
    return CellsOf(reading, JobShortName(reading.jobKind), reading.note);
}

std::string HistoryText(const AnimalHistory& history) {
    std::vector<std::vector<std::string>> rows;
    for (const HistoryReading& reading : history.readings)
        rows.push_back(HistoryTextCells(reading));
    return SemicolonText(HistoryTextColumns(), rows);
}

std::string NoHistoryMessage() {
    return Tr("AnimalHistory", "Dette øremerket er ikke lest i noen veiing i arkivet.");
}

} // namespace flokk
