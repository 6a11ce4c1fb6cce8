#pragma once

#include "season/PriceTable.h"
#include "season/SlaughterNorms.h"

#include "farm/DayNumber.h"
#include "farm/JobKind.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace flokk {

// One weighing of a lamb this season, as the archive's upload checks took it.
struct LambWeighing {
    DayNumber day = 0;
    double kilograms = 0;
    JobKind jobKind = JobKind::OtherWeighings;
};

// A weighing the read-back's norms take for a misread: far lighter than the lamb's weighing
// before, or heavier than any gain and gut fill explain. A lighter weight that is no misread is
// a lamb losing weight, and stays.
struct DoubtfulWeighing {
    LambWeighing weighing;
    std::string doubt; // the norms' words, Bokmål
};

// The weighings the lamb's gain after the gathering is reckoned from: from its first autumn
// weighing on (the summer on the mountain is another gain), or without one every weighing after
// its spring weighing, of the last ForecastNorms.lineDays before the last one (at least two);
// the misread ones set apart, judged against the weighing before them that was not.
struct AutumnWeighings {
    std::vector<LambWeighing> trusted; // oldest first
    // All of the phase's trusted weighings of the last ForecastNorms.mostDaysAhead days, as
    // weighed: whether the lamb loses weight is judged by them.
    std::vector<LambWeighing> sinceGathering;
    std::vector<DoubtfulWeighing> doubtful;
    bool gathered = false; // an autumn weighing is among them
};
AutumnWeighings AutumnWeighingsOf(const std::vector<LambWeighing>& weighings);

// A straight line through a lamb's own weighings, by least squares.
struct OwnGain {
    double gramsPerDay = 0;
    std::int64_t spanDays = 0;
    std::size_t count = 0;
    double meanDay = 0, meanKilograms = 0; // the line passes through them
    double sumOfSquaredDays = 0;           // about meanDay: the line's leverage
    double squaredResiduals = 0;           // kg²
};
// None when the weighings span fewer days than ForecastNorms.leastSpanDays. weighings: oldest
// first.
std::optional<OwnGain> OwnGainOf(const std::vector<LambWeighing>& weighings);

// Whether the lamb's own weighings (as weighed) fall: by more than the gut fill and the scatter
// of a weighing explain, or three or more each below the one before and a kilogram or more in
// all.
bool IsLosing(const std::vector<LambWeighing>& weighings, const OwnGain& own,
              double weighingSpread);

// What this season's lambs of one sex did after the gathering, by their own weighings.
struct PeerGains {
    std::size_t lambs = 0; // with a gain of their own
    double mean = 0;       // g/day, as measured
    double spread = 0;     // g/day, the spread of the lambs' true gains about the mean
};
// From the lambs' own gains and the scatter of a single weighing: the measured spread less what
// the scatter alone makes of gains over so few days.
PeerGains PeerGainsOf(const std::vector<OwnGain>& gains, double weighingSpread);

// The scatter of a single weighing about a lamb's line (kg, a standard deviation), from the
// lambs with three or more weighings; the norms' figure while too few have.
double WeighingSpreadOf(const std::vector<OwnGain>& gains);

// The same two figures summed lamb by lamb, for a flock too large to hold every lamb's line.
class PeerGainsTally {
  public:
    void add(const OwnGain& gain, double weighingSpread);
    bool empty() const { return m_lambs == 0; }
    PeerGains result() const;

  private:
    std::size_t m_lambs = 0;
    double m_sum = 0, m_squares = 0, m_scatter = 0;
};
class WeighingSpreadTally {
  public:
    void add(const OwnGain& gain);
    double result() const;

  private:
    double m_squares = 0;
    std::size_t m_freedom = 0;
};

enum class GainSource { Own, Peers, AfterGathering };

struct GainEstimate {
    double gramsPerDay = 0;
    double uncertainty = 0; // g/day, a standard deviation
    bool capped = false;    // the own gain was beyond what lambs do
    bool losing = false;
    GainSource source = GainSource::Peers;
    // When the gain is of the weaning check only: the day the check ends, and the gain after it
    // (g/day, with its uncertainty).
    std::optional<std::int64_t> checkEnds;
    double afterCheck = 0, afterCheckUncertainty = 0;
};

// Whether the lamb's line measures only the weaning check (it begins at the lamb's autumn
// weighing and ends inside WeaningCheckDays of it); if so the gain ahead turns to the aftermath's
// when the check ends.
void AllowForWeaningCheck(GainEstimate& gain, const std::vector<LambWeighing>& line,
                          AfterGathering feeding);

// The lamb's gain: its own line shrunk toward its peers (or, while no lamb has a gain of its own
// yet, toward the farmer's feeding after the gathering) as far as the days it spans and the
// weighings' scatter leave it uncertain; a losing lamb's own loss as it is. autumn: its trusted
// weighings.
GainEstimate EstimateGain(const std::vector<LambWeighing>& autumn,
                          const std::optional<OwnGain>& own, const std::optional<PeerGains>& peers,
                          AfterGathering feeding, double weighingSpread);

struct WeightRange {
    double low = 0, forecast = 0, high = 0;
};

// The live weight on a day by the lamb's trusted weighings and its gain: the line's point on the
// day, and the range a weighing that day falls in nine times of ten or more (never narrower than
// the gut fill either way).
WeightRange LiveWeightRange(const std::vector<LambWeighing>& autumn, const GainEstimate& gain,
                            std::int64_t day, double weighingSpread);
WeightRange CarcassRange(const WeightRange& live, Breed breed, WeighedFrom from, LambSex sex);

enum class ReadyGroup {
    TooHeavy,
    Ready,
    Maybe,
    NotReady,
    Losing,
    NotSeenLately,
    Kept,
    WeighAgain,
    NeverWeighed
};
inline constexpr std::array<ReadyGroup, 9> AllReadyGroups = {
    ReadyGroup::TooHeavy, ReadyGroup::Ready,      ReadyGroup::Maybe,
    ReadyGroup::NotReady, ReadyGroup::Losing,     ReadyGroup::NotSeenLately,
    ReadyGroup::Kept,     ReadyGroup::WeighAgain, ReadyGroup::NeverWeighed};
// As the farmer reads them (UTF-8).
std::string ReadyGroupName(ReadyGroup group);
// The fixed Bokmål words the CLI's tables give programs, whatever the written form.
std::string ReadyGroupWord(ReadyGroup group);

// Ready when the range's low end reaches the target, maybe when only its high end does.
ReadyGroup GroupOf(const WeightRange& range, double target);

enum class TargetKind { Live, Carcass };
inline constexpr std::array<TargetKind, 2> AllTargetKinds = {TargetKind::Carcass, TargetKind::Live};
constexpr std::optional<TargetKind> TargetKindFromNumber(int number) {
    return ValueOfNumber(number, AllTargetKinds);
}
constexpr int ChoiceNumber(TargetKind kind) {
    return kind == TargetKind::Carcass ? 0 : 1;
}

// Until the farmer sets them: inside the default price groups, in carcass weight.
struct DeliveryTargets {
    TargetKind kind = TargetKind::Carcass;
    double ewe = 15.1, ram = 15.1; // kilograms
    double of(LambSex sex) const { return sex == LambSex::Ewe ? ewe : ram; }
};

// The targets in the other weight, by each sex's dressing share: a target is never kept as the
// same number in another unit.
DeliveryTargets TargetsAs(const DeliveryTargets& targets, TargetKind kind, Breed breed,
                          WeighedFrom from);

struct ForecastChoices {
    std::int64_t day = 0; // of the delivery
    DeliveryTargets targets;
    AfterGathering afterGathering = AfterGathering::Infield;
    Breed breed = Breed::KvitSau;
    // Where the lambs came from at the autumn weighing; later weighings are after aftermath.
    WeighedFrom weighedFrom = WeighedFrom::Gathering;
    PriceTable prices = DefaultPriceTable();
};

// Where the lamb came from when the weighing was made.
WeighedFrom WeighedFromOf(const LambWeighing& weighing, bool afterAnAutumnWeighing,
                          const ForecastChoices& choices);

// Puts a gathered lamb's line (its trusted weighings) as if each had been made after aftermath, as
// the weighings after
// the gathering are: a lamb from the gathering pen has less in its gut, by as much as the carcass
// shares tell (45 against 42 % for Norsk kvit sau), and a line through both would take the gut's
// refill for gain. A lamb not gathered yet keeps its weights.
void OnAftermathBasis(AutumnWeighings& autumn, LambSex sex, const ForecastChoices& choices);

// A lamb's live and carcass ranges on a day, from its autumn weighings put on the aftermath basis
// and its gain, exactly as the list reckons them on its own day.
struct LambRanges {
    WeightRange live, carcass;
};
LambRanges RangesOn(const AutumnWeighings& onAftermathBasis, LambSex sex, const GainEstimate& gain,
                    std::int64_t day, const ForecastChoices& choices, double weighingSpread);

// What sets a lamb apart from the list's reckoning, known beside its weighings.
struct LambStanding {
    bool kept = false;                        // keep mark J, in the register or on the stick
    std::optional<std::int64_t> notSeenSince; // the last day a weighing read it, when later
                                              // weighings of most of its flock did not
};

struct LambOutlook {
    std::optional<LambWeighing> last; // the last trusted weighing
    std::vector<DoubtfulWeighing> doubtful;
    std::optional<GainEstimate> gain;
    std::optional<WeightRange> live, carcass; // none unless weighed lately enough
    PriceStanding price;
    std::optional<std::int64_t> notSeenSince;
    ReadyGroup group = ReadyGroup::NeverWeighed;
};

// What the list knows of the season's lambs of the lamb's sex.
struct SeasonFigures {
    // By the lambs' own gains after the gathering, and (for lambs not gathered yet) before it;
    // none while no lamb has one.
    std::optional<PeerGains> gathered, notGathered;
    double weighingSpread = 1.0; // kg
};

// One lamb on the delivery day, from its weighings up to that day (oldest first).
LambOutlook OutlookOf(const std::vector<LambWeighing>& weighings, LambSex sex,
                      const LambStanding& standing, const SeasonFigures& season,
                      const ForecastChoices& choices);

} // namespace flokk
