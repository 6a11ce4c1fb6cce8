#include "season/Season.h"

#include "season/ArchivedFetches.h"

#include "results/AdultTest.h"
#include "results/ReportNumbers.h"
#include "results/ResultRecord.h"

#include "register/Tdyra.h"
#include "stick/JobKind.h"
#include "stick/PortChoice.h"
#include "stick/SendJob.h"

#include "common/DataFolderFiles.h"
#include "common/TextCodec.h"
#include "common/TextFile.h"

#include <unordered_map>
#include <unordered_set>

namespace flokk {

namespace {

namespace fs = std::filesystem;

// Tags looked up by the records' views without a copy each.
struct TagHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view tag) const {
        return std::hash<std::string_view>()(tag);
    }
};
using TagSet = std::unordered_set<std::string, TagHash, std::equal_to<>>;

// The fetch's counts and figures into its row of the season, and the lambs' mean gain since
// their weighing before (a lamb is weighed first in the year it is born, so the year's own
// weighings hold every weighing before). history gains this fetch's weights; seen, the animals it
// read.
void CountTheFetch(const ArchivedFetch& fetch, std::istream& results, const AdultTest& adults,
                   WeightHistory& history, TagSet& seen, SeasonFetch& row) {
    const bool weighing = IsWeighing(fetch.jobKind);
    ReadBackReport report;
    double gainSum = 0;
    std::size_t gains = 0;
    std::vector<std::pair<std::string, EarlierWeight>> weighed;
    // Nearly every record of a weighing carries the same date: read once.
    std::string lastDate;
    std::int64_t lastDay = fetch.day;
    bool dated = false;
    ForEachReportRecord(fetch.jobKind, results, adults, fetch.year, {}, history, report,
                        [&](const ReportRecordView& record) {
                            if (!weighing)
                                return;
                            if (!seen.contains(record.tag))
                                seen.emplace(record.tag);
                            if (!record.weightSent)
                                return;
                            if (record.lamb && record.gramsPerDay) {
                                gainSum += *record.gramsPerDay;
                                ++gains;
                            }
                            if (!dated || record.date != lastDate) {
                                lastDate.assign(record.date);
                                lastDay = StickDay(record.date).value_or(fetch.day);
                                dated = true;
                            }
                            weighed.emplace_back(std::string(record.tag),
                                                 EarlierWeight{lastDay, *record.weightSent});
                        });
    // A weighing's weights count from the next fetch on.
    for (auto& [tag, weight] : weighed)
        history[std::move(tag)] = weight;
    row.read = report.read;
    row.corrected = report.corrected;
    row.skipped = report.skipped;
    row.lambs = report.lambs;
    row.adults = report.adults;
    if (gains)
        row.lambGramsPerDay = gainSum / static_cast<double>(gains);
}

// The fetch's row of the season; one that cannot be read is named as such in the problems, not
// counted as one that read nothing.
SeasonFetch FetchOfTheSeason(const ArchivedFetch& fetch, const AdultTest& adults,
                             WeightHistory& history, TagSet& seen,
                             std::vector<std::string>& problems) {
    SeasonFetch row;
    row.date = fetch.date;
    row.day = fetch.day;
    row.jobKind = fetch.jobKind;
    row.folder = fetch.folder;
    if (const auto problem = ReadArchivedResults(fetch, [&](std::istream& results) {
            CountTheFetch(fetch, results, adults, history, seen, row);
        })) {
        row.unreadable = true;
        problems.push_back(*problem);
    }
    return row;
}

// Each animal's last reading before the season, from the newest weighing back, until every
// animal has one: an archive of many years is mostly left unread.
void FindLastReadings(const std::vector<ArchivedFetch>& fetches, int year, AdultTestsByYear& adults,
                      std::vector<NotSeenAnimal>& animals, std::vector<std::string>& problems) {
    std::unordered_map<std::string, NotSeenAnimal*> wanted;
    for (NotSeenAnimal& animal : animals)
        wanted.emplace(animal.tag, &animal);
    std::string tag;
    for (auto fetch = fetches.rbegin(); fetch != fetches.rend() && !wanted.empty(); ++fetch) {
        if (fetch->year >= year || !IsWeighing(fetch->jobKind))
            continue;
        const AdultTest& test = adults.of(fetch->year);
        std::unordered_map<NotSeenAnimal*, double> found; // the last in the file counts
        AcceptedRecord accepted;
        const auto problem = ReadArchivedResults(*fetch, [&](std::istream& results) {
            ForEachTextLine(results, [&](std::string_view line) {
                tag.assign(line.substr(0, line.find(';'))); // the tag leads every record
                const auto animal = wanted.find(tag);
                if (animal != wanted.end() &&
                    ReadResultRecord(fetch->jobKind, line, test, accepted))
                    found[animal->second] = static_cast<double>(accepted.weight);
            });
        });
        if (problem) {
            problems.push_back(*problem);
            continue;
        }
        for (const auto& [animal, kilograms] : found) {
            animal->lastDate = fetch->date;
            animal->lastKilograms = kilograms;
            wanted.erase(animal->tag);
        }
    }
}

} // namespace

SeasonOverview SeasonOf(const SeasonRequest& request) {
    SeasonOverview season;
    const int year = request.farm.thisYear;
    season.year = year;
    AdultTestsByYear adults(request.dataFolder / RegisterFileName, request.farm.dyhold,
                            request.farm.prodNr8);
    const std::vector<ArchivedFetch> fetches = ArchivedFetches(request.dataFolder);
    WeightHistory history;
    TagSet seen; // read by a weighing of the year
    for (const ArchivedFetch& fetch : fetches)
        if (fetch.year == year)
            season.fetches.push_back(
                FetchOfTheSeason(fetch, adults.of(fetch.year), history, seen, season.unreadable));

    // The animals as the stick knows them, by the rule that writes Dyr.txt.
    SendRequest send;
    send.jobKind = JobKind::AutumnWeighing;
    send.farm = request.farm;
    const PortList ports(send.portChoice);
    season.registerFound =
        ForEachRegisterAnimal(request.dataFolder / RegisterFileName, [&](const TsauO& sheep) {
            if (sheep.Sau.FodAr > year)
                return; // not born yet that season
            const AnimalPlacement placement = PlaceAnimal(send, ports, sheep);
            if (!placement.sent)
                ++season.withoutTag;
            else if (!seen.count(placement.tag))
                season.notSeen.push_back({sheep.Nummer(), placement.tag, sheep.Sau.FodAr, {}, {}});
        });
    FindLastReadings(fetches, year, adults, season.notSeen, season.unreadable);
    return season;
}

std::vector<std::string> SeasonColumns() {
    return {"Dato",     "Jobb",        "Lest",         "Rettet",          "Hoppet over",
            "Lam veid", "Voksne veid", "Snitt lam kg", "Snitt voksne kg", "Tilvekst lam g/dag"};
}

std::vector<std::string> SeasonCells(const SeasonFetch& fetch) {
    if (fetch.unreadable)
        return {
            fetch.date, JobShortName(fetch.jobKind), UnreadableFetchCell, "", "", "", "", "", "",
            ""};
    const bool weighing = IsWeighing(fetch.jobKind);
    const auto count = [weighing](const WeightFigures& figures) {
        return weighing ? std::to_string(figures.count) : std::string();
    };
    const auto mean = [weighing](const WeightFigures& figures) {
        return weighing && figures.count ? NumberText(figures.mean, 1) : std::string();
    };
    return {fetch.date,
            JobShortName(fetch.jobKind),
            std::to_string(fetch.read),
            std::to_string(fetch.corrected),
            std::to_string(fetch.skipped),
            count(fetch.lambs),
            count(fetch.adults),
            mean(fetch.lambs),
            mean(fetch.adults),
            NumberText(fetch.lambGramsPerDay, 0)};
}

std::vector<std::string> NotSeenColumns() {
    return {"Nummer", "Øremerke", "Født", "Sist lest", "Vekt sist"};
}

std::vector<std::string> NotSeenCells(const NotSeenAnimal& animal) {
    return {Win1252ToUtf8(animal.number), Win1252ToUtf8(animal.tag),
            std::to_string(animal.birthYear), animal.lastDate.value_or(""),
            NumberText(animal.lastKilograms, 1)};
}

std::string NotLookedForMessage(std::size_t withoutTag) {
    return std::to_string(withoutTag) +
           " dyr født før 2008 er ikke sett etter: velg merketype for dem først.";
}

std::string SemicolonLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        line += (cell ? ";" : "") + cells[cell];
    line += '\n';
    return line;
}

std::string SemicolonText(const std::vector<std::string>& heading,
                          const std::vector<std::vector<std::string>>& rows) {
    std::string text = SemicolonLine(heading);
    for (const auto& row : rows)
        text += SemicolonLine(row);
    return text;
}

std::string SeasonText(const SeasonOverview& season) {
    std::vector<std::vector<std::string>> rows;
    for (const SeasonFetch& fetch : season.fetches)
        rows.push_back(SeasonCells(fetch));
    return SemicolonText(SeasonColumns(), rows);
}

std::string NotSeenText(const SeasonOverview& season) {
    std::vector<std::vector<std::string>> rows;
    for (const NotSeenAnimal& animal : season.notSeen)
        rows.push_back(NotSeenCells(animal));
    return SemicolonText(NotSeenColumns(), rows);
}

} // namespace flokk
