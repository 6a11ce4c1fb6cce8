#include "season/DeliveryList.h"

#include "season/ArchivedFetches.h"
#include "season/Season.h"

#include "results/ReportNumbers.h"
#include "results/ResultRecord.h"

#include "register/AgeRules.h"
#include "register/Tdyra.h"
#include "stick/PortChoice.h"
#include "stick/SendJob.h"

#include "common/DataFolderFiles.h"
#include "common/DateText.h"
#include "common/DateValue.h"
#include "common/TextCodec.h"
#include "common/TextFile.h"
#include "common/Translate.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <unordered_map>

namespace flokk {

namespace {

// The weighings up to the day: a forecast knows what was known then.
std::vector<LambWeighing> UpTo(const std::vector<LambWeighing>& weighings, std::int64_t day) {
    std::vector<LambWeighing> known;
    for (const LambWeighing& weighing : weighings)
        if (weighing.day <= day)
            known.push_back(weighing);
    return known;
}

// The program's own date form, as its other tables write it.
std::string DayText(std::int64_t day) {
    return ShownDate(ValueToDateTime(static_cast<DateValue>(day)));
}

std::string StepText(std::size_t cleared, const std::vector<double>& steps,
                     const DeliveryWords& words) {
    if (steps.empty())
        return "";
    if (cleared == 0)
        return Fill(words.below, NumberText(steps.front(), 1));
    return NumberText(steps[cleared - 1], 1);
}

std::string NoteOf(const LambOutlook& outlook, const DeliveryWords& words) {
    std::vector<const std::string*> parts;
    if (outlook.gain && outlook.gain->capped)
        parts.push_back(&words.ownGainCapped);
    if (outlook.gain && outlook.gain->source == GainSource::Peers)
        parts.push_back(&words.peersGain);
    if (outlook.group == ReadyGroup::WeighAgain)
        parts.push_back(&words.weighAgain);
    if (outlook.group == ReadyGroup::Ready || outlook.group == ReadyGroup::Maybe)
        parts.push_back(&words.bodyCondition);
    std::string note;
    for (const std::string* part : parts) {
        if (!note.empty())
            note += ", ";
        note += *part;
    }
    return note;
}

std::vector<std::string> DeliveryTextColumns() {
    return {FLOKK_TEXT("DeliveryList", "Øremerke"),       FLOKK_TEXT("DeliveryList", "Kjønn"),
            FLOKK_TEXT("DeliveryList", "Sist veid"),      FLOKK_TEXT("DeliveryList", "Vekt sist"),
            FLOKK_TEXT("DeliveryList", "Tilvekst g/dag"), FLOKK_TEXT("DeliveryList", "Lav"),
            FLOKK_TEXT("DeliveryList", "Prognose"),       FLOKK_TEXT("DeliveryList", "Høy"),
            FLOKK_TEXT("DeliveryList", "Slakt"),          FLOKK_TEXT("DeliveryList", "Pristrinn"),
            FLOKK_TEXT("DeliveryList", "Gruppe"),         FLOKK_TEXT("DeliveryList", "Merknad")};
}

} // namespace

DeliveryList DeliveryListOf(const std::vector<SeasonLamb>& lambs, const ForecastChoices& choices) {
    std::vector<std::vector<LambWeighing>> known;
    known.reserve(lambs.size());
    std::array<std::vector<double>, 2> ownGains; // by sex
    std::vector<double> allGains;
    for (const SeasonLamb& lamb : lambs) {
        known.push_back(UpTo(lamb.weighings, choices.day));
        if (const auto own = OwnGainOf(known.back())) {
            const double gain = std::clamp(own->gramsPerDay, ForecastNorms.leastGramsPerDay,
                                           ForecastNorms.mostGramsPerDay);
            ownGains[static_cast<std::size_t>(lamb.sex)].push_back(gain);
            allGains.push_back(gain);
        }
    }
    const PeerGains either = PeerGainsOf(allGains);
    std::array<PeerGains, 2> peers;
    for (std::size_t sex = 0; sex < peers.size(); ++sex)
        peers[sex] = ownGains[sex].empty() ? either : PeerGainsOf(ownGains[sex]);

    DeliveryList list;
    list.lambs.reserve(lambs.size());
    for (std::size_t i = 0; i < lambs.size(); ++i) {
        const SeasonLamb& lamb = lambs[i];
        DeliveryLamb row{
            lamb.number, lamb.tag, lamb.sex,
            OutlookOf(known[i], lamb.sex, peers[static_cast<std::size_t>(lamb.sex)], choices)};
        ++list.counts[static_cast<std::size_t>(row.outlook.group)];
        list.lambs.push_back(std::move(row));
    }
    std::stable_sort(list.lambs.begin(), list.lambs.end(),
                     [](const DeliveryLamb& a, const DeliveryLamb& b) {
                         if (a.outlook.group != b.outlook.group)
                             return a.outlook.group < b.outlook.group;
                         const double aForecast = a.outlook.live ? a.outlook.live->forecast : 0;
                         const double bForecast = b.outlook.live ? b.outlook.live->forecast : 0;
                         return aForecast > bForecast;
                     });
    return list;
}

std::vector<SeasonLamb> SeasonLambsOf(const ForecastRequest& request, bool& registerFound,
                                      std::vector<std::string>& unreadable) {
    const int year = request.farm.thisYear;
    std::vector<SeasonLamb> lambs;
    // The tags as the stick knows them, by the rule that writes Dyr.txt.
    SendRequest send;
    send.jobKind = JobKind::AutumnWeighing;
    send.farm = request.farm;
    const PortList ports(send.portChoice);
    registerFound =
        ForEachRegisterAnimal(request.dataFolder / RegisterFileName, [&](const TsauO& sheep) {
            // One born after the season is not born yet then.
            if (!IsLamb(sheep.Sau.FodAr, year) || sheep.Sau.FodAr > year)
                return;
            const AnimalPlacement placement = PlaceAnimal(send, ports, sheep);
            if (placement.sent)
                lambs.push_back({sheep.Nummer(),
                                 placement.tag,
                                 sheep.Kjon() == 'T' ? LambSex::Ewe : LambSex::Ram,
                                 {}});
        });
    std::unordered_map<std::string_view, SeasonLamb*> byTag; // the lambs are not moved again
    for (SeasonLamb& lamb : lambs)
        byTag.emplace(lamb.tag, &lamb);

    TagBirthYearsByYear adults(request.dataFolder / RegisterFileName, request.farm.dyhold,
                               request.farm.prodNr8);
    AcceptedRecord accepted;
    // A weighing's records mostly share one date: it is read once.
    std::string lastDate;
    std::int64_t lastDay = 0;
    for (const ArchivedFetch& fetch : ArchivedFetches(request.dataFolder, year)) {
        if (fetch.year != year || !IsWeighing(fetch.jobKind))
            continue;
        const TagBirthYears& test = adults.of(fetch.year);
        lastDate.clear();
        const auto problem =
            ReadArchivedResults(request.dataFolder, fetch, [&](std::istream& results) {
                ForEachTextLine(results, [&](std::string_view line) {
                    const auto lamb = byTag.find(line.substr(0, line.find(';'))); // the tag leads
                    if (lamb == byTag.end() ||
                        !ReadResultRecord(fetch.jobKind, line, test, accepted))
                        return;
                    if (lastDate.empty() || accepted.date != lastDate) {
                        lastDate.assign(accepted.date);
                        lastDay = StickDay(accepted.date).value_or(fetch.day);
                    }
                    lamb->second->weighings.push_back(
                        {lastDay, static_cast<double>(accepted.weight), fetch.jobKind});
                });
            });
        if (problem)
            unreadable.push_back(*problem);
    }
    // A stick's date may be set wrong: the line goes by the days weighed.
    for (SeasonLamb& lamb : lambs)
        std::stable_sort(
            lamb.weighings.begin(), lamb.weighings.end(),
            [](const LambWeighing& a, const LambWeighing& b) { return a.day < b.day; });
    return lambs;
}

DeliveryList DeliveryListOf(const ForecastRequest& request) {
    bool registerFound = false;
    std::vector<std::string> unreadable;
    DeliveryList list =
        DeliveryListOf(SeasonLambsOf(request, registerFound, unreadable), request.choices);
    list.registerFound = registerFound;
    list.unreadable = std::move(unreadable);
    return list;
}

std::optional<double> KilogramsFromText(std::string_view text) {
    std::string number(text);
    std::replace(number.begin(), number.end(), ',', '.');
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
        !(value > 0 && value < 1000))
        return std::nullopt;
    return value;
}

std::optional<std::vector<double>> PriceStepsFromText(std::string_view text) {
    std::vector<double> steps;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const auto step = KilogramsFromText(text.substr(start, end - start));
        if (!step)
            return std::nullopt;
        steps.push_back(*step);
        at = end;
    }
    std::sort(steps.begin(), steps.end());
    return steps;
}

std::string PriceStepsText(const std::vector<double>& steps) {
    std::string text;
    for (double step : steps) {
        if (!text.empty())
            text += ' ';
        text += NumberText(step, 1);
    }
    return text;
}

std::string BodyConditionNote() {
    return Tr("DeliveryList", "kjenn på holdet");
}

DeliveryWords::DeliveryWords()
    : below(Tr("DeliveryList", "under %1")),
      ownGainCapped(Tr("DeliveryList", "egen tilvekst utenfor 0–500 g/dag, kappet")),
      peersGain(Tr("DeliveryList", "tilvekst etter snittet for lammene")),
      weighAgain(Fill(Tr("DeliveryList", "sist veid for over %1 dager siden"),
                      ForecastNorms.mostDaysAhead)),
      bodyCondition(BodyConditionNote()) {
    for (ReadyGroup group : AllReadyGroups)
        groups[static_cast<std::size_t>(group)] = ReadyGroupName(group);
}

std::vector<std::string> DeliveryColumns() {
    std::vector<std::string> columns = DeliveryTextColumns();
    for (std::string& column : columns)
        column = Tr("DeliveryList", column.c_str());
    return columns;
}

std::vector<std::string> DeliveryCells(const DeliveryLamb& lamb, const ForecastChoices& choices,
                                       const DeliveryWords& words) {
    const LambOutlook& outlook = lamb.outlook;
    const auto kilograms = [](const std::optional<WeightRange>& range, double WeightRange::*part) {
        return range ? NumberText(*range.*part, 1) : std::string();
    };
    // The register's letters for the sexes.
    return {Win1252ToUtf8(lamb.tag),
            lamb.sex == LambSex::Ewe ? "T" : "V",
            outlook.last ? DayText(outlook.last->day) : "",
            outlook.last ? NumberText(outlook.last->kilograms, 1) : "",
            outlook.gain ? NumberText(outlook.gain->gramsPerDay, 0) : "",
            kilograms(outlook.live, &WeightRange::low),
            kilograms(outlook.live, &WeightRange::forecast),
            kilograms(outlook.live, &WeightRange::high),
            kilograms(outlook.carcass, &WeightRange::forecast),
            outlook.carcass ? StepText(outlook.priceSteps, choices.priceSteps, words) : "",
            words.groups[static_cast<std::size_t>(outlook.group)],
            NoteOf(outlook, words)};
}

std::string DeliveryText(const DeliveryList& list, const ForecastChoices& choices) {
    const DeliveryWords words;
    std::vector<std::vector<std::string>> rows;
    rows.reserve(list.lambs.size());
    for (const DeliveryLamb& lamb : list.lambs)
        rows.push_back(DeliveryCells(lamb, choices, words));
    return SemicolonText(DeliveryTextColumns(), rows);
}

std::string DeliveryCountsText(const DeliveryList& list) {
    std::vector<std::vector<std::string>> rows;
    for (ReadyGroup group : AllReadyGroups)
        rows.push_back(
            {ReadyGroupName(group), std::to_string(list.counts[static_cast<std::size_t>(group)])});
    return SemicolonText({"Gruppe", "Antall"}, rows);
}

} // namespace flokk
