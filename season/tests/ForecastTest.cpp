#include "season/Forecast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace flokk;

namespace {

constexpr std::int64_t Day = 40'000;

std::vector<LambWeighing> Weighed(std::initializer_list<std::pair<std::int64_t, double>> days,
                                  JobKind lastKind = JobKind::OtherWeighings) {
    std::vector<LambWeighing> weighings;
    for (auto [day, kilograms] : days)
        weighings.push_back({Day + day, kilograms, JobKind::OtherWeighings});
    if (!weighings.empty())
        weighings.back().jobKind = lastKind;
    return weighings;
}

// The first weighing the autumn weighing, from the gathering pen.
std::vector<LambWeighing> Gathered(std::initializer_list<std::pair<std::int64_t, double>> days) {
    std::vector<LambWeighing> weighings = Weighed(days);
    weighings.front().jobKind = JobKind::AutumnWeighing;
    return weighings;
}

double Squared(double x) {
    return x * x;
}

} // namespace

// A week of own weighings is enough for a gain of their own; fewer days are not.
TEST(ForecastTest, OwnGainFromAWeekOn) {
    EXPECT_FALSE(OwnGainOf(Weighed({{0, 40}})));
    EXPECT_FALSE(OwnGainOf(Weighed({{0, 40}, {6, 41}})));
    const auto week = OwnGainOf(Weighed({{0, 40}, {7, 41.4}}));
    ASSERT_TRUE(week);
    EXPECT_NEAR(week->gramsPerDay, 200, 1e-9);
    EXPECT_EQ(week->spanDays, 7);
    EXPECT_NEAR(week->meanDay, Day + 3.5, 1e-9);
    EXPECT_NEAR(week->meanKilograms, 40.7, 1e-9);
    // Residuals +0.5, -1, +0.5 around a 300 g/day line.
    const auto scattered = OwnGainOf(Weighed({{0, 20.5}, {20, 25}, {40, 32.5}}));
    ASSERT_TRUE(scattered);
    EXPECT_NEAR(scattered->gramsPerDay, 300, 1e-9);
    EXPECT_NEAR(scattered->squaredResiduals, 1.5, 1e-9);
    EXPECT_NEAR(scattered->sumOfSquaredDays, 800, 1e-9);
}

// The weighings after the gathering: from the first autumn weighing on, the spring and summer
// left out; a misread weight set apart and judged against the weighing before it that was not.
TEST(ForecastTest, TheAutumnsWeighings) {
    std::vector<LambWeighing> season = {
        {Day - 100, 10, JobKind::SpringWeighing}, {Day - 30, 30, JobKind::OtherWeighings},
        {Day, 40, JobKind::AutumnWeighing},       {Day + 11, 4.2, JobKind::OtherWeighings},
        {Day + 22, 43, JobKind::OtherWeighings},  {Day + 25, 60, JobKind::OtherWeighings}};
    const AutumnWeighings autumn = AutumnWeighingsOf(season);
    EXPECT_TRUE(autumn.gathered);
    ASSERT_EQ(autumn.trusted.size(), 2u);
    EXPECT_EQ(autumn.trusted[0].kilograms, 40);
    EXPECT_EQ(autumn.trusted[1].kilograms, 43);
    ASSERT_EQ(autumn.doubtful.size(), 2u);
    EXPECT_EQ(autumn.doubtful[0].weighing.kilograms, 4.2);
    EXPECT_EQ(autumn.doubtful[0].doubt, "mye lettere enn sist (40,0 kg)");
    EXPECT_EQ(autumn.doubtful[1].weighing.kilograms, 60); // 17 kg in three days
    // A lamb lighter than its gain would make it is no misread: it may be ill.
    EXPECT_TRUE(AutumnWeighingsOf(Weighed({{0, 41.5}, {11, 40.9}, {22, 40.2}})).doubtful.empty());

    // Without an autumn weighing, what came after the spring weighing; only a spring weighing:
    // that one.
    season.erase(season.begin() + 2, season.end());
    const AutumnWeighings summer = AutumnWeighingsOf(season);
    EXPECT_FALSE(summer.gathered);
    ASSERT_EQ(summer.trusted.size(), 1u);
    EXPECT_EQ(summer.trusted[0].kilograms, 30);
    season.pop_back();
    ASSERT_EQ(AutumnWeighingsOf(season).trusted.size(), 1u);
    EXPECT_TRUE(AutumnWeighingsOf({}).trusted.empty());
}

// A lamb is losing when its own weighings fall clearly, or three or more fall one after another
// by a kilogram or more; a dip the scatter explains is not.
TEST(ForecastTest, ALambLosingWeight) {
    const struct {
        const char* what;
        std::vector<LambWeighing> weighings;
        bool losing;
    } cases[] = {
        {"falling three times", Weighed({{0, 41.5}, {11, 40.9}, {22, 40.2}}), true},
        {"falling by less than a kilogram", Weighed({{0, 41.5}, {11, 41.2}, {22, 40.9}}), false},
        {"down and up", Weighed({{0, 41.5}, {11, 40.2}, {22, 40.4}}), false},
        {"a clear fall over two", Weighed({{0, 44}, {21, 38}}), true},
        {"a dip over two", Weighed({{0, 41.5}, {11, 40.5}}), false},
        {"gaining", Weighed({{0, 40}, {11, 42}}), false},
        {"a clear fall the gut fill explains", Weighed({{0, 44}, {11, 41.5}}), false},
        {"falling on aftermath after the pen",
         Gathered({{0, 40}, {11, 43.5}, {22, 43}, {33, 42.4}}), true},
        {"from the pen, falling as weighed", Gathered({{0, 41.5}, {11, 40.9}, {22, 40.2}}), true},
    };
    for (const auto& c : cases) {
        const auto own = OwnGainOf(c.weighings);
        ASSERT_TRUE(own) << c.what;
        EXPECT_EQ(IsLosing(c.weighings, *own, 1.0), c.losing) << c.what;
    }
}

// The season's gains: the measured mean, and the spread less what two weighings' scatter makes of
// a gain; the scatter of a weighing from the lambs' lines once twenty residuals tell it.
TEST(ForecastTest, PeerGainsAndTheScatterOfAWeighing) {
    const auto gain = [](double gramsPerDay, double span) {
        OwnGain own;
        own.gramsPerDay = gramsPerDay;
        own.count = 2;
        own.sumOfSquaredDays = span * span / 2;
        return own;
    };
    // Over 10 days two weighings of 1 kg scatter make 141 g/day of spread: (100² + 300²)/2...
    const PeerGains peers = PeerGainsOf({gain(0, 10), gain(400, 10), gain(200, 10)}, 1.0);
    EXPECT_EQ(peers.lambs, 3u);
    EXPECT_NEAR(peers.mean, 200, 1e-9);
    EXPECT_NEAR(peers.spread, std::sqrt(40'000.0 - 20'000.0), 1e-6);
    // ... and a spread the scatter explains whole leaves the least.
    EXPECT_NEAR(PeerGainsOf({gain(190, 10), gain(210, 10)}, 1.0).spread,
                ForecastNorms.leastSpreadBetweenLambs, 1e-9);
    EXPECT_EQ(PeerGainsOf({gain(250, 10)}, 1.0).spread, ForecastNorms.afterGatheringUncertainty);
    EXPECT_NEAR(PeerGainsOf({gain(900, 10), gain(100, 10)}, 1.0).mean, 300, 1e-9); // capped

    std::vector<OwnGain> lines(19, *OwnGainOf(Weighed({{0, 20.5}, {20, 25}, {40, 32.5}})));
    EXPECT_EQ(WeighingSpreadOf(lines), ForecastNorms.weighingSpreadKilograms);
    lines.push_back(lines.back());
    EXPECT_NEAR(WeighingSpreadOf(lines), std::sqrt(1.5), 1e-9);
}

// Where the gain comes from: the farmer's feeding while no lamb has a gain of its own, else the
// peers', the lamb's own shrunk toward them by how sure each is, a losing lamb's loss as it is.
TEST(ForecastTest, TheGain) {
    const PeerGains peers{10, 100, 50};
    const auto one = Weighed({{0, 40}}, JobKind::AutumnWeighing);
    const auto week = Weighed({{0, 40}, {10, 43}}); // 300 g/day, its scatter 141 g/day
    const auto losing = Weighed({{0, 41.5}, {11, 40.9}, {22, 40.2}});
    const struct {
        const char* what;
        std::vector<LambWeighing> weighings;
        std::optional<PeerGains> peers;
        AfterGathering feeding;
        double gramsPerDay, uncertainty;
        GainSource source;
        bool losing;
    } cases[] = {
        {"just gathered", one, std::nullopt, AfterGathering::JustGathered, 50, 100,
         GainSource::AfterGathering, false},
        {"finishing feed", one, std::nullopt, AfterGathering::FinishingFeed, 400, 100,
         GainSource::AfterGathering, false},
        {"the peers' after gathering", one, peers, AfterGathering::FinishingFeed, 100, 50,
         GainSource::Peers, false},
        // weight 2500 / (2500 + 20000) = 1/9.
        {"own and peers", week, peers, AfterGathering::Infield, 300.0 / 9 + 800.0 / 9,
         std::sqrt(20'000.0 / 9), GainSource::Own, false},
        {"own and the feeding", week, std::nullopt, AfterGathering::JustGathered,
         300.0 / 3 + 100.0 / 3, std::sqrt(20'000.0 / 3), GainSource::Own, false},
        {"losing", losing, peers, AfterGathering::Infield, OwnGainOf(losing)->gramsPerDay,
         1000 / std::sqrt(OwnGainOf(losing)->sumOfSquaredDays), GainSource::Own, true},
    };
    for (const auto& c : cases) {
        const GainEstimate gain =
            EstimateGain(c.weighings, OwnGainOf(c.weighings), c.peers, c.feeding, 1.0);
        EXPECT_NEAR(gain.gramsPerDay, c.gramsPerDay, 1e-6) << c.what;
        EXPECT_NEAR(gain.uncertainty, c.uncertainty, 1e-6) << c.what;
        EXPECT_EQ(gain.source, c.source) << c.what;
        EXPECT_EQ(gain.losing, c.losing) << c.what;
    }
    const auto fast = Weighed({{0, 20}, {10, 30}});
    EXPECT_TRUE(EstimateGain(fast, OwnGainOf(fast), peers, AfterGathering::Infield, 1.0).capped);
}

// The range: the line's point on the day, widening with the days from the weighings' middle,
// never narrower than the gut fill.
TEST(ForecastTest, TheRange) {
    const GainEstimate gain{
        .gramsPerDay = 200, .uncertainty = 30, .source = GainSource::Own, .checkEnds = {}};
    const auto two = Weighed({{0, 40}, {10, 42.4}});
    const WeightRange on = LiveWeightRange(two, gain, Day + 25, 1.0);
    EXPECT_NEAR(on.forecast, 41.2 + 0.2 * 20, 1e-9);
    // The gain's 30 g/day and the change of phase's 50 over the 20 days from the middle.
    EXPECT_NEAR(on.high - on.forecast, 1.96 * std::sqrt(1.5 + 0.02 * 0.02 * (900 + 2500)), 1e-9);
    EXPECT_NEAR(on.forecast - on.low, on.high - on.forecast, 1e-9);
    const WeightRange tight = LiveWeightRange(two, gain, Day + 10, 0.5);
    EXPECT_NEAR(tight.high - tight.forecast, ForecastNorms.gutFillKilograms, 1e-9);
}

// A line from the autumn weighing that ends inside the weaning check measures the check: the days
// ahead past it go at the aftermath's gain, with its uncertainty. A line past the check, or one
// not from the autumn weighing, goes on at its own gain.
TEST(ForecastTest, TheWeaningCheckEnds) {
    const std::vector<LambWeighing> check = Gathered({{0, 40}, {11, 40.6}});
    const GainEstimate measured{
        .gramsPerDay = 60, .uncertainty = 30, .source = GainSource::Own, .checkEnds = {}};
    GainEstimate gain = measured;
    AllowForWeaningCheck(gain, check, AfterGathering::JustGathered);
    ASSERT_EQ(gain.checkEnds, Day + WeaningCheckDays);
    EXPECT_EQ(gain.afterCheck, AfterGatheringGramsPerDay(AfterGathering::Infield));
    const WeightRange range = LiveWeightRange(check, gain, Day + 18, 1.0);
    // From the line's middle (day 5.5) to the check's end at 60 g/day, then 4 days at 225.
    EXPECT_NEAR(range.forecast, 40.3 + 0.06 * 8.5 + 0.225 * 4, 1e-9);
    EXPECT_NEAR(
        range.high - range.forecast,
        1.96 * std::sqrt(1.5 + Squared(0.0085 * 30) + Squared(0.004 * 100) + Squared(0.0125 * 50)),
        1e-9);
    // Before the check ends the measured gain holds.
    EXPECT_NEAR(LiveWeightRange(check, gain, Day + 13, 1.0).forecast, 40.3 + 0.06 * 7.5, 1e-9);
    // The farmer's finishing feed is the gain after the check.
    gain = measured;
    AllowForWeaningCheck(gain, check, AfterGathering::FinishingFeed);
    EXPECT_EQ(gain.afterCheck, AfterGatheringGramsPerDay(AfterGathering::FinishingFeed));

    for (const auto& line : {Weighed({{0, 40}, {11, 40.6}}), Gathered({{0, 40}, {14, 41}})}) {
        gain = measured;
        AllowForWeaningCheck(gain, line, AfterGathering::JustGathered);
        EXPECT_FALSE(gain.checkEnds) << line.back().day - Day;
    }
}

// Whether a lamb back from the gathering pen loses weight is judged as weighed: put on the
// aftermath's footing its pen weight of 53 kg would be 56,8, and the 52,6 and 53,0 after it a
// fall of some 4 kg that is only the gut's refill.
TEST(ForecastTest, BackFromThePenIsNoLoss) {
    ForecastChoices choices;
    choices.day = Day + 20;
    choices.targets = {TargetKind::Live, 55, 55};
    const LambOutlook outlook = OutlookOf(Gathered({{0, 53}, {11, 52.6}, {18, 53}}), LambSex::Ewe,
                                          {}, SeasonFigures{}, choices);
    ASSERT_TRUE(outlook.gain);
    EXPECT_FALSE(outlook.gain->losing);
    EXPECT_NE(outlook.group, ReadyGroup::Losing);
}

// The dressing percentage by breed, where the lamb came from, and sex.
TEST(ForecastTest, DressingShares) {
    const struct {
        Breed breed;
        WeighedFrom from;
        LambSex sex;
        double share;
    } cases[] = {
        {Breed::KvitSau, WeighedFrom::Gathering, LambSex::Ewe, 0.45},
        {Breed::KvitSau, WeighedFrom::AftermathGrazing, LambSex::Ewe, 0.42},
        {Breed::Spael, WeighedFrom::Gathering, LambSex::Ewe, 0.42},
        {Breed::Spael, WeighedFrom::AftermathGrazing, LambSex::Ewe, 0.39},
        {Breed::KvitSau, WeighedFrom::Gathering, LambSex::Ram, 0.43},
        {Breed::Spael, WeighedFrom::AftermathGrazing, LambSex::Ram, 0.37},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(DressingShare(c.breed, c.from, c.sex), c.share, 1e-12) << c.share;
}

// A carcass in the group whose ends hold it, to a tenth; below the lightest, past the heaviest.
TEST(ForecastTest, PriceGroups) {
    const PriceTable table = DefaultPriceTable();
    const struct {
        double carcass;
        PricePlace place;
        std::size_t group;
    } cases[] = {{13.04, PricePlace::Below, 0},    {13.05, PricePlace::Inside, 0},
                 {15.0, PricePlace::Inside, 0},    {15.1, PricePlace::Inside, 1},
                 {18.04, PricePlace::Inside, 2},   {24.0, PricePlace::Inside, 3},
                 {24.05, PricePlace::TooHeavy, 0}, {31.4, PricePlace::TooHeavy, 0}};
    for (const auto& c : cases) {
        const PriceStanding standing = StandingOf(c.carcass, table);
        EXPECT_EQ(standing.place, c.place) << c.carcass;
        if (c.place == PricePlace::Inside) {
            EXPECT_EQ(standing.group, c.group) << c.carcass;
        }
    }
    EXPECT_EQ(StandingOf(40, PriceTable{{{13.1, std::nullopt}}}).place, PricePlace::Inside);
}

// The groups as the farmer types them, the older steps too; text that is no groups reads as none.
TEST(ForecastTest, PriceGroupsAsText) {
    const struct {
        const char* text;
        std::optional<PriceTable> table;
    } cases[] = {
        {"13,1-15,0 15,1-16,0 16,1-18,0 18,1-24,0", DefaultPriceTable()},
        {"18.1-24 13,1-15  15,1-16,0 16,1-18", DefaultPriceTable()},
        {"13,1 15,1 16,1", PriceTable{{{13.1, 15.0}, {15.1, 16.0}, {16.1, std::nullopt}}}},
        {"13,1 16,1-20", PriceTable{{{13.1, 16.0}, {16.1, 20.0}}}},
        {"", PriceTable{}},
        {"13,1 femten", std::nullopt},
        {"13,1-15,0 14,0-16,0", std::nullopt}, // overlapping
        {"16,0-13,1", std::nullopt},           // upside down
        {"13,1- 15,1-16", std::nullopt},       // the first reaches past the second
    };
    for (const auto& c : cases)
        EXPECT_EQ(PriceTableFromText(c.text), c.table) << c.text;
    EXPECT_EQ(PriceTableText(DefaultPriceTable()), "13,1-15,0 15,1-16,0 16,1-18,0 18,1-24,0");
    EXPECT_EQ(PriceTableFromSetting("13,1 15,1 16,1"), DefaultPriceTable());
    EXPECT_EQ(PriceGroupText({16.1, 18.0}), "16,1–18,0");
}

// The groups at their edges: the low end reaching the target is ready, the high end only maybe.
TEST(ForecastTest, GroupEdges) {
    const struct {
        WeightRange range;
        double target;
        ReadyGroup group;
    } cases[] = {
        {{40, 43, 46}, 40, ReadyGroup::Ready}, {{39.9, 43, 46}, 40, ReadyGroup::Maybe},
        {{34, 37, 40}, 40, ReadyGroup::Maybe}, {{33.9, 36.9, 39.9}, 40, ReadyGroup::NotReady},
        {{50, 53, 56}, 40, ReadyGroup::Ready},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupOf(c.range, c.target), c.group) << c.range.low;
}

// What sets a lamb apart goes before its weight: kept, not seen lately, weighed too long ago,
// losing, too heavy; then the target, live or carcass, by the lamb's sex.
TEST(ForecastTest, TheOutlookOnTheDay) {
    const auto autumn = Weighed({{0, 40}}, JobKind::AutumnWeighing);
    const auto heavy = Weighed({{0, 70}, {10, 71.5}});
    const auto losing = Weighed({{0, 41.5}, {11, 40.9}, {22, 40.2}});
    const SeasonFigures season;
    const struct {
        const char* what;
        std::vector<LambWeighing> weighings;
        LambStanding standing;
        std::int64_t day;
        TargetKind kind;
        ReadyGroup group;
    } cases[] = {
        {"never weighed", {}, {}, 0, TargetKind::Live, ReadyGroup::NeverWeighed},
        {"kept, never weighed", {}, {true, {}}, 0, TargetKind::Live, ReadyGroup::Kept},
        {"kept", heavy, {true, {}}, 12, TargetKind::Live, ReadyGroup::Kept},
        {"not seen", heavy, {false, Day + 10}, 12, TargetKind::Live, ReadyGroup::NotSeenLately},
        {"42 days on", autumn, {}, 42, TargetKind::Live, ReadyGroup::Maybe},
        {"43 days on", autumn, {}, 43, TargetKind::Live, ReadyGroup::WeighAgain},
        {"losing", losing, {}, 25, TargetKind::Live, ReadyGroup::Losing},
        {"too heavy", heavy, {}, 12, TargetKind::Live, ReadyGroup::TooHeavy},
        {"not ready", autumn, {}, 0, TargetKind::Live, ReadyGroup::NotReady},
        {"carcass", autumn, {}, 20, TargetKind::Carcass, ReadyGroup::Maybe},
    };
    ForecastChoices choices;
    for (const auto& c : cases) {
        choices.day = Day + c.day;
        choices.targets = {c.kind, 55, 55};
        if (c.kind == TargetKind::Carcass)
            choices.targets = {c.kind, 21, 21};
        const LambOutlook outlook =
            OutlookOf(c.weighings, LambSex::Ewe, c.standing, season, choices);
        EXPECT_EQ(outlook.group, c.group) << c.what;
        EXPECT_EQ(outlook.live.has_value(), !c.weighings.empty() && c.day <= 42) << c.what;
    }
}

// Where the lamb came from: the autumn weighing as the farmer says, later ones after aftermath. A
// gathered lamb's weights are put as after aftermath, its carcass by that share; a lamb not
// gathered yet is as weighed. The ram lamb dresses two points below the ewe lamb.
TEST(ForecastTest, EachWeighingsPlace) {
    ForecastChoices choices;
    choices.day = Day + 1;
    const auto outlook = [&choices](const std::vector<LambWeighing>& weighings, LambSex sex) {
        return OutlookOf(weighings, sex, {}, {}, choices);
    };
    const auto pen = Weighed({{0, 40}}, JobKind::AutumnWeighing);
    const double gain = 0.225; // the feeding chosen, a day on
    const struct {
        const char* what;
        std::vector<LambWeighing> weighings;
        LambSex sex;
        WeighedFrom autumn;
        double live, share;
    } cases[] = {
        {"from the pen", pen, LambSex::Ewe, WeighedFrom::Gathering, 40 * 0.45 / 0.42 + gain, 0.42},
        {"a ram lamb from the pen", pen, LambSex::Ram, WeighedFrom::Gathering,
         40 * 0.43 / 0.40 + gain, 0.40},
        {"off aftermath", pen, LambSex::Ewe, WeighedFrom::AftermathGrazing, 40 + gain, 0.42},
        {"not gathered", Weighed({{0, 40}}), LambSex::Ewe, WeighedFrom::Gathering, 40 + gain, 0.45},
    };
    for (const auto& c : cases) {
        choices.weighedFrom = c.autumn;
        const LambOutlook seen = outlook(c.weighings, c.sex);
        EXPECT_NEAR(seen.live->forecast, c.live, 1e-9) << c.what;
        EXPECT_NEAR(seen.carcass->forecast / seen.live->forecast, c.share, 1e-9) << c.what;
        EXPECT_EQ(seen.last->kilograms, 40) << c.what;
    }
    choices.weighedFrom = WeighedFrom::Gathering;
    auto later = pen;
    later.push_back({Day + 1, 40.5, JobKind::OtherWeighings});
    EXPECT_EQ(WeighedFromOf(later[0], true, choices), WeighedFrom::Gathering);
    EXPECT_EQ(WeighedFromOf(later[1], true, choices), WeighedFrom::AftermathGrazing);
    EXPECT_EQ(WeighedFromOf(later[1], false, choices), WeighedFrom::Gathering);
}

// A change of unit takes the targets along by each sex's dressing share, and back.
TEST(ForecastTest, TargetsInTheOtherWeight) {
    const DeliveryTargets carcass{TargetKind::Carcass, 15.1, 15.1};
    const DeliveryTargets live =
        TargetsAs(carcass, TargetKind::Live, Breed::KvitSau, WeighedFrom::Gathering);
    EXPECT_EQ(live.kind, TargetKind::Live);
    EXPECT_NEAR(live.ewe, 33.6, 1e-9); // as the slaughterhouse's own table has it
    EXPECT_NEAR(live.ram, 35.1, 1e-9);
    const DeliveryTargets back =
        TargetsAs(live, TargetKind::Carcass, Breed::KvitSau, WeighedFrom::Gathering);
    EXPECT_NEAR(back.ewe, 15.1, 1e-9);
    EXPECT_NEAR(back.ram, 15.1, 1e-9);
    EXPECT_EQ(TargetsAs(carcass, TargetKind::Carcass, Breed::Spael, WeighedFrom::Gathering).ewe,
              15.1);
}

// A stored number or a list's index comes back as the same choice; another number as none.
TEST(ForecastTest, ChoicesByNumber) {
    for (AfterGathering feeding : AllAfterGathering)
        EXPECT_EQ(AfterGatheringFromNumber(ChoiceNumber(feeding)), feeding);
    for (Breed breed : AllBreeds)
        EXPECT_EQ(BreedFromNumber(ChoiceNumber(breed)), breed);
    for (TargetKind kind : AllTargetKinds)
        EXPECT_EQ(TargetKindFromNumber(ChoiceNumber(kind)), kind);
    EXPECT_FALSE(AfterGatheringFromNumber(3));
    EXPECT_FALSE(BreedFromNumber(-1));
}
