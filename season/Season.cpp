#include "season/Season.h"

#include "season/ArchivedFetches.h"

#include "results/AdultTest.h"
#include "results/ReportNumbers.h"
#include "results/ResultRecord.h"

#include "register/Tdyra.h"
#include "stick/JobKinds.h"
#include "stick/PortChoice.h"
#include "stick/SendJob.h"

#include "common/DataFolderFiles.h"
#include "common/InputFile.h"
#include "common/TextCodec.h"

#include <unordered_map>
#include <unordered_set>

namespace flokk {

namespace {

namespace fs = std::filesystem;

std::string Number(std::optional<double> value, int decimals) {
    std::string text;
    if (value)
        AppendNumber(text, *value, decimals);
    return text;
}

struct LastReading {
    std::string date;
    double kilograms = 0;
};

} // namespace

SeasonOverview SeasonOf(const SeasonRequest& request) {
    SeasonOverview season;
    season.year = request.year;
    AdultTestsByYear adults(request.dataFolder / RegisterFileName, request.dyhold, request.prodNr8);
    WeightHistory history; // each animal's weighing before, over the years up to this one
    std::unordered_map<std::string, LastReading> lastReading;
    std::unordered_set<std::string> seen; // read by a weighing of the year
    std::vector<std::pair<std::string, EarlierWeight>> weighed;
    for (const ArchivedFetch& fetch : ArchivedFetches(request.dataFolder)) {
        if (fetch.year > request.year)
            break;
        const bool ours = fetch.year == request.year;
        const bool weighing = IsWeighingJob(fetch.jobKind);
        if (!ours && !weighing)
            continue;
        InputFile results(fetch.folder / ResultFileName);
        if (!results)
            continue;
        ReadBackReport report;
        double gainSum = 0;
        std::size_t gains = 0;
        weighed.clear();
        ForEachReportRecord(fetch.jobKind, results, adults.of(fetch.year), fetch.year, {}, history,
                            report, [&](const ReportRecordView& record) {
                                if (!weighing)
                                    return;
                                if (ours)
                                    seen.emplace(record.tag);
                                if (!record.weightSent)
                                    return;
                                if (record.lamb && record.gramsPerDay) {
                                    gainSum += *record.gramsPerDay;
                                    ++gains;
                                }
                                const std::int64_t day = StickDay(record.date).value_or(fetch.day);
                                weighed.emplace_back(std::string(record.tag),
                                                     EarlierWeight{day, *record.weightSent});
                            });
        // A weighing's weights count from the next fetch on.
        for (auto& [tag, weight] : weighed) {
            lastReading[tag] = {fetch.date, weight.kilograms};
            history[std::move(tag)] = weight;
        }
        if (!ours)
            continue;
        SeasonFetch row;
        row.date = fetch.date;
        row.day = fetch.day;
        row.jobKind = fetch.jobKind;
        row.folder = fetch.folder;
        row.read = report.read;
        row.corrected = report.corrected;
        row.skipped = report.skipped;
        row.lambs = report.lambs;
        row.adults = report.adults;
        if (gains)
            row.lambGramsPerDay = gainSum / static_cast<double>(gains);
        season.fetches.push_back(std::move(row));
    }

    // The animals as the stick knows them, by the rule that writes Dyr.txt.
    SendRequest send;
    send.jobKind = 2;
    send.tagScheme = request.tagScheme;
    send.dyhold = request.dyhold;
    send.prodNr8 = request.prodNr8;
    send.thisYear = request.year;
    const PortList ports(send.portChoice);
    season.registerFound =
        ForEachRegisterAnimal(request.dataFolder / RegisterFileName, [&](const TsauO& sheep) {
            if (sheep.Sau.FodAr > request.year)
                return; // not born yet that season
            const AnimalPlacement placement = PlaceAnimal(send, ports, sheep);
            if (!placement.sent) {
                ++season.withoutTag;
                return;
            }
            if (seen.count(placement.tag))
                return;
            NotSeenAnimal animal{sheep.Nummer(), placement.tag, sheep.Sau.FodAr, {}, {}};
            if (const auto last = lastReading.find(placement.tag); last != lastReading.end()) {
                animal.lastDate = last->second.date;
                animal.lastKilograms = last->second.kilograms;
            }
            season.notSeen.push_back(std::move(animal));
        });
    return season;
}

std::vector<std::string> SeasonColumns() {
    return {"Dato",     "Jobb",        "Lest",         "Rettet",          "Hoppet over",
            "Lam veid", "Voksne veid", "Snitt lam kg", "Snitt voksne kg", "Tilvekst lam g/dag"};
}

std::vector<std::string> SeasonCells(const SeasonFetch& fetch) {
    const bool weighing = IsWeighingJob(fetch.jobKind);
    const auto count = [weighing](const WeightFigures& figures) {
        return weighing ? std::to_string(figures.count) : std::string();
    };
    const auto mean = [weighing](const WeightFigures& figures) {
        return weighing && figures.count ? Number(figures.mean, 1) : std::string();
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
            Number(fetch.lambGramsPerDay, 0)};
}

std::vector<std::string> NotSeenColumns() {
    return {"Nummer", "Øremerke", "Født", "Sist lest", "Vekt sist"};
}

std::vector<std::string> NotSeenCells(const NotSeenAnimal& animal) {
    return {Win1252ToUtf8(animal.number), Win1252ToUtf8(animal.tag),
            std::to_string(animal.birthYear), animal.lastDate.value_or(""),
            Number(animal.lastKilograms, 1)};
}

std::string NotLookedForMessage(std::size_t withoutTag) {
    return std::to_string(withoutTag) +
           " dyr født før 2008 er ikke sett etter: velg merketype for dem først.";
}

std::string SemicolonText(const std::vector<std::string>& heading,
                          const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    const auto line = [&text](const std::vector<std::string>& cells) {
        for (std::size_t cell = 0; cell < cells.size(); ++cell)
            text += (cell ? ";" : "") + cells[cell];
        text += '\n';
    };
    line(heading);
    for (const auto& row : rows)
        line(row);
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
