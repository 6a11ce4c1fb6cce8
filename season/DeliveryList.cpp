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
#include <map>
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

std::string PriceText(const LambOutlook& outlook, const PriceTable& prices,
                      const DeliveryWords& words) {
    if (prices.groups.empty())
        return "";
    switch (outlook.price.place) {
    case PricePlace::Below:
        return Fill(words.below, NumberText(prices.groups.front().lowest, 1));
    case PricePlace::Inside:
        return PriceGroupText(prices.groups[outlook.price.group]);
    case PricePlace::TooHeavy:
        return Fill(words.over, NumberText(prices.groups.back().highest.value_or(0), 1));
    }
    return "";
}

std::string NoteOf(const LambOutlook& outlook, const DeliveryWords& words) {
    std::vector<std::string> parts;
    for (const DoubtfulWeighing& doubtful : outlook.doubtful)
        parts.push_back(Fill(words.doubtful, NumberText(doubtful.weighing.kilograms, 1),
                             DayText(doubtful.weighing.day)));
    if (outlook.gain && outlook.gain->capped)
        parts.push_back(words.ownGainCapped);
    if (outlook.gain && outlook.gain->source == GainSource::Peers)
        parts.push_back(words.peersGain);
    if (outlook.notSeenSince)
        parts.push_back(Fill(words.lastSeen, DayText(*outlook.notSeenSince)));
    if (outlook.group == ReadyGroup::WeighAgain)
        parts.push_back(words.weighAgain);
    if (outlook.group == ReadyGroup::Ready || outlook.group == ReadyGroup::Maybe ||
        outlook.group == ReadyGroup::TooHeavy)
        parts.push_back(words.bodyCondition);
    std::string note;
    for (const std::string& part : parts) {
        if (!note.empty())
            note += ", ";
        note += part;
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

// A weighing spread over a few days (the stick's date set anew, a lamb caught later) is one.
constexpr std::int64_t DaysOfOneWeighing = 6;

// For each lamb, the last day a weighing read it when a later weighing read at least half of the
// lambs read in the days up to it (and more than one), but not this one: gone to slaughter, dead or
// still out. A weighing of a few picked lambs says nothing of the others. reads: each lamb's days,
// sorted.
std::vector<std::optional<std::int64_t>>
NotSeenSince(const std::vector<std::vector<std::int64_t>>& reads) {
    std::vector<std::optional<std::int64_t>> since(reads.size());
    std::map<std::int64_t, std::vector<std::size_t>> byLastDay;
    for (std::size_t i = 0; i < reads.size(); ++i)
        if (!reads[i].empty())
            byLastDay[reads[i].back()].push_back(i);
    for (const auto& [last, lambs] : byLastDay) {
        std::size_t around = 0;
        std::map<std::int64_t, std::size_t> laterReads;
        for (const std::vector<std::int64_t>& days : reads) {
            const auto from = std::lower_bound(days.begin(), days.end(), last - DaysOfOneWeighing);
            if (from == days.end() || *from > last)
                continue;
            ++around;
            std::optional<std::int64_t> counted;
            for (auto day = std::upper_bound(from, days.end(), last); day != days.end(); ++day)
                if (*day != counted) {
                    ++laterReads[*day];
                    counted = *day;
                }
        }
        const bool flockWeighedSince =
            std::any_of(laterReads.begin(), laterReads.end(), [around](const auto& later) {
                return later.second >= 2 && 2 * later.second >= around;
            });
        if (flockWeighedSince)
            for (std::size_t lamb : lambs)
                since[lamb] = last;
    }
    return since;
}

// The keep mark the farmer set on the stick: the autumn weighing's sixth field (EID, VEKT,
// DATOV, KJONN, IND, LIV).
bool KeptOnStick(std::string_view line) {
    for (int field = 0; field < 5; ++field) {
        const std::size_t semicolon = line.find(';');
        if (semicolon == std::string_view::npos)
            return false;
        line.remove_prefix(semicolon + 1);
    }
    const std::size_t semicolon = line.find(';');
    return semicolon != std::string_view::npos && line.substr(0, semicolon) == "J";
}

} // namespace

DeliveryList DeliveryListOf(const std::vector<SeasonLamb>& lambs, const ForecastChoices& choices) {
    std::vector<std::vector<LambWeighing>> known;
    std::vector<std::vector<std::int64_t>> reads;
    known.reserve(lambs.size());
    reads.reserve(lambs.size());
    struct Measured {
        OwnGain gain;
        std::size_t lamb;
        AutumnWeighings autumn;
    };
    std::vector<Measured> measured;
    std::vector<OwnGain> allGains;
    for (const SeasonLamb& lamb : lambs) {
        known.push_back(UpTo(lamb.weighings, choices.day));
        std::vector<std::int64_t>& days = reads.emplace_back();
        days.reserve(known.back().size());
        for (const LambWeighing& weighing : known.back())
            days.push_back(weighing.day);
        if (lamb.kept)
            continue; // kept lambs are fed for another life
        AutumnWeighings autumn = AutumnWeighingsOf(known.back());
        if (const auto own = OwnGainOf(autumn.trusted)) {
            allGains.push_back(*own);
            measured.push_back({*own, known.size() - 1, std::move(autumn)});
        }
    }
    const double spread = WeighingSpreadOf(allGains);
    // What a healthy lamb gains, by whether gathered and by sex: the losing ones are no measure.
    std::array<std::array<std::vector<OwnGain>, 2>, 2> ownGains;
    std::array<std::vector<OwnGain>, 2> eitherSex;
    for (const Measured& m : measured) {
        if (IsLosing(m.autumn.trusted, m.gain, spread))
            continue;
        ownGains[m.autumn.gathered][static_cast<std::size_t>(lambs[m.lamb].sex)].push_back(m.gain);
        eitherSex[m.autumn.gathered].push_back(m.gain);
    }
    std::array<SeasonFigures, 2> season;
    for (std::size_t sex = 0; sex < season.size(); ++sex) {
        season[sex].weighingSpread = spread;
        for (std::size_t gathered = 0; gathered < 2; ++gathered) {
            const std::vector<OwnGain>& gains =
                ownGains[gathered][sex].empty() ? eitherSex[gathered] : ownGains[gathered][sex];
            if (!gains.empty())
                (gathered ? season[sex].gathered : season[sex].notGathered) =
                    PeerGainsOf(gains, spread);
        }
    }
    const std::vector<std::optional<std::int64_t>> notSeen = NotSeenSince(reads);

    DeliveryList list;
    list.weighingSpread = spread;
    list.lambs.reserve(lambs.size());
    for (std::size_t i = 0; i < lambs.size(); ++i) {
        const SeasonLamb& lamb = lambs[i];
        DeliveryLamb row{lamb.number, lamb.tag, lamb.sex,
                         OutlookOf(known[i], lamb.sex, {lamb.kept, notSeen[i]},
                                   season[static_cast<std::size_t>(lamb.sex)], choices)};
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

std::int64_t FirstDeliveryDay(int season) {
    return static_cast<std::int64_t>(DateToValue(season, 1, 1));
}

std::int64_t LastDeliveryDay(int season) {
    return static_cast<std::int64_t>(DateToValue(season + 1, 6, 30));
}

int DeliverySeasonOf(std::int64_t day) {
    const CalendarDateTime date = ValueToDateTime(static_cast<DateValue>(day));
    return date.month <= 6 ? date.year - 1 : date.year;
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
                                 {},
                                 sheep.Liv() == 'J'});
        });
    std::unordered_map<std::string_view, SeasonLamb*> byTag; // the lambs are not moved again
    for (SeasonLamb& lamb : lambs)
        byTag.emplace(lamb.tag, &lamb);

    AdultTestsByYear adults(request.dataFolder / RegisterFileName, request.farm.dyhold,
                            request.farm.prodNr8);
    AcceptedRecord accepted;
    // A weighing's records mostly share one date: it is read once.
    std::string lastDate;
    std::int64_t dateDay = 0;
    const std::int64_t lastDay = LastDeliveryDay(year);
    for (const ArchivedFetch& fetch : ArchivedFetches(request.dataFolder, year + 1)) {
        // The winter's weighings of the lambs too, but not the next spring's of the next lambs.
        const bool winter = fetch.year == year + 1 && fetch.day <= lastDay &&
                            fetch.jobKind != JobKind::SpringWeighing;
        if ((fetch.year != year && !winter) || !IsWeighing(fetch.jobKind))
            continue;
        const AdultTest& test = adults.of(fetch.year);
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
                        dateDay = StickDay(accepted.date).value_or(fetch.day);
                    }
                    lamb->second->weighings.push_back(
                        {dateDay, static_cast<double>(accepted.weight), fetch.jobKind});
                    if (fetch.jobKind == JobKind::AutumnWeighing && KeptOnStick(line))
                        lamb->second->kept = true;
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

std::string BodyConditionNote() {
    return Tr("DeliveryList", "kjenn på holdet");
}

namespace {

constexpr const char* Below = FLOKK_TEXT("DeliveryList", "under %1");
constexpr const char* Over = FLOKK_TEXT("DeliveryList", "over %1");
constexpr const char* OwnGainCapped =
    FLOKK_TEXT("DeliveryList", "egen tilvekst over %1 g/dag, kappet");
constexpr const char* PeersGain = FLOKK_TEXT("DeliveryList", "tilvekst etter snittet for lammene");
constexpr const char* WeighAgain = FLOKK_TEXT("DeliveryList", "sist veid for over %1 dager siden");
constexpr const char* BodyCondition = FLOKK_TEXT("DeliveryList", "kjenn på holdet");
constexpr const char* Doubtful = FLOKK_TEXT("DeliveryList", "tvilsom vekt %1 kg %2 ikke brukt");
constexpr const char* LastSeen = FLOKK_TEXT("DeliveryList", "sist sett %1");

} // namespace

DeliveryWords::DeliveryWords(WordsFor reader) {
    const auto word = [reader](const char* bokmal) {
        return reader == WordsFor::Farmer ? Tr("DeliveryList", bokmal) : std::string(bokmal);
    };
    below = word(Below);
    over = word(Over);
    ownGainCapped = Fill(word(OwnGainCapped), NumberText(ForecastNorms.mostGramsPerDay, 0));
    peersGain = word(PeersGain);
    weighAgain = Fill(word(WeighAgain), ForecastNorms.mostDaysAhead);
    bodyCondition = word(BodyCondition);
    doubtful = word(Doubtful);
    lastSeen = word(LastSeen);
    for (ReadyGroup group : AllReadyGroups)
        groups[static_cast<std::size_t>(group)] =
            reader == WordsFor::Farmer ? ReadyGroupName(group) : ReadyGroupWord(group);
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
            outlook.carcass ? PriceText(outlook, choices.prices, words) : "",
            words.groups[static_cast<std::size_t>(outlook.group)],
            NoteOf(outlook, words)};
}

std::string DeliveryText(const DeliveryList& list, const ForecastChoices& choices) {
    const DeliveryWords words(WordsFor::Programs);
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
            {ReadyGroupWord(group), std::to_string(list.counts[static_cast<std::size_t>(group)])});
    return SemicolonText({"Gruppe", "Antall"}, rows);
}

} // namespace flokk
