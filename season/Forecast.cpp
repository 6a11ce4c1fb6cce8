/*
 * Turns one lamb's weighings into a live and a carcass weight range on the delivery day, and from
 * these into a ready group. OutlookOf runs the chain: AutumnWeighingsOf sets misreads apart and
 * picks the phase to reckon from, OnAftermathBasis rescales its weights, EstimateGain and
 * AllowForWeaningCheck settle the gain, and RangesOn projects it. Two sets of weighings go along:
 * sinceGathering as weighed, for judging loss, and trusted, rescaled, for the line and the range.
 * The season's figures have an order too: the OwnGain lines give the scatter of a weighing, and
 * the peer gains need that scatter. Weighings must come oldest first throughout.
 */
#include "season/Forecast.h"

#include "results/WeighingNorms.h"

#include "common/Translate.h"

#include <algorithm>
#include <cmath>

namespace flokk {

namespace {

// One-sided, nineteen times of twenty: a fall the scatter alone gives that seldom is real.
constexpr double ClearFall = 1.645;
// A scale and a lamb's gut never agree closer than this from one weighing to the next (kg).
constexpr double LeastWeighingSpread = 0.5;

double Squared(double x) {
    return x * x;
}

// The variance of the own gain's slope from the scatter of a weighing, in (g/day)².
double SlopeVariance(const OwnGain& own, double weighingSpread) {
    // The least-squares slope variance is in (kg/day)², and 1e6 turns it into (g/day)². Two
    // weighings 20 days apart have squared days 10² + 10² = 200, so a spread of 1 kg gives 5000, a
    // deviation of about 71 g/day.
    return Squared(weighingSpread) / own.sumOfSquaredDays * 1e6;
}

// Judges a weighing against the last one accepted before it. A fall is measured as a share of the
// earlier weight, a rise as grams over the days between.
bool Misread(const LambWeighing& before, const LambWeighing& weighing) {
    if (weighing.kilograms < before.kilograms * WeighingNorms.farBelowShare)
        return true;
    // Only the norms' doubt of a rise: a lamb lighter than its gain would make it may be ill.
    const WeighingNorm& norm = WeighingNorms;
    const auto days = static_cast<double>(weighing.day - before.day);
    // Gut fill is allowed for only over a short gap; over a longer one the daily limit alone has
    // to cover the rise.
    const double most = norm.mostLambGramsPerDay * days +
                        (weighing.day - before.day < norm.daysForDailyGain ? norm.gutFillGrams : 0);
    // Rounding to whole grams keeps a rise exactly at the limit from being doubted for a
    // floating-point remainder.
    return std::round((weighing.kilograms - before.kilograms) * 1000) > most;
}

} // namespace

// Works by narrowing: first the misreads go, then the weighings before the phase, then those too
// old for the line. Each later step relies on the order of days left by the one before.
AutumnWeighings AutumnWeighingsOf(const std::vector<LambWeighing>& weighings) {
    std::vector<LambWeighing> trusted;
    AutumnWeighings autumn;
    for (const LambWeighing& weighing : weighings) {
        // The comparison is with the last accepted weighing, not the last one in the list, so a
        // misread does not make the good weighing after it look wrong. The first weighing has
        // nothing to be compared with and is accepted as it stands.
        if (!trusted.empty() && Misread(trusted.back(), weighing)) {
            autumn.doubtful.push_back(
                {weighing, WeightDoubt(true, trusted.back().kilograms, weighing.kilograms,
                                       weighing.day - trusted.back().day)});
            continue;
        }
        trusted.push_back(weighing);
    }
    // Only an empty input ends here, since a first weighing is always accepted. Everything below
    // relies on trusted.back().
    if (trusted.empty())
        return autumn;
    auto from = std::find_if(trusted.begin(), trusted.end(), [](const LambWeighing& w) {
        return w.jobKind == JobKind::AutumnWeighing;
    });
    autumn.gathered = from != trusted.end();
    if (!autumn.gathered) {
        const auto spring =
            std::find_if(trusted.rbegin(), trusted.rend(), [](const LambWeighing& w) {
                return w.jobKind == JobKind::SpringWeighing;
            });
        // base() of a reverse iterator points one past the weighing found, so the phase starts
        // just after the latest spring weighing. With no spring weighing it is begin(), and all
        // weighings count.
        from = spring.base();
        if (from == trusted.end()) // only the spring weighing: the last known weight
            from = trusted.end() - 1;
    }
    // sinceGathering is filled before the start may move past the pen weighing below, so the loss
    // test still sees that weighing when the line no longer does.
    const std::int64_t judged = trusted.back().day - ForecastNorms.mostDaysAhead;
    for (auto w = from; w != trusted.end(); ++w)
        if (w->day >= judged)
            autumn.sinceGathering.push_back(*w);
    // The weighing from the pen and the weaning check after it are a phase of their own: once
    // the weighings after it show a gain, they alone go on.
    if (autumn.gathered && trusted.end() - from >= 3 &&
        trusted.back().day - (from + 1)->day >= ForecastNorms.leastSpanDays)
        ++from;
    // The last weeks, and at least the weighing before the last.
    const std::int64_t since = trusted.back().day - ForecastNorms.lineDays;
    auto recent = std::find_if(from, trusted.end(),
                               [since](const LambWeighing& w) { return w.day >= since; });
    // A last weighing alone in the window gives no slope, so the one before it is taken in however
    // old it is, but never one from before the phase.
    if (recent == trusted.end() - 1 && recent != from)
        --recent;
    autumn.trusted.assign(recent, trusted.end());
    return autumn;
}

std::optional<OwnGain> OwnGainOf(const std::vector<LambWeighing>& weighings) {
    if (weighings.size() < 2)
        return std::nullopt;
    // Subtracting the ends gives the span only because the weighings are in order of days. A span
    // of at least a day also keeps sxx above zero for the division below.
    const std::int64_t first = weighings.front().day;
    const std::int64_t span = weighings.back().day - first;
    if (span < ForecastNorms.leastSpanDays)
        return std::nullopt;
    // Days counted from the first weighing keep the sums small.
    const auto n = static_cast<double>(weighings.size());
    double meanDay = 0, meanKilograms = 0;
    for (const LambWeighing& w : weighings) {
        meanDay += static_cast<double>(w.day - first);
        meanKilograms += w.kilograms;
    }
    meanDay /= n;
    meanKilograms /= n;
    // Sums about the means give the slope as sxy / sxx. Weights of 40, 42 and 43 kg on days 0, 10
    // and 20 give sxx 200 and sxy 30, so 0.15 kg or 150 g a day.
    double sxx = 0, sxy = 0;
    for (const LambWeighing& w : weighings) {
        const double dx = static_cast<double>(w.day - first) - meanDay;
        sxx += dx * dx;
        sxy += dx * (w.kilograms - meanKilograms);
    }
    OwnGain gain;
    const double slope = sxy / sxx;
    gain.gramsPerDay = slope * 1000;
    gain.spanDays = span;
    gain.count = weighings.size();
    // Back to an absolute day number, since the sums were counted from the first weighing.
    gain.meanDay = static_cast<double>(first) + meanDay;
    gain.meanKilograms = meanKilograms;
    gain.sumOfSquaredDays = sxx;
    for (const LambWeighing& w : weighings)
        gain.squaredResiduals += Squared(
            w.kilograms - (meanKilograms + slope * (static_cast<double>(w.day - first) - meanDay)));
    return gain;
}

// Two tests, either of which is enough: the fitted line falls clearly, or the weights fall step by
// step. The second catches a slow, steady loss too small for the first.
bool IsLosing(const std::vector<LambWeighing>& weighings, const OwnGain& own,
              double weighingSpread) {
    // A fall beyond what the gut alone makes of a weighing, by more than the scatter seldom
    // gives.
    const double days = static_cast<double>(own.spanDays);
    // The line's fall over its whole span in kilograms, positive when the lamb loses. With two
    // weighings 20 days apart and a spread of 1 kg, it must exceed the gut fill by more than 1.645
    // × 0.071 × 20, about 2.3 kg.
    const double fall = -own.gramsPerDay / 1000 * days;
    if (own.gramsPerDay < 0 &&
        fall - ForecastNorms.gutFillKilograms >
            ClearFall * std::sqrt(SlopeVariance(own, weighingSpread)) / 1000 * days)
        return true;
    // Or a fall that goes on, weighing after weighing: on aftermath once three weighings there
    // tell, else through the weighing from the gathering pen as weighed (the lamb had less in its
    // gut then, so a later weighing below it is a loss all the more).
    auto from = std::find_if(weighings.rbegin(), weighings.rend(), [](const LambWeighing& w) {
                    // The search runs from the newest end, so from is the weighing after the
                    // latest autumn one, or the first of all when there is none.
                    return w.jobKind == JobKind::AutumnWeighing;
                }).base();
    if (weighings.end() - from < 3)
        from = weighings.begin();
    if (weighings.end() - from < 3 || from->kilograms - weighings.back().kilograms < 1.0)
        return false;
    // An equal weight breaks the run as a rise does: 40.0, 39.5, 38.9 is a loss, 40.0, 38.9, 38.9
    // is not.
    for (auto w = from + 1; w != weighings.end(); ++w)
        if (w->kilograms >= (w - 1)->kilograms)
            return false;
    return true;
}

// A line uses up two of its weighings, so only those beyond two tell of scatter. Two points lie on
// their own line and would add nothing; the check also keeps the unsigned subtraction from
// wrapping.
void WeighingSpreadTally::add(const OwnGain& gain) {
    if (gain.count > 2) {
        m_squares += gain.squaredResiduals;
        m_freedom += gain.count - 2;
    }
}

double WeighingSpreadTally::result() const {
    // Fewer than twenty residuals tell too little of a season's scale and guts.
    if (m_freedom < 20)
        return ForecastNorms.weighingSpreadKilograms;
    // Pooled over all lambs: squares of 43.2 kg² on 30 degrees of freedom give 1.2 kg. The floor
    // keeps a lucky season from making the later ranges too narrow.
    return std::max(LeastWeighingSpread, std::sqrt(m_squares / static_cast<double>(m_freedom)));
}

double WeighingSpreadOf(const std::vector<OwnGain>& gains) {
    WeighingSpreadTally tally;
    for (const OwnGain& gain : gains)
        tally.add(gain);
    return tally.result();
}

// The spread goes into m_scatter as each lamb is added, so it must be settled before the first
// call. The gain is capped as in EstimateGain, so that one implausible line does not pull the
// mean.
void PeerGainsTally::add(const OwnGain& gain, double weighingSpread) {
    const double capped = std::min(gain.gramsPerDay, ForecastNorms.mostGramsPerDay);
    ++m_lambs;
    m_sum += capped;
    m_squares += capped * capped;
    m_scatter += SlopeVariance(gain, weighingSpread);
}

PeerGains PeerGainsTally::result() const {
    PeerGains peers;
    peers.lambs = m_lambs;
    // Stands for no lambs or one, where no spread can be measured. With no lambs the mean stays 0
    // and is no gain to use; empty() tells that case apart.
    peers.spread = ForecastNorms.afterGatheringUncertainty;
    if (m_lambs == 0)
        return peers;
    const auto n = static_cast<double>(m_lambs);
    peers.mean = m_sum / n;
    if (m_lambs < 2)
        return peers;
    // Rounding in the difference of two large sums can land just below zero, hence the clamp.
    const double variance = std::max(0.0, (m_squares - n * peers.mean * peers.mean) / (n - 1));
    // Measured gains vary by the lambs' true differences plus the weighings' scatter. A variance
    // of 6000 with a mean scatter of 5000 leaves 1000, about 32 g/day, unless the least spread is
    // larger.
    const double between = variance - m_scatter / n;
    peers.spread = std::sqrt(std::max(between, Squared(ForecastNorms.leastSpreadBetweenLambs)));
    return peers;
}

PeerGains PeerGainsOf(const std::vector<OwnGain>& gains, double weighingSpread) {
    PeerGainsTally tally;
    for (const OwnGain& gain : gains)
        tally.add(gain, weighingSpread);
    return tally.result();
}

GainEstimate EstimateGain(const std::vector<LambWeighing>& sinceGathering,
                          const std::optional<OwnGain>& own, const std::optional<PeerGains>& peers,
                          AfterGathering feeding, double weighingSpread) {
    GainEstimate estimate;
    // Loss is judged on a line of its own through the weights as weighed, not on own. It returns
    // before any blending, since peers that grow well would hide the loss.
    if (const auto fall = OwnGainOf(sinceGathering);
        fall && IsLosing(sinceGathering, *fall, weighingSpread)) {
        estimate.losing = true;
        estimate.source = GainSource::Own;
        estimate.gramsPerDay = fall->gramsPerDay;
        estimate.uncertainty = std::sqrt(SlopeVariance(*fall, weighingSpread));
        return estimate;
    }
    // The starting point before the lamb's own line is heard, and the whole answer when it has
    // none.
    const double prior = peers ? peers->mean : AfterGatheringGramsPerDay(feeding);
    const double spread = peers ? peers->spread : ForecastNorms.afterGatheringUncertainty;
    estimate.source = peers ? GainSource::Peers : GainSource::AfterGathering;
    estimate.gramsPerDay = prior;
    estimate.uncertainty = spread;
    if (!own)
        return estimate;
    const double scatter = SlopeVariance(*own, weighingSpread);
    estimate.source = GainSource::Own;
    const double gain = std::min(own->gramsPerDay, ForecastNorms.mostGramsPerDay);
    estimate.capped = gain != own->gramsPerDay;
    // As far as the lamb's own line is surer than the spread among lambs.
    const double weight = Squared(spread) / (Squared(spread) + scatter);
    // With a spread of 50 and a scatter of 5000 the weight is 2500 / 7500, a third: an own gain of
    // 300 against a prior of 150 gives 200 g/day. The uncertainty, √(5000 / 3) or about 41, is
    // below that of either source alone.
    estimate.gramsPerDay = weight * gain + (1 - weight) * prior;
    estimate.uncertainty = std::sqrt(weight * scatter);
    return estimate;
}

// Call after EstimateGain, as it reads losing. A line of one autumn weighing qualifies too; the
// estimated gain then holds until the check ends.
void AllowForWeaningCheck(GainEstimate& gain, const std::vector<LambWeighing>& line,
                          AfterGathering feeding) {
    if (gain.losing || line.empty() || line.front().jobKind != JobKind::AutumnWeighing)
        return;
    const std::int64_t ends = line.front().day + WeaningCheckDays;
    if (line.back().day >= ends)
        return;
    gain.checkEnds = ends;
    gain.afterCheck = AfterCheckGramsPerDay(feeding);
    gain.afterCheckUncertainty = ForecastNorms.afterGatheringUncertainty;
}

// Needs at least one weighing. The forecast starts from the line's mean day and mean weight, where
// a change of slope does not move it, rather than from the last weighing.
WeightRange LiveWeightRange(const std::vector<LambWeighing>& autumn, const GainEstimate& gain,
                            std::int64_t day, double weighingSpread) {
    double meanDay = 0, meanKilograms = 0;
    for (const LambWeighing& w : autumn) {
        meanDay += static_cast<double>(w.day - autumn.back().day);
        meanKilograms += w.kilograms;
    }
    const auto n = static_cast<double>(autumn.size());
    meanDay = meanDay / n + static_cast<double>(autumn.back().day);
    meanKilograms /= n;
    const double ahead = static_cast<double>(day) - meanDay;
    // The days past the weaning check at the gain after it.
    const double afterCheck =
        gain.checkEnds ? std::max(0.0, static_cast<double>(day - *gain.checkEnds)) : 0;
    // The days ahead are split where the check ends. From mean day 100 to day 130 with the check
    // ending on day 121, 21 days go at the first gain and 9 at the one after: 50 and 200 g/day add
    // 1.05 + 1.8 kg.
    const double inCheck = ahead - afterCheck;
    const double forecast =
        meanKilograms + (gain.gramsPerDay * inCheck + gain.afterCheck * afterCheck) / 1000;
    // The day's weighing scatters as any, the line's level by its own weighings, its gain (and
    // the change of gain a new phase brings) by the days ahead.
    const double variance = Squared(weighingSpread) * (1 + 1 / n) +
                            Squared(inCheck / 1000 * gain.uncertainty) +
                            Squared(afterCheck / 1000 * gain.afterCheckUncertainty) +
                            Squared(ahead / 1000 * ForecastNorms.gainDrift);
    const double either = std::max(ForecastNorms.gutFillKilograms,
                                   ForecastNorms.rangeDeviations * std::sqrt(variance));
    return {forecast - either, forecast, forecast + either};
}

// The share is taken as exact, so the carcass range carries the live weight's uncertainty and
// nothing more.
WeightRange CarcassRange(const WeightRange& live, Breed breed, WeighedFrom from, LambSex sex) {
    const double share = DressingShare(breed, from, sex);
    return {live.low * share, live.forecast * share, live.high * share};
}

namespace {

// Indexed by the value of ReadyGroup, so the order must follow the enum. The assertion below
// checks the number of words, not their order.
constexpr const char* GroupWords[] = {FLOKK_TEXT("Forecast", "for tung"),
                                      FLOKK_TEXT("Forecast", "klar"),
                                      FLOKK_TEXT("Forecast", "kanskje"),
                                      FLOKK_TEXT("Forecast", "ikke klar"),
                                      FLOKK_TEXT("Forecast", "taper seg – sjekk lammet"),
                                      FLOKK_TEXT("Forecast", "ikke sett sist"),
                                      FLOKK_TEXT("Forecast", "påsett"),
                                      FLOKK_TEXT("Forecast", "vei på nytt"),
                                      FLOKK_TEXT("Forecast", "aldri veid")};
static_assert(std::size(GroupWords) == AllReadyGroups.size());

} // namespace

std::string ReadyGroupWord(ReadyGroup group) {
    return GroupWords[static_cast<std::size_t>(group)];
}

std::string ReadyGroupName(ReadyGroup group) {
    return Tr("Forecast", GroupWords[static_cast<std::size_t>(group)]);
}

ReadyGroup GroupOf(const WeightRange& range, double target) {
    if (range.low >= target)
        return ReadyGroup::Ready;
    if (range.high >= target)
        return ReadyGroup::Maybe;
    return ReadyGroup::NotReady;
}

DeliveryTargets TargetsAs(const DeliveryTargets& targets, TargetKind kind, Breed breed,
                          WeighedFrom from) {
    // Returned untouched, so a target already in the wanted weight is not rounded again.
    if (targets.kind == kind)
        return targets;
    // Each sex goes by its own share, so equal targets may come out different. At a share of 0.42,
    // a 15.1 kg carcass becomes 35.95, rounded to 36.0 kg live.
    const auto convert = [&](double kilograms, LambSex sex) {
        const double share = DressingShare(breed, from, sex);
        const double converted = kind == TargetKind::Live ? kilograms / share : kilograms * share;
        return std::round(converted * 10) / 10;
    };
    return {kind, convert(targets.ewe, LambSex::Ewe), convert(targets.ram, LambSex::Ram)};
}

WeighedFrom WeighedFromOf(const LambWeighing& weighing, bool afterAnAutumnWeighing,
                          const ForecastChoices& choices) {
    if (weighing.jobKind == JobKind::AutumnWeighing)
        return choices.weighedFrom;
    return afterAnAutumnWeighing ? WeighedFrom::AftermathGrazing : WeighedFrom::Gathering;
}

// Rescales in place, so call it once for each lamb; a second call would raise the pen weight
// again. At shares of 45 and 42 %, 40 kg from the pen becomes 42.9 kg, the same 18 kg carcass.
// Weighings after aftermath are multiplied by one.
void OnAftermathBasis(AutumnWeighings& autumn, LambSex sex, const ForecastChoices& choices) {
    if (!autumn.gathered)
        return;
    const double aftermath = DressingShare(choices.breed, WeighedFrom::AftermathGrazing, sex);
    // Whether it loses weight stays judged as weighed.
    for (LambWeighing& w : autumn.trusted)
        w.kilograms *=
            DressingShare(choices.breed, WeighedFromOf(w, true, choices), sex) / aftermath;
}

LambRanges RangesOn(const AutumnWeighings& onAftermathBasis, LambSex sex, const GainEstimate& gain,
                    std::int64_t day, const ForecastChoices& choices, double weighingSpread) {
    // The live weight on the day as the lamb is then: after aftermath once gathered.
    const WeightRange live = LiveWeightRange(onAftermathBasis.trusted, gain, day, weighingSpread);
    // The share must be the one the weights were put on, or the rescaling would not cancel out in
    // the carcass.
    return {live, CarcassRange(live, choices.breed,
                               onAftermathBasis.gathered ? WeighedFrom::AftermathGrazing
                                                         : WeighedFrom::Gathering,
                               sex)};
}

LambOutlook OutlookOf(const std::vector<LambWeighing>& weighings, LambSex sex,
                      const LambStanding& standing, const SeasonFigures& season,
                      const ForecastChoices& choices) {
    LambOutlook outlook;
    outlook.notSeenSince = standing.notSeenSince;
    AutumnWeighings autumn = AutumnWeighingsOf(weighings);
    outlook.doubtful = autumn.doubtful;
    if (autumn.trusted.empty()) {
        outlook.group = standing.kept ? ReadyGroup::Kept : ReadyGroup::NeverWeighed;
        return outlook;
    }
    // Copied before the rescaling below, so the last weight is kept as it was weighed.
    outlook.last = autumn.trusted.back();
    OnAftermathBasis(autumn, sex, choices);
    const std::vector<LambWeighing>& basis = autumn.trusted;
    outlook.gain = EstimateGain(autumn.sinceGathering, OwnGainOf(basis),
                                autumn.gathered ? season.gathered : season.notGathered,
                                choices.afterGathering, season.weighingSpread);
    AllowForWeaningCheck(*outlook.gain, basis, choices.afterGathering);
    // Past this age the ranges and the price standing stay unset, while the gain is still given.
    const bool lately = choices.day - outlook.last->day <= ForecastNorms.mostDaysAhead;
    if (lately) {
        const LambRanges ranges =
            RangesOn(autumn, sex, *outlook.gain, choices.day, choices, season.weighingSpread);
        outlook.live = ranges.live;
        outlook.carcass = ranges.carcass;
        outlook.price = StandingOf(outlook.carcass->forecast, choices.prices);
    }
    // The first match decides, so the order is the priority. The test of lately must stand before
    // the last branch, which reads ranges that are set only for a lamb weighed lately.
    if (standing.kept)
        outlook.group = ReadyGroup::Kept;
    else if (standing.notSeenSince)
        outlook.group = ReadyGroup::NotSeenLately;
    else if (!lately)
        outlook.group = ReadyGroup::WeighAgain;
    else if (outlook.gain->losing)
        outlook.group = ReadyGroup::Losing;
    else if (outlook.price.place == PricePlace::TooHeavy)
        outlook.group = ReadyGroup::TooHeavy;
    else
        outlook.group =
            GroupOf(choices.targets.kind == TargetKind::Live ? *outlook.live : *outlook.carcass,
                    choices.targets.of(sex));
    return outlook;
}

} // namespace flokk
