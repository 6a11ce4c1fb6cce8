#pragma once

#include "season/SlaughterNorms.h"

#include "stick/JobKind.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace flokk {

// One weighing of a lamb this season, as the archive's upload checks took it.
struct LambWeighing {
    std::int64_t day = 0; // days since 30.12.1899
    double kilograms = 0;
    JobKind jobKind = JobKind::OtherWeighings;
};

// The season's lambs of one sex, by the gains of their own weighings: what a lamb with few
// weighings of its own is taken to do.
struct PeerGains {
    double mean = ForecastNorms.gramsPerDayWithoutPeers;
    double spread = ForecastNorms.spreadWithoutPeers; // standard deviation, g/day
};
// From the lambs' own gains; too few of them keep the norms' figures.
PeerGains PeerGainsOf(const std::vector<double>& gramsPerDay);

// A straight line through a lamb's own weighings, by least squares.
struct OwnGain {
    double gramsPerDay = 0;
    std::int64_t spanDays = 0;
    std::optional<double> standardError; // g/day; two weighings leave no scatter to judge by
};
// None when the weighings span fewer days than ForecastNorms.leastSpanDays. weighings: oldest
// first.
std::optional<OwnGain> OwnGainOf(const std::vector<LambWeighing>& weighings);

// How much a lamb's own gain counts against its peers' mean: span / (span + k), k being
// ForecastNorms.shrinkDays, so that three weeks of weighings count half and a whole summer most;
// below the least span, nothing.
double OwnGainWeight(std::int64_t spanDays);

enum class GainSource { Own, Peers, AfterGathering };

struct GainEstimate {
    double gramsPerDay = 0;
    double uncertainty = 0; // g/day, the error the range allows for each day ahead
    bool capped = false;    // the own gain was outside what lambs do
    GainSource source = GainSource::Peers;
};

// The gain from the last weighing on. After an autumn weighing it is the feeding chosen; else the
// own gain, capped to the norms, shrunk toward the peers' mean by OwnGainWeight. Its uncertainty
// is shrunk the same way between the own line's standard error (the peers' spread when only two
// weighings make the line) and the peers' spread. weighings: oldest first, at least one.
GainEstimate EstimateGain(const std::vector<LambWeighing>& weighings, const PeerGains& peers,
                          AfterGathering feeding);

struct WeightRange {
    double low = 0, forecast = 0, high = 0;
};

// The live weight daysAhead after a weighing: ±(gut fill + the gain's uncertainty × days ahead).
WeightRange LiveWeightRange(double lastKilograms, const GainEstimate& gain, std::int64_t daysAhead);
WeightRange CarcassRange(const WeightRange& live, Breed breed, WeighedFrom from, LambSex sex);

// How many of the price steps (lowest first) the carcass clears.
std::size_t PriceStepsCleared(double carcassKilograms, const std::vector<double>& steps);

enum class ReadyGroup { Ready, Maybe, NotReady, WeighAgain, NeverWeighed };
inline constexpr std::array<ReadyGroup, 5> AllReadyGroups = {
    ReadyGroup::Ready, ReadyGroup::Maybe, ReadyGroup::NotReady, ReadyGroup::WeighAgain,
    ReadyGroup::NeverWeighed};
// As the farmer reads them (UTF-8).
std::string ReadyGroupName(ReadyGroup group);

// Ready when the range's low end reaches the target, maybe when only its high end does.
ReadyGroup GroupOf(const WeightRange& range, double target);

enum class TargetKind { Live, Carcass };

// Until the farmer sets them: the middle of the default price steps, in carcass weight.
struct DeliveryTargets {
    TargetKind kind = TargetKind::Carcass;
    double ewe = 15.1, ram = 15.1; // kilograms
    double of(LambSex sex) const { return sex == LambSex::Ewe ? ewe : ram; }
};

struct ForecastChoices {
    std::int64_t day = 0; // of the delivery
    DeliveryTargets targets;
    AfterGathering afterGathering = AfterGathering::Infield;
    Breed breed = Breed::KvitSau;
    WeighedFrom weighedFrom = WeighedFrom::Gathering;
    std::vector<double> priceSteps = DefaultPriceSteps();
};

struct LambOutlook {
    std::optional<LambWeighing> last;
    std::optional<GainEstimate> gain;
    std::optional<WeightRange> live, carcass; // none unless weighed lately enough
    std::size_t priceSteps = 0;
    ReadyGroup group = ReadyGroup::NeverWeighed;
};

// One lamb on the delivery day, from its weighings up to that day (oldest first).
LambOutlook OutlookOf(const std::vector<LambWeighing>& weighings, LambSex sex,
                      const PeerGains& peers, const ForecastChoices& choices);

} // namespace flokk
