/*
 * Reckons what lambs are expected to bring in kroner if delivered now or in one of the following
 * weeks, and when a lamb reaches its target weight, then turns the figures into notes, table cells
 * and semicolon text. The reckoning joins a finished DeliveryList with the SeasonLamb records it
 * was made from by number and tag, since the list holds the outlook and the records hold the
 * weighings. DeliveryPay carries the rows per lamb and the tallies on to the text functions, which
 * only format them. Cells come in translated words for the farmer or in fixed words for programs.
 */
#include "season/DeliveryPay.h"

#include "season/Season.h"

#include "results/ReportNumbers.h"

#include "common/DateText.h"
#include "common/DateValue.h"
#include "common/TextCodec.h"
#include "common/Translate.h"

#include <cmath>
#include <map>
#include <unordered_map>

namespace flokk {

namespace {

// Weighings after the given day are dropped, so a delivery day in the past is reckoned without
// what was learned later. The day itself counts, and the order, oldest first, is kept.
std::vector<LambWeighing> KnownOn(const std::vector<LambWeighing>& weighings, std::int64_t day) {
    std::vector<LambWeighing> known;
    for (const LambWeighing& weighing : weighings)
        if (weighing.day <= day)
            known.push_back(weighing);
    return known;
}

// Both readers get dates through here, so a change of format also changes the text that programs
// read.
std::string DayText(std::int64_t day) {
    return ShownDate(ValueToDateTime(static_cast<DateValue>(day)));
}

// The line break keeps the two parts apart: number 12 with tag 3 and number 1 with tag 23 would
// otherwise give the same key.
std::string Key(const std::string& number, const std::string& tag) {
    return number + '\n' + tag;
}

// The chance that a normal value lies below x.
double Below(double x, double mean, double deviation) {
    return 0.5 * std::erfc((mean - x) / (deviation * std::sqrt(2.0)));
}

// Monday of the day's week, for counting weeks across a new year.
std::int64_t MondayOf(std::int64_t day) {
    // Day 0, 30.12.1899, was a Saturday.
    return day - (day + 5) % 7;
}

// One constant serves both readers: Tr takes it for the farmer, and programs get it as it stands.
// The assertion below stops the build if the horizon changes while the words still say six weeks.
constexpr const char* BeyondWords = FLOKK_TEXT("DeliveryPay", "over 6 uker");
static_assert(ReachHorizonDays == 6 * 7);

} // namespace

// Lambs of the other groups get no row and enter no tally. A group added to ReadyGroup stays out
// until it is listed here.
bool IsOffered(ReadyGroup group) {
    switch (group) {
    case ReadyGroup::TooHeavy:
    case ReadyGroup::Ready:
    case ReadyGroup::Maybe:
    case ReadyGroup::NotReady:
    case ReadyGroup::Losing:
        return true;
    default:
        return false;
    }
}

// Weighs the settlement at each tenth of a kilogram by its chance under a normal curve round the
// forecast. Pay can jump at the edge of a weight group, so the settlement at the forecast weight
// alone may be far from the mean. With a forecast of 18.0 and a deviation of 1.0 the steps run
// from 14.0 to 22.0, and the step 18.0 stands for 17.95 to 18.05, a chance of about 0.04.
double ExpectedSettlement(const WeightRange& carcass, int week, const PayTable& table) {
    const double deviation = (carcass.high - carcass.forecast) / ForecastNorms.rangeDeviations;
    // Below divides by the deviation, so a range with next to no width is settled at the forecast
    // itself. The negated test also catches a deviation that is not a number.
    if (!(deviation > 0.005))
        return SettlementOf(carcass.forecast, week, table);
    // Four deviations either way hold all but a hundred-thousandth of the chance.
    const long first = std::lround((carcass.forecast - 4 * deviation) * 10);
    const long last = std::lround((carcass.forecast + 4 * deviation) * 10);
    double sum = 0, chances = 0;
    const long from = std::max(first, 0L);
    // Each tenth's upper edge is the next one's lower edge: the chance below it is reckoned once.
    double below = Below(static_cast<double>(from) / 10 - 0.05, carcass.forecast, deviation);
    for (long tenths = from; tenths <= last; ++tenths) {
        const double kilograms = static_cast<double>(tenths) / 10;
        const double belowNext = Below(kilograms + 0.05, carcass.forecast, deviation);
        const double chance = belowNext - below;
        below = belowNext;
        sum += chance * SettlementOf(kilograms, week, table);
        chances += chance;
    }
    // Dividing by the chances summed makes up for the tails left out and for weights cut off below
    // zero. If the whole span lies below zero the loop never runs, and the forecast is settled
    // directly.
    return chances > 0 ? sum / chances : SettlementOf(carcass.forecast, week, table);
}

DeliveryPay DeliveryPayOf(const std::vector<SeasonLamb>& lambs, const DeliveryList& list,
                          const ForecastChoices& choices, const PayTable& table) {
    DeliveryPay pay;
    // Week 0 is the delivery day itself and the others follow at seven days' distance, so the same
    // weekday is compared throughout.
    for (std::size_t k = 0; k < PayWeeks; ++k) {
        pay.days[k] = choices.day + 7 * static_cast<std::int64_t>(k);
        pay.weeks[k] = WeekOf(pay.days[k]);
    }
    // The map points into lambs, which must stay unchanged while it is used. If two records share
    // a key, emplace keeps the first.
    std::unordered_map<std::string, const SeasonLamb*> byKey;
    byKey.reserve(lambs.size());
    for (const SeasonLamb& lamb : lambs)
        byKey.emplace(Key(lamb.number, lamb.tag), &lamb);

    std::map<std::int64_t, ReadyInWeek> ready; // by weeks after the delivery week
    for (const DeliveryLamb& row : list.lambs) {
        const LambOutlook& outlook = row.outlook;
        // The gain and the last weighing are dereferenced below, so a lamb without either is
        // passed over. The pay can therefore hold fewer lambs than the list.
        if (!IsOffered(outlook.group) || !outlook.gain || !outlook.last)
            continue;
        const auto found = byKey.find(Key(row.number, row.tag));
        if (found == byKey.end())
            continue;
        AutumnWeighings autumn = AutumnWeighingsOf(KnownOn(found->second->weighings, choices.day));
        if (autumn.trusted.empty())
            continue;
        // Must come before the first call of rangesOn, which reads autumn by reference.
        OnAftermathBasis(autumn, row.sex, choices);
        // Forecasts reach only so far from the lamb's last weighing, not from the delivery day: a
        // lamb weighed long ago runs out of weeks sooner.
        const std::int64_t lastDay = outlook.last->day + ForecastNorms.mostDaysAhead;
        const auto rangesOn = [&](std::int64_t day) {
            return RangesOn(autumn, row.sex, *outlook.gain, day, choices, list.weighingSpread);
        };

        LambPay lamb{row.number, row.tag, row.sex, outlook.group, {}, {}, {}};
        for (std::size_t k = 0; k < PayWeeks; ++k) {
            // The days only rise, so no later week can be within reach either. The remaining
            // entries of kroner stay empty and do not enter the totals, so a week's total may be
            // lower merely because fewer lambs are reckoned in it.
            if (pay.days[k] > lastDay)
                break;
            const double kroner =
                ExpectedSettlement(rangesOn(pay.days[k]).carcass, pay.weeks[k], table);
            lamb.kroner[k] = kroner;
            pay.totals[k] += kroner;
            ++pay.reckoned[k];
            // A later week must beat the best so far by more than half an øre, so equal pay keeps
            // the earliest week: 900.00 now against 900.004 next week stays at now. bestWeek is an
            // index into the weeks, not a calendar week.
            if (!lamb.bestWeek || kroner > *lamb.kroner[*lamb.bestWeek] + 0.005)
                lamb.bestWeek = k;
        }
        if (lamb.bestWeek)
            ++pay.bestIn[*lamb.bestWeek];

        const double target = choices.targets.of(row.sex);
        lamb.reach.kind = TargetReach::Kind::Beyond;
        // Beyond stands unless the loop finds a day or runs out of forecast first. Both ends are
        // included, so a lamb can be ready on the delivery day and on the last day of the horizon.
        for (std::int64_t day = choices.day; day <= choices.day + ReachHorizonDays; ++day) {
            if (day > lastDay) {
                lamb.reach.kind = TargetReach::Kind::Unknown;
                break;
            }
            const auto [live, carcass] = rangesOn(day);
            // The low end of the range must reach the target, not the forecast: with a target of
            // 20 kg, a forecast of 21 with a low end of 19.5 is not there yet.
            if ((choices.targets.kind == TargetKind::Live ? live.low : carcass.low) >= target) {
                lamb.reach = {TargetReach::Kind::OnDay, day};
                break;
            }
        }
        switch (lamb.reach.kind) {
        case TargetReach::Kind::OnDay: {
            // Keyed by Mondays apart, so the map keeps the weeks in order over a new year, when
            // week numbers start again. From a Wednesday to the Monday after is five days, yet
            // gives key 1.
            ReadyInWeek& week = ready[(MondayOf(lamb.reach.day) - MondayOf(choices.day)) / 7];
            week.week = WeekOf(lamb.reach.day);
            ++week.lambs;
            break;
        }
        case TargetReach::Kind::Beyond:
            ++pay.readyBeyond;
            break;
        case TargetReach::Kind::Unknown:
            ++pay.readyUnknown;
            break;
        }
        pay.lambs.push_back(std::move(lamb));
    }
    for (const auto& [after, week] : ready)
        pay.readyByWeek.push_back(week);
    return pay;
}

// The lambs are read once, and list and pay are both reckoned from them. What the reading found
// out is put on the list afterwards, because the list made from lambs alone knows neither the
// register nor the fetches.
DeliveryListAndPay DeliveryPayOf(const ForecastRequest& request, const PayTable& table) {
    DeliveryListAndPay made;
    std::vector<std::string> unreadable;
    bool registerFound = false;
    const std::vector<SeasonLamb> lambs = SeasonLambsOf(request, registerFound, unreadable);
    made.list = DeliveryListOf(lambs, request.choices);
    made.list.registerFound = registerFound;
    made.list.unreadable = std::move(unreadable);
    made.pay = DeliveryPayOf(lambs, made.list, request.choices, table);
    return made;
}

std::string PayLeavesOutNote() {
    return Tr("DeliveryPay",
              "Beløpene er forventet oppgjør etter vekten alene: klasse og fettgruppe, "
              "Stjernelam- og Gourmetlamtillegg avhenger av slakteriets vurdering og er ikke "
              "regnet med.");
}

// Gives an empty text when no step is missing, so the caller can tell whether there is anything to
// show.
std::string StepsWithoutPayNote(const PriceTable& steps, const PayTable& table) {
    const std::vector<std::string> missing = StepsWithoutPay(steps, table);
    if (missing.empty())
        return "";
    std::string named;
    for (const std::string& step : missing)
        named += (named.empty() ? "" : ", ") + step;
    return Fill(Tr("DeliveryPay", "Pristrinnene %1 er ikke vektgrupper i pristabellen: beløpene "
                                  "følger pristabellens grupper."),
                named);
}

// A line number means that the table stopped at that line; without one the table lacks weight
// groups or a weekly price.
std::string UnreadablePayTableNote(const std::string& where, std::optional<std::size_t> line) {
    if (line)
        return Fill(Tr("DeliveryPay", "Pristabellen i %1 kan ikke leses (linje %2): "
                                      "standardtabellen er brukt."),
                    where, *line);
    return Fill(Tr("DeliveryPay", "Pristabellen i %1 mangler vektgrupper eller en ukepris: "
                                  "standardtabellen er brukt."),
                where);
}

std::string ReachText(const TargetReach& reach, WordsFor reader) {
    switch (reach.kind) {
    case TargetReach::Kind::OnDay:
        return DayText(reach.day);
    case TargetReach::Kind::Beyond:
        return reader == WordsFor::Farmer ? Tr("DeliveryPay", BeyondWords) : BeyondWords;
    case TargetReach::Kind::Unknown:
        return reader == WordsFor::Farmer ? ReadyGroupName(ReadyGroup::WeighAgain)
                                          : ReadyGroupWord(ReadyGroup::WeighAgain);
    }
    return "";
}

// The order must match PayCells. The week columns are written out by hand here and in PayText,
// while PayCells makes one cell per entry of kroner, so a change of PayWeeks touches all three.
std::vector<std::string> PayColumns() {
    return {Tr("DeliveryPay", "Øremerke"),      Tr("DeliveryPay", "Kjønn"),
            Tr("DeliveryPay", "Gruppe"),        Tr("DeliveryPay", "Levert nå, kr"),
            Tr("DeliveryPay", "Om 1 uke, kr"),  Tr("DeliveryPay", "Om 2 uker, kr"),
            Tr("DeliveryPay", "Om 3 uker, kr"), Tr("DeliveryPay", "Beste uke"),
            Tr("DeliveryPay", "Når klar")};
}

std::vector<std::string> PayLines(const DeliveryPay& pay) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < PayWeeks; ++k)
        lines.push_back(Fill(Tr("DeliveryPay", "Uke %1 (levert %2): %3 lam, %4 kr i alt; beste "
                                               "uke for %5 av dem."),
                             pay.weeks[k], DayText(pay.days[k]), pay.reckoned[k],
                             NumberText(pay.totals[k], 0), pay.bestIn[k]));
    std::string ready;
    for (const ReadyInWeek& week : pay.readyByWeek)
        ready += Fill(Tr("DeliveryPay", "uke %1: %2"), week.week, week.lambs) + ", ";
    // This part is added even when the count is zero, which is why each week above can end in a
    // comma. The lambs without a known day are named only if there are some.
    ready += Fill(Tr("DeliveryPay", "%1: %2"), Tr("DeliveryPay", BeyondWords), pay.readyBeyond);
    if (pay.readyUnknown > 0)
        ready += ", " + Fill(Tr("DeliveryPay", "%1: %2"), ReadyGroupName(ReadyGroup::WeighAgain),
                             pay.readyUnknown);
    lines.push_back(
        Fill(Tr("DeliveryPay", "Lam som når målet (prognosens lave ende): %1."), ready));
    return lines;
}

std::vector<std::string> PayCells(const LambPay& lamb, const DeliveryPay& pay, WordsFor reader) {
    std::vector<std::string> cells{Win1252ToUtf8(lamb.tag), lamb.sex == LambSex::Ewe ? "T" : "V",
                                   reader == WordsFor::Farmer ? ReadyGroupName(lamb.group)
                                                              : ReadyGroupWord(lamb.group)};
    for (const std::optional<double>& kroner : lamb.kroner)
        cells.push_back(NumberText(kroner, 0));
    // The index is turned into the calendar week here; a lamb with no week reckoned gets an empty
    // cell.
    cells.push_back(lamb.bestWeek ? std::to_string(pay.weeks[*lamb.bestWeek]) : "");
    cells.push_back(ReachText(lamb.reach, reader));
    return cells;
}

// The heads are fixed and not passed through Tr, so programs find the same columns whatever
// language the farmer uses.
std::string PayText(const DeliveryPay& pay) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(pay.lambs.size());
    for (const LambPay& lamb : pay.lambs)
        rows.push_back(PayCells(lamb, pay, WordsFor::Programs));
    return SemicolonText({"Øremerke", "Kjønn", "Gruppe", "Kr nå", "Kr om 1 uke", "Kr om 2 uker",
                          "Kr om 3 uker", "Beste uke", "Når klar"},
                         rows);
}

std::string PayWeeksText(const DeliveryPay& pay) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t k = 0; k < PayWeeks; ++k)
        rows.push_back({std::to_string(pay.weeks[k]), DayText(pay.days[k]),
                        std::to_string(pay.reckoned[k]), NumberText(pay.totals[k], 0),
                        std::to_string(pay.bestIn[k])});
    return SemicolonText({"Uke", "Dag", "Lam", "Kr", "Best"}, rows);
}

std::string ReadyWeeksText(const DeliveryPay& pay) {
    std::vector<std::vector<std::string>> rows;
    for (const ReadyInWeek& week : pay.readyByWeek)
        rows.push_back({std::to_string(week.week), std::to_string(week.lambs)});
    // Unlike in PayLines, both closing rows are written even at zero, so the number of rows varies
    // only with the weeks.
    rows.push_back({BeyondWords, std::to_string(pay.readyBeyond)});
    rows.push_back({ReadyGroupWord(ReadyGroup::WeighAgain), std::to_string(pay.readyUnknown)});
    return SemicolonText({"Uke", "Klar"}, rows);
}

} // namespace flokk
