#include "season/Forecast.h"

#include "common/Translate.h"

#include <algorithm>
#include <cmath>

namespace flokk {

PeerGains PeerGainsOf(const std::vector<double>& gramsPerDay) {
    PeerGains peers;
    if (gramsPerDay.empty())
        return peers;
    double sum = 0;
    for (double gain : gramsPerDay)
        sum += gain;
    const auto n = static_cast<double>(gramsPerDay.size());
    peers.mean = sum / n;
    if (gramsPerDay.size() < 2)
        return peers;
    double squares = 0;
    for (double gain : gramsPerDay)
        squares += (gain - peers.mean) * (gain - peers.mean);
    peers.spread = std::sqrt(squares / (n - 1));
    return peers;
}

std::optional<OwnGain> OwnGainOf(const std::vector<LambWeighing>& weighings) {
    if (weighings.size() < 2)
        return std::nullopt;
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
    if (weighings.size() > 2) {
        double residuals = 0;
        for (const LambWeighing& w : weighings) {
            const double fitted =
                meanKilograms + slope * (static_cast<double>(w.day - first) - meanDay);
            residuals += (w.kilograms - fitted) * (w.kilograms - fitted);
        }
        gain.standardError = std::sqrt(residuals / (n - 2) / sxx) * 1000;
    }
    return gain;
}

double OwnGainWeight(std::int64_t spanDays) {
    if (spanDays < ForecastNorms.leastSpanDays)
        return 0;
    const auto span = static_cast<double>(spanDays);
    return span / (span + ForecastNorms.shrinkDays);
}

GainEstimate EstimateGain(const std::vector<LambWeighing>& weighings, const PeerGains& peers,
                          AfterGathering feeding) {
    GainEstimate estimate;
    if (weighings.back().jobKind == JobKind::AutumnWeighing) {
        estimate.gramsPerDay = AfterGatheringGramsPerDay(feeding);
        estimate.uncertainty = ForecastNorms.afterGatheringUncertainty;
        estimate.source = GainSource::AfterGathering;
        return estimate;
    }
    estimate.gramsPerDay = peers.mean;
    estimate.uncertainty = peers.spread;
    const std::optional<OwnGain> own = OwnGainOf(weighings);
    if (!own)
        return estimate;
    const double capped =
        std::clamp(own->gramsPerDay, ForecastNorms.leastGramsPerDay, ForecastNorms.mostGramsPerDay);
    const double weight = OwnGainWeight(own->spanDays);
    estimate.capped = capped != own->gramsPerDay;
    estimate.gramsPerDay = weight * capped + (1 - weight) * peers.mean;
    estimate.uncertainty =
        weight * own->standardError.value_or(peers.spread) + (1 - weight) * peers.spread;
    estimate.source = GainSource::Own;
    return estimate;
}

WeightRange LiveWeightRange(double lastKilograms, const GainEstimate& gain,
                            std::int64_t daysAhead) {
    const auto days = static_cast<double>(daysAhead);
    const double forecast = lastKilograms + gain.gramsPerDay / 1000 * days;
    const double either = ForecastNorms.gutFillKilograms + gain.uncertainty / 1000 * days;
    return {forecast - either, forecast, forecast + either};
}

WeightRange CarcassRange(const WeightRange& live, Breed breed, WeighedFrom from, LambSex sex) {
    const double share = DressingShare(breed, from, sex);
    return {live.low * share, live.forecast * share, live.high * share};
}

std::size_t PriceStepsCleared(double carcassKilograms, const std::vector<double>& steps) {
    return static_cast<std::size_t>(
        std::count_if(steps.begin(), steps.end(),
                      [carcassKilograms](double step) { return carcassKilograms >= step; }));
}

std::string ReadyGroupName(ReadyGroup group) {
    switch (group) {
    case ReadyGroup::Ready:
        return Tr("Forecast", "klar");
    case ReadyGroup::Maybe:
        return Tr("Forecast", "kanskje");
    case ReadyGroup::NotReady:
        return Tr("Forecast", "ikke klar");
    case ReadyGroup::WeighAgain:
        return Tr("Forecast", "vei på nytt");
    case ReadyGroup::NeverWeighed:
        return Tr("Forecast", "aldri veid");
    }
    return "";
}

ReadyGroup GroupOf(const WeightRange& range, double target) {
    if (range.low >= target)
        return ReadyGroup::Ready;
    if (range.high >= target)
        return ReadyGroup::Maybe;
    return ReadyGroup::NotReady;
}

LambOutlook OutlookOf(const std::vector<LambWeighing>& weighings, LambSex sex,
                      const PeerGains& peers, const ForecastChoices& choices) {
    LambOutlook outlook;
    if (weighings.empty())
        return outlook;
    outlook.last = weighings.back();
    outlook.gain = EstimateGain(weighings, peers, choices.afterGathering);
    const std::int64_t daysAhead = choices.day - outlook.last->day;
    if (daysAhead > ForecastNorms.mostDaysAhead) {
        outlook.group = ReadyGroup::WeighAgain;
        return outlook;
    }
    outlook.live = LiveWeightRange(outlook.last->kilograms, *outlook.gain, daysAhead);
    outlook.carcass = CarcassRange(*outlook.live, choices.breed, choices.weighedFrom, sex);
    // The slaughterhouse weighs to a tenth of a kilo, and the farmer reads the step beside it.
    outlook.priceSteps =
        PriceStepsCleared(std::round(outlook.carcass->forecast * 10) / 10, choices.priceSteps);
    outlook.group =
        GroupOf(choices.targets.kind == TargetKind::Live ? *outlook.live : *outlook.carcass,
                choices.targets.of(sex));
    return outlook;
}

} // namespace flokk
