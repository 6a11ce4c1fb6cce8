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
#include <ostream>
#include <span>

namespace flokk {

namespace {

// The weighings up to the day: a forecast knows what was known then. The lamb's weighings go by
// day.
std::span<const LambWeighing> KnownOn(const SeasonLamb& lamb, std::int64_t day) {
    const auto end = std::upper_bound(
        lamb.weighings.begin(), lamb.weighings.end(), day,
        [](std::int64_t d, const LambWeighing& weighing) { return d < weighing.day; });
    return {lamb.weighings.data(), static_cast<std::size_t>(end - lamb.weighings.begin())};
}

std::vector<LambWeighing> Known(const SeasonLamb& lamb, std::int64_t day) {
    const std::span<const LambWeighing> known = KnownOn(lamb, day);
    return {known.begin(), known.end()};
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

// For each lamb, the last day a weighing read it when a later weighing read at least a quarter of
// the lambs read in the days up to it (and more than one), but not this one: gone to slaughter,
// dead or still out. A delivery may take half the flock at once; a weighing of a few picked
// lambs says nothing of the others.
std::vector<std::optional<std::int64_t>> NotSeenSince(const std::vector<SeasonLamb>& lambs,
                                                      std::int64_t day) {
    std::vector<std::optional<std::int64_t>> since(lambs.size());
    std::map<std::int64_t, std::vector<std::size_t>> byLastDay;
    for (std::size_t i = 0; i < lambs.size(); ++i)
        if (const auto known = KnownOn(lambs[i], day); !known.empty())
            byLastDay[known.back().day].push_back(i);
    const auto before = [](const LambWeighing& weighing, std::int64_t d) {
        return weighing.day < d;
    };
    for (const auto& [last, lastHere] : byLastDay) {
        std::size_t around = 0;
        std::map<std::int64_t, std::size_t> laterReads;
        for (const SeasonLamb& lamb : lambs) {
            const std::span<const LambWeighing> days = KnownOn(lamb, day);
            const auto from =
                std::lower_bound(days.begin(), days.end(), last - DaysOfOneWeighing, before);
            if (from == days.end() || from->day > last)
                continue;
            ++around;
            std::optional<std::int64_t> counted;
            for (auto later = std::lower_bound(from, days.end(), last + 1, before);
                 later != days.end(); ++later)
                if (later->day != counted) {
                    ++laterReads[later->day];
                    counted = later->day;
                }
        }
        const bool flockWeighedSince =
            std::any_of(laterReads.begin(), laterReads.end(), [around](const auto& later) {
                return later.second >= 2 && 4 * later.second >= around;
            });
        if (flockWeighedSince)
            for (std::size_t lamb : lastHere)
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

namespace {

// What the list reckons each lamb by: the season's figures by sex, from the lambs' own gains, and
// the lambs not seen lately. Read lamb by lamb, nothing held per lamb but the last.
class Reckoning {
  public:
    Reckoning(const std::vector<SeasonLamb>& lambs, const ForecastChoices& choices)
        : m_lambs(lambs), m_choices(choices), m_notSeen(NotSeenSince(lambs, choices.day)) {
        WeighingSpreadTally spread;
        forEachGain([&spread](const SeasonLamb&, const AutumnWeighings&, const OwnGain& own) {
            spread.add(own);
        });
        const double weighingSpread = spread.result();
        // What a healthy lamb of the flock gains now, by whether gathered and by sex: the
        // losing ones are no measure, nor those gone (the heaviest, sent to slaughter) or
        // weighed long ago.
        std::array<std::array<PeerGainsTally, 2>, 2> bySex; // [gathered][sex]
        std::array<PeerGainsTally, 2> eitherSex;
        forEachGain([&](const SeasonLamb& lamb, const AutumnWeighings& autumn, const OwnGain& own) {
            const auto fall = OwnGainOf(autumn.sinceGathering);
            const bool gone =
                m_notSeen[static_cast<std::size_t>(&lamb - m_lambs.data())].has_value();
            if ((fall && IsLosing(autumn.sinceGathering, *fall, weighingSpread)) || gone ||
                m_choices.day - autumn.trusted.back().day > ForecastNorms.mostDaysAhead)
                return;
            bySex[autumn.gathered][static_cast<std::size_t>(lamb.sex)].add(own, weighingSpread);
            eitherSex[autumn.gathered].add(own, weighingSpread);
        });
        for (std::size_t sex = 0; sex < m_season.size(); ++sex) {
            m_season[sex].weighingSpread = weighingSpread;
            for (std::size_t gathered = 0; gathered < 2; ++gathered) {
                const PeerGainsTally& tally =
                    bySex[gathered][sex].empty() ? eitherSex[gathered] : bySex[gathered][sex];
                if (!tally.empty())
                    (gathered ? m_season[sex].gathered : m_season[sex].notGathered) =
                        tally.result();
            }
        }
    }

    LambOutlook outlookOf(std::size_t i) const {
        const SeasonLamb& lamb = m_lambs[i];
        return OutlookOf(Known(lamb, m_choices.day), lamb.sex, {lamb.kept, m_notSeen[i]},
                         m_season[static_cast<std::size_t>(lamb.sex)], m_choices);
    }

  private:
    // Each lamb with a gain of its own, but the kept ones: they are fed for another life.
    template <typename OnGain> void forEachGain(OnGain&& onGain) const {
        for (const SeasonLamb& lamb : m_lambs) {
            if (lamb.kept)
                continue;
            AutumnWeighings autumn = AutumnWeighingsOf(Known(lamb, m_choices.day));
            OnAftermathBasis(autumn, lamb.sex, m_choices);
            if (const auto own = OwnGainOf(autumn.trusted))
                onGain(lamb, autumn, *own);
        }
    }

    const std::vector<SeasonLamb>& m_lambs;
    const ForecastChoices& m_choices;
    std::vector<std::optional<std::int64_t>> m_notSeen;
    std::array<SeasonFigures, 2> m_season;
};

// By group as AllReadyGroups orders them, then the heaviest forecast first.
bool ListedBefore(ReadyGroup aGroup, double aForecast, ReadyGroup bGroup, double bForecast) {
    if (aGroup != bGroup)
        return aGroup < bGroup;
    return aForecast > bForecast;
}

double ForecastOf(const LambOutlook& outlook) {
    return outlook.live ? outlook.live->forecast : 0;
}

} // namespace

DeliveryList DeliveryListOf(const std::vector<SeasonLamb>& lambs, const ForecastChoices& choices) {
    const Reckoning reckoning(lambs, choices);
    DeliveryList list;
    list.lambs.reserve(lambs.size());
    for (std::size_t i = 0; i < lambs.size(); ++i) {
        const SeasonLamb& lamb = lambs[i];
        DeliveryLamb row{lamb.number, lamb.tag, lamb.sex, reckoning.outlookOf(i)};
        ++list.counts[static_cast<std::size_t>(row.outlook.group)];
        list.lambs.push_back(std::move(row));
    }
    std::stable_sort(list.lambs.begin(), list.lambs.end(),
                     [](const DeliveryLamb& a, const DeliveryLamb& b) {
                         return ListedBefore(a.outlook.group, ForecastOf(a.outlook),
                                             b.outlook.group, ForecastOf(b.outlook));
                     });
    return list;
}

DeliveryCounts WriteDeliveryText(const std::vector<SeasonLamb>& lambs,
                                 const ForecastChoices& choices, std::ostream& out) {
    const Reckoning reckoning(lambs, choices);
    struct Place {
        double forecast;
        std::uint32_t lamb;
        ReadyGroup group;
    };
    std::vector<Place> places;
    places.reserve(lambs.size());
    DeliveryCounts counts{};
    for (std::size_t i = 0; i < lambs.size(); ++i) {
        const LambOutlook outlook = reckoning.outlookOf(i);
        ++counts[static_cast<std::size_t>(outlook.group)];
        places.push_back({ForecastOf(outlook), static_cast<std::uint32_t>(i), outlook.group});
    }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return ListedBefore(a.group, a.forecast, b.group, b.forecast);
    });
    const DeliveryWords words(WordsFor::Programs);
    out << SemicolonLine(DeliveryTextColumns());
    for (const Place& place : places) {
        const SeasonLamb& lamb = lambs[place.lamb];
        out << SemicolonLine(DeliveryCells(
            {lamb.number, lamb.tag, lamb.sex, reckoning.outlookOf(place.lamb)}, choices, words));
    }
    return counts;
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
    // Room for every animal of the register at once: growing would hold the list twice.
    std::error_code sizeUnknown;
    const auto registerBytes =
        std::filesystem::file_size(request.dataFolder / RegisterFileName, sizeUnknown);
    if (!sizeUnknown)
        lambs.reserve(
            std::min<std::uintmax_t>(registerBytes / TsauRecordSize, LargestRegisterAnimals));
    registerFound =
        ForEachRegisterAnimal(request.dataFolder / RegisterFileName, [&](const TsauO& sheep) {
            // One born after the season is not born yet then.
            if (!IsLamb(sheep.Sau.FodAr, year) || sheep.Sau.FodAr > year)
                return;
            const AnimalPlacement placement = PlaceAnimal(send, ports, sheep);
            if (placement.sent)
                lambs.push_back(
                    {sheep.Nummer(), placement.tag, sheep.listedSex(), {}, sheep.Liv() == 'J'});
        });
    // The lambs by their tags, the first of a tag given twice first: a few bytes a lamb.
    std::vector<std::uint32_t> byTag(lambs.size());
    for (std::size_t i = 0; i < lambs.size(); ++i)
        byTag[i] = static_cast<std::uint32_t>(i);
    std::stable_sort(byTag.begin(), byTag.end(), [&lambs](std::uint32_t a, std::uint32_t b) {
        return lambs[a].tag < lambs[b].tag;
    });
    const auto lambOf = [&lambs, &byTag](std::string_view tag) -> SeasonLamb* {
        const auto found = std::lower_bound(
            byTag.begin(), byTag.end(), tag,
            [&lambs](std::uint32_t lamb, std::string_view t) { return lambs[lamb].tag < t; });
        return found != byTag.end() && lambs[*found].tag == tag ? &lambs[*found] : nullptr;
    };

    TagBirthYearsByYear adults(request.dataFolder / RegisterFileName, request.farm);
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
        const TagBirthYears& test = adults.of(fetch.year);
        lastDate.clear();
        const auto problem =
            ReadArchivedResults(request.dataFolder, fetch, [&](std::istream& results) {
                ForEachTextLine(results, [&](std::string_view line) {
                    SeasonLamb* const lamb =
                        lambOf(line.substr(0, line.find(';'))); // the tag leads
                    if (!lamb || !ReadResultRecord(fetch.jobKind, line, test, accepted))
                        return;
                    if (lastDate.empty() || accepted.date != lastDate) {
                        lastDate.assign(accepted.date);
                        dateDay = StickDay(accepted.date).value_or(fetch.day);
                    }
                    lamb->weighings.push_back(
                        {dateDay, static_cast<double>(accepted.weight), fetch.jobKind});
                    if (fetch.jobKind == JobKind::AutumnWeighing && KeptOnStick(line))
                        lamb->kept = true;
                });
            });
        if (problem)
            unreadable.push_back(*problem);
    }
    // A stick's date may be set wrong: the line goes by the days weighed. No room kept for more.
    for (SeasonLamb& lamb : lambs) {
        lamb.weighings.shrink_to_fit();
        std::stable_sort(
            lamb.weighings.begin(), lamb.weighings.end(),
            [](const LambWeighing& a, const LambWeighing& b) { return a.day < b.day; });
    }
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
            std::string(1, SexLetter(lamb.sex)),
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

std::string DeliveryCountsText(const DeliveryCounts& counts) {
    std::vector<std::vector<std::string>> rows;
    for (ReadyGroup group : AllReadyGroups)
        rows.push_back(
            {ReadyGroupWord(group), std::to_string(counts[static_cast<std::size_t>(group)])});
    return SemicolonText({"Gruppe", "Antall"}, rows);
}

std::string DeliveryCountsText(const DeliveryList& list) {
    return DeliveryCountsText(list.counts);
}

} // namespace flokk
