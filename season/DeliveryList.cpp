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
#include <cstdio>
#include <map>
#include <ostream>
#include <span>

namespace flokk {

namespace {

// The lambs as the list reads them, kept one object a lamb or in a flat flock.
struct LambsOfVector {
    const std::vector<SeasonLamb>& lambs;
    std::size_t size() const { return lambs.size(); }
    std::span<const LambWeighing> weighings(std::size_t i) const { return lambs[i].weighings; }
    LambSex sex(std::size_t i) const { return lambs[i].sex; }
    bool kept(std::size_t i) const { return lambs[i].kept; }
};
struct LambsOfFlock {
    const SeasonFlock& flock;
    std::size_t size() const { return flock.size(); }
    std::span<const StoredWeighing> weighings(std::size_t i) const { return flock.weighings(i); }
    LambSex sex(std::size_t i) const { return flock.sex(i); }
    bool kept(std::size_t i) const { return flock.kept(i); }
};

const LambWeighing& AsWeighing(const LambWeighing& weighing) {
    return weighing;
}
LambWeighing AsWeighing(const StoredWeighing& weighing) {
    return weighing.weighing();
}

// The weighings up to the day: a forecast knows what was known then. The lamb's weighings go by
// day.
template <typename Weighing>
std::span<const Weighing> KnownOn(std::span<const Weighing> weighings, std::int64_t day) {
    const auto end =
        std::upper_bound(weighings.begin(), weighings.end(), day,
                         [](std::int64_t d, const Weighing& weighing) { return d < weighing.day; });
    return weighings.first(static_cast<std::size_t>(end - weighings.begin()));
}

template <typename Weighing>
std::vector<LambWeighing> Known(std::span<const Weighing> weighings, std::int64_t day) {
    std::vector<LambWeighing> known;
    for (const Weighing& weighing : KnownOn(weighings, day))
        known.push_back(AsWeighing(weighing));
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

// For each lamb, the last day a weighing read it when a later weighing read at least a quarter of
// the lambs read in the days up to it (and more than one), but not this one: gone to slaughter,
// dead or still out. A delivery may take half the flock at once; a weighing of a few picked
// lambs says nothing of the others.
template <typename Lambs>
std::vector<std::optional<std::int64_t>> NotSeenSince(const Lambs& lambs, std::int64_t day) {
    std::vector<std::optional<std::int64_t>> since(lambs.size());
    std::map<std::int64_t, std::vector<std::size_t>> byLastDay;
    for (std::size_t i = 0; i < lambs.size(); ++i)
        if (const auto known = KnownOn(lambs.weighings(i), day); !known.empty())
            byLastDay[known.back().day].push_back(i);
    const auto before = [](const auto& weighing, std::int64_t d) { return weighing.day < d; };
    for (const auto& [last, lastHere] : byLastDay) {
        std::size_t around = 0;
        std::map<std::int64_t, std::size_t> laterReads;
        for (std::size_t i = 0; i < lambs.size(); ++i) {
            const auto days = KnownOn(lambs.weighings(i), day);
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
template <typename Lambs> class Reckoning {
  public:
    Reckoning(const Lambs& lambs, const ForecastChoices& choices)
        : m_lambs(lambs), m_choices(choices), m_notSeen(NotSeenSince(lambs, choices.day)) {
        WeighingSpreadTally spread;
        forEachGain([&spread](std::size_t, const AutumnWeighings&, const OwnGain& own) {
            spread.add(own);
        });
        const double weighingSpread = spread.result();
        // What a healthy lamb of the flock gains now, by whether gathered and by sex: the
        // losing ones are no measure, nor those gone (the heaviest, sent to slaughter) or
        // weighed long ago.
        std::array<std::array<PeerGainsTally, 2>, 2> bySex; // [gathered][sex]
        std::array<PeerGainsTally, 2> eitherSex;
        forEachGain([&](std::size_t lamb, const AutumnWeighings& autumn, const OwnGain& own) {
            const auto fall = OwnGainOf(autumn.sinceGathering);
            const bool gone = m_notSeen[lamb].has_value();
            if ((fall && IsLosing(autumn.sinceGathering, *fall, weighingSpread)) || gone ||
                m_choices.day - autumn.trusted.back().day > ForecastNorms.mostDaysAhead)
                return;
            bySex[autumn.gathered][static_cast<std::size_t>(m_lambs.sex(lamb))].add(own,
                                                                                    weighingSpread);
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
        const LambSex sex = m_lambs.sex(i);
        return OutlookOf(Known(m_lambs.weighings(i), m_choices.day), sex,
                         {m_lambs.kept(i), m_notSeen[i]}, m_season[static_cast<std::size_t>(sex)],
                         m_choices);
    }
    // The same for both sexes: a property of the scale and the gut, not of the lamb.
    double weighingSpread() const { return m_season[0].weighingSpread; }

  private:
    // Each lamb with a gain of its own, but the kept ones: they are fed for another life.
    template <typename OnGain> void forEachGain(OnGain&& onGain) const {
        for (std::size_t lamb = 0; lamb < m_lambs.size(); ++lamb) {
            if (m_lambs.kept(lamb))
                continue;
            AutumnWeighings autumn =
                AutumnWeighingsOf(Known(m_lambs.weighings(lamb), m_choices.day));
            OnAftermathBasis(autumn, m_lambs.sex(lamb), m_choices);
            if (const auto own = OwnGainOf(autumn.trusted))
                onGain(lamb, autumn, *own);
        }
    }

    Lambs m_lambs;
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
    const Reckoning reckoning(LambsOfVector{lambs}, choices);
    DeliveryList list;
    list.weighingSpread = reckoning.weighingSpread();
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

namespace {

// Each lamb in the list's order with its outlook, reckoned twice rather than held.
template <typename Lambs, typename OnLamb>
DeliveryCounts ForEachListed(const Lambs& lambs, const ForecastChoices& choices, OnLamb&& onLamb) {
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
    for (const Place& place : places)
        onLamb(place.lamb, reckoning.outlookOf(place.lamb));
    return counts;
}

template <typename Lambs, typename RowOf>
DeliveryCounts WriteText(const Lambs& lambs, const ForecastChoices& choices, std::ostream& out,
                         RowOf&& rowOf) {
    const DeliveryWords words(WordsFor::Programs);
    out << SemicolonLine(DeliveryTextColumns());
    return ForEachListed(lambs, choices, [&](std::size_t lamb, LambOutlook outlook) {
        out << SemicolonLine(DeliveryCells(rowOf(lamb, std::move(outlook)), choices, words));
    });
}

} // namespace

DeliveryCounts WriteDeliveryText(const std::vector<SeasonLamb>& lambs,
                                 const ForecastChoices& choices, std::ostream& out) {
    return WriteText(LambsOfVector{lambs}, choices, out,
                     [&lambs](std::size_t i, LambOutlook outlook) {
                         const SeasonLamb& lamb = lambs[i];
                         return DeliveryLamb{lamb.number, lamb.tag, lamb.sex, std::move(outlook)};
                     });
}

DeliveryCounts WriteDeliveryText(const SeasonFlock& flock, const ForecastChoices& choices,
                                 std::ostream& out) {
    return WriteText(
        LambsOfFlock{flock}, choices, out, [&flock](std::size_t i, LambOutlook outlook) {
            return DeliveryLamb{std::string(flock.number(i)), std::string(flock.tag(i)),
                                flock.sex(i), std::move(outlook)};
        });
}

DeliveryCounts ForEachOutlookListed(
    const SeasonFlock& flock, const ForecastChoices& choices,
    const std::function<void(std::size_t lamb, const LambOutlook& outlook)>& onLamb) {
    return ForEachListed(
        LambsOfFlock{flock}, choices,
        [&onLamb](std::size_t lamb, const LambOutlook& outlook) { onLamb(lamb, outlook); });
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

namespace {

// The lambs kept one object a lamb, as built.
// The shortest line a weighing's record can stand on ("1;1;1/1/2011;" and its line end).
constexpr std::uintmax_t ShortestResultLine = 15;

struct LambsByObject {
    std::vector<SeasonLamb> lambs;

    void reserve(std::size_t count) { lambs.reserve(count); }
    void reserveWeighings(std::uintmax_t) {} // each lamb holds its own
    void addLamb(std::string_view number, std::string_view tag, LambSex sex, bool kept) {
        lambs.push_back({std::string(number), std::string(tag), sex, {}, kept});
    }
    std::size_t size() const { return lambs.size(); }
    std::string_view tag(std::size_t lamb) const { return lambs[lamb].tag; }
    void addWeighing(std::size_t lamb, const LambWeighing& weighing) {
        lambs[lamb].weighings.push_back(weighing);
    }
    void setKept(std::size_t lamb) { lambs[lamb].kept = true; }
    // A stick's date may be set wrong: the line goes by the days weighed. No room kept for more.
    void done() {
        for (SeasonLamb& lamb : lambs) {
            lamb.weighings.shrink_to_fit();
            std::stable_sort(
                lamb.weighings.begin(), lamb.weighings.end(),
                [](const LambWeighing& a, const LambWeighing& b) { return a.day < b.day; });
        }
    }
};

// Every lamb of the register with its weighings of the season into the store; whether the
// register was found.
template <typename Store>
bool ReadSeasonLambs(const ForecastRequest& request, std::vector<std::string>& unreadable,
                     Store& lambs) {
    const int year = request.farm.thisYear;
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
    const bool registerFound =
        ForEachRegisterAnimal(request.dataFolder / RegisterFileName, [&](const TsauO& sheep) {
            // One born after the season is not born yet then.
            if (!IsLamb(sheep.Sau.FodAr, year) || sheep.Sau.FodAr > year)
                return;
            const AnimalPlacement placement = PlaceAnimal(send, ports, sheep);
            if (placement.sent)
                lambs.addLamb(sheep.Nummer(), placement.tag, sheep.listedSex(), sheep.Liv() == 'J');
        });
    // The lambs by their tags, the first of a tag given twice first: a few bytes a lamb.
    std::vector<std::uint32_t> byTag(lambs.size());
    for (std::size_t i = 0; i < lambs.size(); ++i)
        byTag[i] = static_cast<std::uint32_t>(i);
    std::stable_sort(byTag.begin(), byTag.end(), [&lambs](std::uint32_t a, std::uint32_t b) {
        return lambs.tag(a) < lambs.tag(b);
    });
    const auto lambOf = [&lambs, &byTag](std::string_view tag) -> std::optional<std::size_t> {
        const auto found = std::lower_bound(
            byTag.begin(), byTag.end(), tag,
            [&lambs](std::uint32_t lamb, std::string_view t) { return lambs.tag(lamb) < t; });
        if (found != byTag.end() && lambs.tag(*found) == tag)
            return *found;
        return std::nullopt;
    };

    TagBirthYearsByYear adults(request.dataFolder / RegisterFileName, request.farm);
    AcceptedRecord accepted;
    // A weighing's records mostly share one date: it is read once.
    std::string lastDate;
    std::int64_t dateDay = 0;
    const std::int64_t lastDay = LastDeliveryDay(year);
    std::vector<ArchivedFetch> fetches = ArchivedFetches(request.dataFolder, year + 1);
    // The winter's weighings of the lambs too, but not the next spring's of the next lambs.
    std::erase_if(fetches, [&](const ArchivedFetch& fetch) {
        const bool winter = fetch.year == year + 1 && fetch.day <= lastDay &&
                            fetch.jobKind != JobKind::SpringWeighing;
        return (fetch.year != year && !winter) || !IsWeighing(fetch.jobKind);
    });
    // Room for as many weighings as the files could hold lines: room never written costs no
    // memory, while growing would hold the weighings twice for a moment.
    std::uintmax_t resultBytes = 0;
    for (const ArchivedFetch& fetch : fetches) {
        std::error_code unknown;
        const auto bytes = std::filesystem::file_size(
            FolderOf(request.dataFolder, fetch) / ResultFileName, unknown);
        if (!unknown)
            resultBytes += bytes;
    }
    lambs.reserveWeighings(resultBytes / ShortestResultLine);
    for (const ArchivedFetch& fetch : fetches) {
        const TagBirthYears& test = adults.of(fetch.year);
        lastDate.clear();
        const auto problem =
            ReadArchivedResults(request.dataFolder, fetch, [&](std::istream& results) {
                ForEachTextLine(results, [&](std::string_view line) {
                    const auto lamb = lambOf(line.substr(0, line.find(';'))); // the tag leads
                    if (!lamb || !ReadResultRecord(fetch.jobKind, line, test, accepted))
                        return;
                    if (lastDate.empty() || accepted.date != lastDate) {
                        lastDate.assign(accepted.date);
                        dateDay = StickDay(accepted.date).value_or(fetch.day);
                    }
                    lambs.addWeighing(
                        *lamb, {dateDay, static_cast<double>(accepted.weight), fetch.jobKind});
                    if (fetch.jobKind == JobKind::AutumnWeighing && KeptOnStick(line))
                        lambs.setKept(*lamb);
                });
            });
        if (problem)
            unreadable.push_back(*problem);
    }
    lambs.done();
    return registerFound;
}

} // namespace

std::vector<SeasonLamb> SeasonLambsOf(const ForecastRequest& request, bool& registerFound,
                                      std::vector<std::string>& unreadable) {
    LambsByObject lambs;
    registerFound = ReadSeasonLambs(request, unreadable, lambs);
    return std::move(lambs.lambs);
}

SeasonFlock SeasonFlockOf(const ForecastRequest& request, bool& registerFound,
                          std::vector<std::string>& unreadable) {
    SeasonFlock flock;
    registerFound = ReadSeasonLambs(request, unreadable, flock);
    return flock;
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
