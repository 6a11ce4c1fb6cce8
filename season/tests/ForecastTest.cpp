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

} // namespace

// Three weeks of own weighings count half, more count more, fewer not at all.
TEST(ForecastTest, OwnGainCountsByTheDaysItSpans) {
    const struct {
        std::int64_t span;
        double weight;
    } cases[] = {{0, 0}, {20, 0}, {21, 0.5}, {42, 2.0 / 3}, {189, 0.9}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(OwnGainWeight(c.span), c.weight) << c.span;
    EXPECT_FALSE(OwnGainOf(Weighed({{0, 20}, {20, 26}})));
    ASSERT_TRUE(OwnGainOf(Weighed({{0, 20}, {21, 26.3}})));
    EXPECT_NEAR(OwnGainOf(Weighed({{0, 20}, {21, 26.3}}))->gramsPerDay, 300, 1e-9);
}

// The line through three or more weighings and its standard error; two leave no error.
TEST(ForecastTest, TheLineThroughAnOwnWeighings) {
    const auto straight = OwnGainOf(Weighed({{0, 20}, {20, 26}, {40, 32}}));
    ASSERT_TRUE(straight);
    EXPECT_NEAR(straight->gramsPerDay, 300, 1e-9);
    EXPECT_NEAR(*straight->standardError, 0, 1e-9);
    // Residuals +0.5, -1, +0.5 around a 300 g/day line: SE = sqrt(1.5 / 1 / 800) kg/day.
    const auto scattered = OwnGainOf(Weighed({{0, 20.5}, {20, 25}, {40, 32.5}}));
    ASSERT_TRUE(scattered);
    EXPECT_NEAR(scattered->gramsPerDay, 300, 1e-9);
    EXPECT_NEAR(*scattered->standardError, std::sqrt(1.5 / 800) * 1000, 1e-9);
    EXPECT_FALSE(OwnGainOf(Weighed({{0, 20}, {40, 32}}))->standardError);
}

// Where the gain comes from, shrunk toward the peers, capped, and its uncertainty.
TEST(ForecastTest, TheGain) {
    const PeerGains peers{200, 80};
    const struct {
        const char* what;
        std::vector<LambWeighing> weighings;
        AfterGathering feeding;
        double gramsPerDay, uncertainty;
        bool capped;
        GainSource source;
    } cases[] = {
        {"one weighing", Weighed({{0, 30}}), AfterGathering::Infield, 200, 80, false,
         GainSource::Peers},
        {"20 days", Weighed({{0, 30}, {20, 40}}), AfterGathering::Infield, 200, 80, false,
         GainSource::Peers},
        // 21 days at 400 g/day: half own, half peers; two weighings: the peers' spread.
        {"21 days", Weighed({{0, 30}, {21, 38.4}}), AfterGathering::Infield, 300, 80, false,
         GainSource::Own},
        {"straight line over 42 days", Weighed({{0, 30}, {21, 36.3}, {42, 42.6}}),
         AfterGathering::Infield, 2.0 / 3 * 300 + 1.0 / 3 * 200, 1.0 / 3 * 80, false,
         GainSource::Own},
        {"too fast", Weighed({{0, 20}, {42, 62}}), AfterGathering::Infield,
         2.0 / 3 * 500 + 1.0 / 3 * 200, 80, true, GainSource::Own},
        {"losing", Weighed({{0, 40}, {42, 35.8}}), AfterGathering::Infield, 1.0 / 3 * 200, 80, true,
         GainSource::Own},
        {"autumn weighing, just gathered", Weighed({{0, 20}, {42, 32.6}}, JobKind::AutumnWeighing),
         AfterGathering::JustGathered, 50, 100, false, GainSource::AfterGathering},
        {"autumn weighing, infield", Weighed({{0, 40}}, JobKind::AutumnWeighing),
         AfterGathering::Infield, 225, 100, false, GainSource::AfterGathering},
        {"autumn weighing, finishing feed", Weighed({{0, 40}}, JobKind::AutumnWeighing),
         AfterGathering::FinishingFeed, 400, 100, false, GainSource::AfterGathering},
    };
    for (const auto& c : cases) {
        const GainEstimate gain = EstimateGain(c.weighings, peers, c.feeding);
        EXPECT_NEAR(gain.gramsPerDay, c.gramsPerDay, 1e-6) << c.what;
        EXPECT_NEAR(gain.uncertainty, c.uncertainty, 1e-6) << c.what;
        EXPECT_EQ(gain.capped, c.capped) << c.what;
        EXPECT_EQ(gain.source, c.source) << c.what;
    }
}

// The season's lambs' own gains give the mean and the spread; too few keep the norms'.
TEST(ForecastTest, PeerGains) {
    const PeerGains none = PeerGainsOf({});
    EXPECT_EQ(none.mean, ForecastNorms.gramsPerDayWithoutPeers);
    EXPECT_EQ(none.spread, ForecastNorms.spreadWithoutPeers);
    const PeerGains one = PeerGainsOf({250});
    EXPECT_EQ(one.mean, 250);
    EXPECT_EQ(one.spread, ForecastNorms.spreadWithoutPeers);
    const PeerGains two = PeerGainsOf({200, 400});
    EXPECT_EQ(two.mean, 300);
    EXPECT_NEAR(two.spread, std::sqrt(20'000.0), 1e-9);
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

// The steps cleared count from the step's own weight on.
TEST(ForecastTest, PriceSteps) {
    const std::vector<double> steps = DefaultPriceSteps();
    const struct {
        double carcass;
        std::size_t cleared;
    } cases[] = {{13.09, 0}, {13.1, 1}, {15.09, 1}, {15.1, 2}, {16.1, 3}, {25, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(PriceStepsCleared(c.carcass, steps), c.cleared) << c.carcass;
    EXPECT_EQ(PriceStepsCleared(14, {12, 13.5}), 2u); // the farmer's own steps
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

// The range widens with the days ahead; 42 days after the last weighing is the last day with a
// figure; the target is live or carcass weight, by the lamb's sex.
TEST(ForecastTest, TheOutlookOnTheDay) {
    const std::vector<LambWeighing> weighings = Weighed({{0, 40}}, JobKind::AutumnWeighing);
    ForecastChoices choices;
    choices.afterGathering = AfterGathering::FinishingFeed;
    choices.targets = {TargetKind::Live, 55, 60};
    const struct {
        std::int64_t daysAhead;
        LambSex sex;
        TargetKind kind;
        ReadyGroup group;
        double low, forecast, high;
    } cases[] = {
        {0, LambSex::Ewe, TargetKind::Live, ReadyGroup::NotReady, 38, 40, 42},
        {42, LambSex::Ewe, TargetKind::Live, ReadyGroup::Maybe, 50.6, 56.8, 63},
        {42, LambSex::Ram, TargetKind::Live, ReadyGroup::Maybe, 50.6, 56.8, 63},
        {43, LambSex::Ewe, TargetKind::Live, ReadyGroup::WeighAgain, 0, 0, 0},
        {20, LambSex::Ewe, TargetKind::Carcass, ReadyGroup::Ready, 44, 48, 52},
        {20, LambSex::Ram, TargetKind::Carcass, ReadyGroup::Maybe, 44, 48, 52},
    };
    for (const auto& c : cases) {
        choices.day = Day + c.daysAhead;
        choices.targets.kind = c.kind;
        if (c.kind == TargetKind::Carcass)
            choices.targets.ewe = choices.targets.ram = 44 * 0.45; // the ewe lamb's low end
        const LambOutlook outlook = OutlookOf(weighings, c.sex, {}, choices);
        if (outlook.carcass) {
            const double share = c.sex == LambSex::Ewe ? 0.45 : 0.43;
            EXPECT_NEAR(outlook.carcass->forecast, outlook.live->forecast * share, 1e-9);
        }
        EXPECT_EQ(outlook.group, c.group) << c.daysAhead;
        ASSERT_TRUE(outlook.last);
        EXPECT_EQ(outlook.live.has_value(), c.group != ReadyGroup::WeighAgain) << c.daysAhead;
        if (outlook.live) {
            EXPECT_NEAR(outlook.live->low, c.low, 1e-9) << c.daysAhead;
            EXPECT_NEAR(outlook.live->forecast, c.forecast, 1e-9) << c.daysAhead;
            EXPECT_NEAR(outlook.live->high, c.high, 1e-9) << c.daysAhead;
        }
    }
    EXPECT_EQ(OutlookOf({}, LambSex::Ewe, {}, choices).group, ReadyGroup::NeverWeighed);
}

// A stored number or a list's index comes back as the same choice; another number as none.
TEST(ForecastTest, ChoicesByNumber) {
    for (AfterGathering feeding : AllAfterGathering)
        EXPECT_EQ(AfterGatheringFromNumber(ChoiceNumber(feeding)), feeding);
    for (Breed breed : AllBreeds)
        EXPECT_EQ(BreedFromNumber(ChoiceNumber(breed)), breed);
    EXPECT_FALSE(AfterGatheringFromNumber(3));
    EXPECT_FALSE(BreedFromNumber(-1));
}
