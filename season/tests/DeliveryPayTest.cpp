// What a delivery pays by week, and when each lamb reaches its target.
#include "season/DeliveryPay.h"

#include "common/DateValue.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace flokk;

namespace {

// Monday 8 September 2025, week 37.
const std::int64_t Day = static_cast<std::int64_t>(DateToValue(2025, 9, 8));

PayTable FlatPrices() {
    PayTable table = DefaultPayTable();
    table.changePerWeek = 0;
    return table;
}

// An ewe lamb gathered two weeks before the day and weighed a week later and on the day, gaining
// evenly: the list's forecast carries its line on.
SeasonLamb EvenLamb(const std::string& number, double kilogramsToday, double gramsPerDay,
                    std::int64_t lastWeighed = Day) {
    SeasonLamb lamb{number, "1234567" + number, LambSex::Ewe, {}, false};
    for (std::int64_t ago : {14, 7, 0}) {
        const std::int64_t day = lastWeighed - ago;
        lamb.weighings.push_back({day, kilogramsToday - gramsPerDay / 1000 * (Day - day),
                                  ago == 14 ? JobKind::AutumnWeighing : JobKind::OtherWeighings});
    }
    return lamb;
}

DeliveryPay PayOf(const std::vector<SeasonLamb>& lambs, const PayTable& table,
                  DeliveryTargets targets = {}) {
    ForecastChoices choices;
    choices.day = Day;
    choices.targets = targets;
    choices.weighedFrom = WeighedFrom::AftermathGrazing; // as the lines below are drawn
    return DeliveryPayOf(lambs, DeliveryListOf(lambs, choices), choices, table);
}

// Live weights below are after aftermath grazing: kvit sau ewe lambs dress at 42 %.
struct WaitCase {
    const char* what;
    double liveToday, gramsPerDay;
    bool flat;
    bool waitingPays;
};

void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.what;
}

class SendOrWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(SendOrWait, BestWeekFollowsTheGroupsAndThePrice) {
    const WaitCase& c = GetParam();
    const DeliveryPay pay = PayOf({EvenLamb("000001", c.liveToday, c.gramsPerDay)},
                                  c.flat ? FlatPrices() : DefaultPayTable());
    ASSERT_EQ(pay.lambs.size(), 1u);
    const LambPay& lamb = pay.lambs.front();
    for (const auto& kroner : lamb.kroner)
        ASSERT_TRUE(kroner);
    ASSERT_TRUE(lamb.bestWeek);
    if (c.waitingPays) {
        EXPECT_GT(*lamb.bestWeek, 0u);
        EXPECT_GT(*lamb.kroner[1], *lamb.kroner[0]);
    } else {
        EXPECT_EQ(*lamb.bestWeek, 0u);
        EXPECT_LT(*lamb.kroner[1], *lamb.kroner[0]);
    }
    EXPECT_EQ(pay.bestIn[*lamb.bestWeek], 1u);
    EXPECT_DOUBLE_EQ(pay.totals[0], *lamb.kroner[0]);
}

INSTANTIATE_TEST_SUITE_P(
    DeliveryPay, SendOrWait,
    ::testing::Values(
        // 15.8 kg carcass, a week later 16.2: the next group pays 4.50 kr/kg more, though the
        // price falls by more than the weight alone makes up.
        WaitCase{"below a group, climbs it next week", 37.6, 120, false, true},
        // 24.8 kg, past the upper end, paid less, and the price falls.
        WaitCase{"past the upper end", 59.0, 150, false, false},
        // 20 kg inside the best group, 0.3 kg carcass a week: worth it only while the price holds.
        WaitCase{"best group, flat price", 47.6, 100, true, true},
        WaitCase{"best group, falling price", 47.6, 100, false, false}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST(ExpectedSettlement, AStraddlingLambIsWorthTheChanceOfEachSide) {
    const PayTable table = FlatPrices();
    const int week = 37;
    // 16.0 kg is the top of 15,1-16,0; one kilogram up is in 16,1-18,0 at 4.50 kr/kg more.
    const double straddling = ExpectedSettlement({15.0, 16.0, 17.0}, week, table);
    EXPECT_GT(straddling, SettlementOf(16.0, week, table) + 20);
    EXPECT_LT(straddling, SettlementOf(16.5, week, table));
    // Inside one group the pay is even in the weight: the range's middle tells it all.
    EXPECT_NEAR(ExpectedSettlement({19.0, 20.0, 21.0}, week, table),
                SettlementOf(20.0, week, table), 0.5);
}

TEST(PayTable, GroupsSubsidyAndWeekPrices) {
    const PayTable table = DefaultPayTable();
    EXPECT_DOUBLE_EQ(BestPriceInWeek(table, 33), 82.00);
    EXPECT_DOUBLE_EQ(BestPriceInWeek(table, 36), 79.70);
    EXPECT_DOUBLE_EQ(BestPriceInWeek(table, 40), 70.50);
    EXPECT_DOUBLE_EQ(BestPriceInWeek(table, 46), 70.50);
    EXPECT_DOUBLE_EQ(BestPriceInWeek(table, 2), 70.50); // the winter after
    // 12.9 kg: under the lightest group and without the base subsidy; 13.0 kg with it.
    EXPECT_NEAR(SettlementOf(12.9, 35, table), 12.9 * (82.00 - 11.50), 1e-9);
    EXPECT_NEAR(SettlementOf(13.0, 35, table), 13.0 * (82.00 - 11.50 + 5.60), 1e-9);
    EXPECT_NEAR(SettlementOf(16.1, 35, table), 16.1 * (82.00 - 1.00 + 5.60), 1e-9);
    EXPECT_NEAR(SettlementOf(24.04, 35, table), 24.0 * (82.00 + 5.60), 1e-9);
    EXPECT_NEAR(SettlementOf(24.1, 35, table), 24.1 * (82.00 - 3.00 + 5.60), 1e-9);
}

TEST(PayTable, TypedReadsBackAndWeeksHoldUntilTheNext) {
    const PayTableReading reading = PayTableFromText("# Nortura 2025\r\n"
                                                     "gruppe 13,1-16,0 -4\n"
                                                     "gruppe 16,1-24,0 0\n"
                                                     "\n"
                                                     "grunntilskot 13,0 6,60\n"
                                                     "veke 34 85,50\n"
                                                     "uke 36 80,00\n"
                                                     "uke 2 90\n");
    ASSERT_TRUE(reading.table);
    const PayTable& table = *reading.table;
    EXPECT_DOUBLE_EQ(BestPriceInWeek(table, 30), 85.50);
    EXPECT_DOUBLE_EQ(BestPriceInWeek(table, 35), 85.50);
    EXPECT_DOUBLE_EQ(BestPriceInWeek(table, 51), 80.00);
    EXPECT_DOUBLE_EQ(BestPriceInWeek(table, 3), 90.00);
    EXPECT_EQ(PayTableFromText(PayTableText(table)).table, table);
    EXPECT_EQ(PayTableFromText(PayTableText(DefaultPayTable())).table, DefaultPayTable());
    EXPECT_TRUE(StepsWithoutPay(DefaultPriceTable(), DefaultPayTable()).empty());
    EXPECT_EQ(StepsWithoutPay(DefaultPriceTable(), table).size(), 4u);
}

struct GarbledCase {
    const char* text;
    std::optional<std::size_t> line;
};

void PrintTo(const GarbledCase& c, std::ostream* out) {
    *out << c.text;
}

class GarbledPayTable : public ::testing::TestWithParam<GarbledCase> {};

TEST_P(GarbledPayTable, IsNotReadAndTheLineIsNamed) {
    const PayTableReading reading = PayTableFromText(GetParam().text);
    EXPECT_FALSE(reading.table);
    EXPECT_EQ(reading.garbledLine, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    DeliveryPay, GarbledPayTable,
    ::testing::Values(GarbledCase{"gruppe 13,1-16,0 -4\nuke 35 80\ngruppe 16,1-24,0 null\n", 3},
                      GarbledCase{"gruppe 13,1-16,0 -4\ngruppe 15,1-24,0 0\nuke 35 80\n", 2},
                      GarbledCase{"gruppe 13,1-24,0 0\nuke 36 80\nuke 35 82\n", 3},
                      GarbledCase{"gruppe 13,1-24,0 0\nuke 54 80\n", 2},
                      GarbledCase{"gruppe 13,1-24,0 0\nuke 35 80\nendring -2 til 40\n", 3},
                      GarbledCase{"gruppe 13,1 0\nuke 35 80\n", 1}, GarbledCase{"pris 80\n", 1},
                      // Whole lines, but no price: nothing to reckon with.
                      GarbledCase{"gruppe 13,1-24,0 0\n", std::nullopt},
                      GarbledCase{"", std::nullopt}));

TEST(WeekOf, CountsByIsoWeeks) {
    EXPECT_EQ(WeekOf(static_cast<std::int64_t>(DateToValue(2024, 9, 2))), 36);
    EXPECT_EQ(WeekOf(static_cast<std::int64_t>(DateToValue(2024, 9, 1))), 35);
    EXPECT_EQ(WeekOf(static_cast<std::int64_t>(DateToValue(2026, 12, 31))), 53);
    EXPECT_EQ(WeekOf(static_cast<std::int64_t>(DateToValue(2027, 1, 4))), 1);
    EXPECT_EQ(WeekOf(static_cast<std::int64_t>(DateToValue(2025, 12, 29))), 1);
}

TEST(DeliveryPay, WhenEachLambReachesItsTarget) {
    const DeliveryTargets target{TargetKind::Carcass, 18.0, 18.0};
    const DeliveryPay pay = PayOf({EvenLamb("000001", 47.6, 200), // 20 kg: there already
                                   EvenLamb("000002", 41.5, 250), // 17.4 kg, 0.1 kg a day
                                   EvenLamb("000003", 30.0, 100), // 12.6 kg: not in six weeks
                                   // Weighed a month ago: its forecast ends in 12 days.
                                   EvenLamb("000004", 38.0, 200, Day - 30)},
                                  DefaultPayTable(), target);
    ASSERT_EQ(pay.lambs.size(), 4u);
    std::map<std::string, TargetReach> reach;
    for (const LambPay& lamb : pay.lambs)
        reach[lamb.number] = lamb.reach;
    ASSERT_EQ(reach["000001"].kind, TargetReach::Kind::OnDay);
    EXPECT_EQ(reach["000001"].day, Day);
    ASSERT_EQ(reach["000002"].kind, TargetReach::Kind::OnDay);
    // The low end lags the middle, the more the further ahead: some weeks more.
    EXPECT_GT(reach["000002"].day, Day + 14);
    EXPECT_LT(reach["000002"].day, Day + 35);
    EXPECT_EQ(reach["000003"].kind, TargetReach::Kind::Beyond);
    EXPECT_EQ(reach["000004"].kind, TargetReach::Kind::Unknown);
    EXPECT_EQ(pay.readyBeyond, 1u);
    EXPECT_EQ(pay.readyUnknown, 1u);
    ASSERT_EQ(pay.readyByWeek.size(), 2u);
    EXPECT_EQ(pay.readyByWeek[0].week, 37);
    EXPECT_EQ(pay.readyByWeek[0].lambs, 1u);
    EXPECT_EQ(pay.readyByWeek[1].week, WeekOf(reach["000002"].day));
    // The month-old one has a figure for this week and the next only.
    const auto old = std::find_if(pay.lambs.begin(), pay.lambs.end(),
                                  [](const LambPay& lamb) { return lamb.number == "000004"; });
    EXPECT_TRUE(old->kroner[1]);
    EXPECT_FALSE(old->kroner[2]);
    EXPECT_EQ(pay.reckoned, (std::array<std::size_t, PayWeeks>{4, 4, 3, 3}));
    EXPECT_EQ(ReachText(reach["000003"], WordsFor::Programs), "over 6 uker");
}

TEST(DeliveryPay, LeavesOutWhatTheListLeavesOut) {
    SeasonLamb kept = EvenLamb("000001", 47.6, 200);
    kept.kept = true;
    SeasonLamb never{"000002", "1234567000002", LambSex::Ram, {}, false};
    const DeliveryPay pay = PayOf({kept, never, EvenLamb("000003", 47.6, 200)}, DefaultPayTable());
    ASSERT_EQ(pay.lambs.size(), 1u);
    EXPECT_EQ(pay.lambs.front().number, "000003");
}

} // namespace
