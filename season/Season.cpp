#include "season/Season.h"

#include "season/ArchivedFetches.h"

#include "results/ReportNumbers.h"
#include "results/ResultRecord.h"
#include "results/TagBirthYears.h"

#include "farm/JobKind.h"
#include "register/Tdyra.h"
#include "stick/PortChoice.h"
#include "stick/SendJob.h"

#include "common/DataFolderFiles.h"
#include "common/DateText.h"
#include "common/TableCell.h"
#include "common/TextCodec.h"
#include "common/TextFile.h"
#include "common/Translate.h"

#include <unordered_map>

namespace flokk {

namespace {

namespace fs = std::filesystem;

// A weight of this fetch for the tag of that number in the history, held until the fetch is
// read.
struct WeightRead {
    std::uint32_t tag;
    std::int32_t day;
    double kilograms;
};

// The fetch's counts and figures into its row of the season, and the lambs' mean gain since
// their weighing before (a lamb is weighed first in the year it is born, so the year's own
// weighings hold every weighing before). history gains this fetch's weights, and holds each
// animal its weighings read, with a weight or without.
void CountTheFetch(const ArchivedFetch& fetch, std::istream& results, const TagBirthYears& adults,
                   WeightHistory& history, SeasonFetch& row) {
    const bool weighing = IsWeighing(fetch.jobKind);
    ReadBackReport report;
    double gainSum = 0;
    std::size_t gains = 0;
    std::vector<WeightRead> weighed;
    ForEachReportRecord(
        fetch.jobKind, results, adults, fetch.year, {}, history, report,
        [&](const ReportRecordView& record) {
            if (!weighing)
                return;
            const std::size_t tag = history.hold(record.tag);
            if (!record.weightSent)
                return;
            if (record.lamb && record.gramsPerDay) {
                gainSum += *record.gramsPerDay;
                ++gains;
            }
            weighed.push_back({static_cast<std::uint32_t>(tag),
                               static_cast<std::int32_t>(StickDay(record.date).value_or(fetch.day)),
                               *record.weightSent});
        },
        ReportLists::Left);
    // A weighing's weights count from the next fetch on.
    for (const WeightRead& weight : weighed)
        history.set(weight.tag, {weight.day, weight.kilograms});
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
SeasonFetch FetchOfTheSeason(const fs::path& dataFolder, const ArchivedFetch& fetch,
                             const TagBirthYears& adults, WeightHistory& history,
                             std::vector<std::string>& problems) {
    SeasonFetch row;
    row.date = fetch.date;
    row.day = fetch.day;
    row.jobKind = fetch.jobKind;
    row.folder = FolderOf(dataFolder, fetch);
    if (const auto problem = ReadArchivedResults(dataFolder, fetch, [&](std::istream& results) {
            CountTheFetch(fetch, results, adults, history, row);
        })) {
        row.unreadable = true;
        problems.push_back(*problem);
    }
    return row;
}

// Each animal's last reading before the season, from the newest weighing back, until every
// animal has one: an archive of many years is mostly left unread.
void FindLastReadings(const fs::path& dataFolder, const std::vector<ArchivedFetch>& fetches,
                      int year, TagBirthYearsByYear& adults, std::vector<NotSeenAnimal>& animals,
                      std::vector<std::string>& problems) {
    std::unordered_map<std::string, NotSeenAnimal*> wanted;
    for (NotSeenAnimal& animal : animals)
        wanted.emplace(animal.tag, &animal);
    std::string tag;
    for (auto fetch = fetches.rbegin(); fetch != fetches.rend() && !wanted.empty(); ++fetch) {
        if (fetch->year >= year || !IsWeighing(fetch->jobKind))
            continue;
        const TagBirthYears& test = adults.of(fetch->year);
        std::unordered_map<NotSeenAnimal*, double> found; // the last in the file counts
        AcceptedRecord accepted;
        const auto problem = ReadArchivedResults(dataFolder, *fetch, [&](std::istream& results) {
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

// The heads of the semicolon tables, in Bokmål for the programs that read them; the window shows
// them in the farm's written form.
std::vector<std::string> SeasonTextColumns() {
    return {FLOKK_TEXT("Season", "Dato"),
            FLOKK_TEXT("Season", "Jobb"),
            FLOKK_TEXT("Season", "Lest"),
            FLOKK_TEXT("Season", "Rettet"),
            FLOKK_TEXT("Season", "Hoppet over"),
            FLOKK_TEXT("Season", "Lam veid"),
            FLOKK_TEXT("Season", "Voksne veid"),
            FLOKK_TEXT("Season", "Snitt lam kg"),
            FLOKK_TEXT("Season", "Snitt voksne kg"),
            FLOKK_TEXT("Season", "Tilvekst lam g/dag")};
}

std::vector<std::string> NotSeenTextColumns() {
    return {FLOKK_TEXT("Season", "Nummer"), FLOKK_TEXT("Season", "Øremerke"),
            FLOKK_TEXT("Season", "Født"), FLOKK_TEXT("Season", "Sist lest"),
            FLOKK_TEXT("Season", "Vekt sist")};
}

std::vector<std::string> Shown(std::vector<std::string> columns) {
    for (std::string& column : columns)
        column = Tr("Season", column.c_str());
    return columns;
}

} // namespace

SeasonOverview SeasonOf(const SeasonRequest& request) {
    std::vector<SeasonFetch> fetches;
    SeasonOverview season =
        SeasonOf(request, [&fetches](const SeasonFetch& fetch) { fetches.push_back(fetch); });
    season.fetches = std::move(fetches);
    return season;
}

SeasonOverview SeasonOf(const SeasonRequest& request,
                        const std::function<void(const SeasonFetch&)>& onFetch) {
    SeasonOverview season;
    const int year = request.farm.thisYear;
    season.year = year;
    TagBirthYearsByYear adults(request.dataFolder / RegisterFileName, request.farm);
    // The later years' fetches are nothing to the season.
    const std::vector<ArchivedFetch> fetches = ArchivedFetches(request.dataFolder, year);
    WeightHistory history; // holds each animal a weighing of the year read
    for (const ArchivedFetch& fetch : fetches)
        if (fetch.year == year)
            onFetch(FetchOfTheSeason(request.dataFolder, fetch, adults.of(fetch.year), history,
                                     season.unreadable));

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
            else if (!history.holds(placement.tag))
                season.notSeen.push_back({sheep.Nummer(), placement.tag, sheep.Sau.FodAr, {}, {}});
        });
    FindLastReadings(request.dataFolder, fetches, year, adults, season.notSeen, season.unreadable);
    return season;
}

std::vector<std::string> SeasonColumns() {
    return Shown(SeasonTextColumns());
}

namespace {

std::vector<std::string> FetchCells(const SeasonFetch& fetch, bool shown) {
    if (fetch.unreadable) {
        std::vector<std::string> cells(SeasonTextColumns().size());
        cells[0] = ShownDate(fetch.date);
        cells[1] = shown ? JobShortCaption(fetch.jobKind) : JobShortName(fetch.jobKind);
        cells[2] = shown ? UnreadableFetchCell() : UnreadableFetchWord;
        return cells;
    }
    const bool weighing = IsWeighing(fetch.jobKind);
    const auto count = [weighing](const WeightFigures& figures) {
        return weighing ? std::to_string(figures.count) : std::string();
    };
    const auto mean = [weighing](const WeightFigures& figures) {
        return weighing && figures.count ? NumberText(figures.mean, 1) : std::string();
    };
    return {ShownDate(fetch.date),
            shown ? JobShortCaption(fetch.jobKind) : JobShortName(fetch.jobKind),
            std::to_string(fetch.read),
            std::to_string(fetch.corrected),
            std::to_string(fetch.skipped),
            count(fetch.lambs),
            count(fetch.adults),
            mean(fetch.lambs),
            mean(fetch.adults),
            NumberText(fetch.lambGramsPerDay, 0)};
}

} // namespace

std::vector<std::string> SeasonCells(const SeasonFetch& fetch) {
    return FetchCells(fetch, true);
}

std::vector<std::string> SeasonTextCells(const SeasonFetch& fetch) {
    return FetchCells(fetch, false);
}

std::vector<std::string> NotSeenColumns() {
    return Shown(NotSeenTextColumns());
}

std::vector<std::string> NotSeenCells(const NotSeenAnimal& animal) {
    return {Win1252ToUtf8(animal.number), Win1252ToUtf8(animal.tag),
            std::to_string(animal.birthYear), ShownDate(animal.lastDate.value_or("")),
            NumberText(animal.lastKilograms, 1)};
}

std::string NotLookedForMessage(std::size_t withoutTag) {
    return Fill(
        Tr("Season", "%1 dyr født før 2008 er ikke sett etter: velg merketype for dem først."),
        withoutTag);
}

std::string SemicolonLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        if (cell)
            line += ';';
        line += SemicolonField(cells[cell]);
    }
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

std::string SeasonTextHeading() {
    return SemicolonLine(SeasonTextColumns());
}

std::string SeasonTextLine(const SeasonFetch& fetch) {
    return SemicolonLine(SeasonTextCells(fetch));
}

std::string SeasonText(const SeasonOverview& season) {
    std::string text = SeasonTextHeading();
    for (const SeasonFetch& fetch : season.fetches)
        text += SeasonTextLine(fetch);
    return text;
}

std::string NotSeenText(const SeasonOverview& season) {
    std::vector<std::vector<std::string>> rows;
    for (const NotSeenAnimal& animal : season.notSeen)
        rows.push_back(NotSeenCells(animal));
    return SemicolonText(NotSeenTextColumns(), rows);
}

} // namespace flokk
