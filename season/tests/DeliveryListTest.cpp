#include "season/DeliveryList.h"
#include "season/WeightsToday.h"

#include "results/FinishFetch.h"

#include "register/Tdyra.h"
#include "stick/SendJob.h"

#include "common/DateValue.h"
#include "common/PathText.h"

#include "ArchivedFetch.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace flokk;
using namespace flokk::testing;

namespace {

// The lambs of 2011 and the season's weighings: 101 (ewe) gains 300 g/day over 40 days, 107
// (ram) 12 kg in 39; 104 (ram) 750 g/day, more than a lamb gains, so its second weight is taken
// for a misread; 102 (ram) is weighed once, 103 (ewe) is not read again when the others are,
// 105 (ewe) only at the autumn weighing, 106 (ram) never. An adult and last year's weighing of a
// lamb's number stay out.
class DeliveryListTest : public TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        Tdyra list;
        for (auto [number, year, sex] : {std::tuple{"000101", 2011, 2},
                                         {"000102", 2011, 1},
                                         {"000103", 2011, 2},
                                         {"000104", 2011, 1},
                                         {"000105", 2011, 2},
                                         {"000106", 2011, 1},
                                         {"000107", 2011, 1},
                                         {"000050", 2008, 2}}) {
            TsauO sheep;
            sheep.Sau.setNum6(number);
            sheep.Sau.FodAr = year;
            sheep.Sau.Kjonn = sex;
            list.append(std::move(sheep));
        }
        list.Lagre(folder / "Sauer.Data");
        fetch(JobKind::AutumnWeighing, {2010, 9, 15}, "123456700101;060,0;15/09/2010;\r\n");
        fetch(JobKind::OtherWeighings, {2011, 7, 10},
              "123456700101;020,0;10/07/2011;\r\n"
              "123456700103;025,0;10/07/2011;\r\n"
              "123456700104;020,0;10/07/2011;\r\n"
              "123456700107;022,0;10/07/2011;\r\n"
              "123456700050;070,0;10/07/2011;\r\n");
        fetch(JobKind::OtherWeighings, {2011, 8, 19},
              "123456700101;032,0;19/08/2011;\r\n"
              "123456700104;050,0;19/08/2011;\r\n"
              "123456700107;034,0;18/08/2011;\r\n"); // read the day before
        fetch(JobKind::OtherWeighings, {2011, 8, 22}, "123456700102;350,0;22/08/2011;\r\n");
        fetch(JobKind::AutumnWeighing, {2011, 8, 24}, "123456700105;040,0;24/08/2011;\r\n");
    }

    void fetch(JobKind jobKind, std::array<unsigned, 3> date, const std::string& records) {
        ArchiveAFetch(folder, jobKind, date, records);
    }

    DeliveryList delivery(const ForecastChoices& choices) {
        return DeliveryListOf(ForecastRequest{
            folder, {"", "23456789", "1234567", 2011, TagScheme::HerdAndFive}, choices});
    }

    static ForecastChoices On(unsigned month, unsigned day) {
        ForecastChoices choices;
        choices.day = static_cast<std::int64_t>(DateToValue(2011, month, day));
        choices.targets = {TargetKind::Live, 40, 45};
        choices.afterGathering = AfterGathering::Infield;
        return choices;
    }
};

} // namespace

// Every lamb of the register in its group, the heaviest first within a group. No lamb is
// gathered but 105, so it gains by the feeding chosen, its weight from the pen put as after
// aftermath (40 × 45/42); the rams before gathering by their peers 107 (308 g/day), the ewes by
// 101.
TEST_F(DeliveryListTest, TheListOnADay) {
    const ForecastChoices choices = On(8, 29);
    const DeliveryList list = delivery(choices);
    EXPECT_TRUE(list.registerFound);
    EXPECT_EQ(DeliveryText(list, choices),
              "Øremerke;Kjønn;Sist veid;Vekt sist;Tilvekst "
              "g/dag;Lav;Prognose;Høy;Slakt;Pristrinn;Gruppe;Merknad\n"
              "123456700105;T;24.08.2011;40,0;225;41,0;44,0;47,0;18,5;18,1–24,0;klar;kjenn på "
              "holdet\n"
              "123456700107;V;18.08.2011;34,0;308;33,0;37,4;41,7;16,1;16,1–18,0;ikke klar;\n"
              "123456700102;V;22.08.2011;35,0;308;34,0;37,2;40,3;16,0;15,1–16,0;ikke klar;tilvekst "
              "etter snittet for lammene\n"
              "123456700101;T;19.08.2011;32,0;300;30,7;35,0;39,3;15,8;15,1–16,0;ikke klar;\n"
              "123456700103;T;10.07.2011;25,0;300;;;;;;ikke sett sist;tilvekst etter snittet for "
              "lammene, sist sett 10.07.2011\n"
              "123456700104;V;10.07.2011;20,0;308;;;;;;vei på nytt;tvilsom vekt 50,0 kg 19.08.2011 "
              "ikke brukt, tilvekst etter snittet for lammene, sist veid for over 42 dager siden\n"
              "123456700106;V;;;;;;;;;aldri veid;\n");
    EXPECT_EQ(DeliveryCountsText(list), "Gruppe;Antall\n"
                                        "for tung;0\n"
                                        "klar;1\n"
                                        "kanskje;0\n"
                                        "ikke klar;3\n"
                                        "taper seg – sjekk lammet;0\n"
                                        "ikke sett sist;1\n"
                                        "påsett;0\n"
                                        "vei på nytt;1\n"
                                        "aldri veid;1\n");

    // Written lamb by lamb, as the command line does for a flock of any size: the same text.
    bool found = false;
    std::vector<std::string> unreadable;
    const std::vector<SeasonLamb> lambs =
        SeasonLambsOf({folder, {"", "23456789", "1234567", 2011, TagScheme::HerdAndFive}, choices},
                      found, unreadable);
    std::ostringstream written;
    EXPECT_EQ(WriteDeliveryText(lambs, choices, written), list.counts);
    EXPECT_EQ(written.str(), DeliveryText(list, choices));

    // And from the flat flock: the same lambs, weighings and text.
    const SeasonFlock flock =
        SeasonFlockOf({folder, {"", "23456789", "1234567", 2011, TagScheme::HerdAndFive}, choices},
                      found, unreadable);
    ASSERT_EQ(flock.size(), lambs.size());
    for (std::size_t i = 0; i < lambs.size(); ++i) {
        EXPECT_EQ(flock.number(i), lambs[i].number);
        EXPECT_EQ(flock.tag(i), lambs[i].tag);
        EXPECT_EQ(flock.kept(i), lambs[i].kept);
        ASSERT_EQ(flock.weighings(i).size(), lambs[i].weighings.size()) << lambs[i].tag;
        for (std::size_t w = 0; w < lambs[i].weighings.size(); ++w) {
            const LambWeighing stored = flock.weighings(i)[w].weighing();
            EXPECT_EQ(stored.day, lambs[i].weighings[w].day);
            EXPECT_EQ(stored.kilograms, lambs[i].weighings[w].kilograms);
            EXPECT_EQ(stored.jobKind, lambs[i].weighings[w].jobKind);
        }
    }
    std::ostringstream flat;
    EXPECT_EQ(WriteDeliveryText(flock, choices, flat), list.counts);
    EXPECT_EQ(flat.str(), DeliveryText(list, choices));
}

// The flat flock keeps each lamb's weighings together by day, those of one day as they came,
// whatever order they were added in.
TEST(SeasonFlockTest, EachLambsWeighingsByDay) {
    SeasonFlock flock;
    flock.addLamb("000201", "123456700201", LambSex::Ewe, false);
    flock.addLamb("000202", "123456700202", LambSex::Ram, false);
    flock.addLamb("000203", "123456700203", LambSex::Ewe, false);
    flock.addWeighing(1, {40'010, 41.5, JobKind::OtherWeighings});
    flock.addWeighing(0, {40'020, 43.2, JobKind::OtherWeighings});
    flock.addWeighing(1, {40'000, 40.1, JobKind::AutumnWeighing});
    flock.addWeighing(0, {40'000, 40.0, JobKind::AutumnWeighing});
    flock.addWeighing(1, {40'010, 41.7, JobKind::OtherWeighings});
    flock.setKept(2);
    flock.done();
    const auto grams = [&flock](std::size_t lamb) {
        std::vector<std::int32_t> weights;
        for (const StoredWeighing& w : flock.weighings(lamb))
            weights.push_back(w.grams);
        return weights;
    };
    EXPECT_EQ(grams(0), (std::vector<std::int32_t>{40'000, 43'200}));
    EXPECT_EQ(grams(1), (std::vector<std::int32_t>{40'100, 41'500, 41'700}));
    EXPECT_TRUE(grams(2).empty());
    EXPECT_EQ(flock.weighings(1).front().jobKind, JobKind::AutumnWeighing);
    EXPECT_EQ(flock.tag(1), "123456700202");
    EXPECT_EQ(flock.number(2), "000203");
    EXPECT_EQ(flock.sex(1), LambSex::Ram);
    EXPECT_TRUE(flock.kept(2));
    EXPECT_FALSE(flock.kept(0));
}

// The autumn-weighed lamb by each feeding after the gathering, five days on.
TEST_F(DeliveryListTest, AfterTheAutumnWeighing) {
    const struct {
        AfterGathering feeding;
        double forecast;
    } cases[] = {{AfterGathering::JustGathered, 40 * 0.45 / 0.42 + 0.25},
                 {AfterGathering::Infield, 40 * 0.45 / 0.42 + 1.125},
                 {AfterGathering::FinishingFeed, 40 * 0.45 / 0.42 + 2}};
    for (const auto& c : cases) {
        ForecastChoices choices = On(8, 29);
        choices.afterGathering = c.feeding;
        const DeliveryList list = delivery(choices);
        const auto lamb = std::find_if(list.lambs.begin(), list.lambs.end(),
                                       [](const DeliveryLamb& l) { return l.number == "000105"; });
        ASSERT_NE(lamb, list.lambs.end());
        ASSERT_TRUE(lamb->outlook.live);
        EXPECT_NEAR(lamb->outlook.live->forecast, c.forecast, 1e-9) << c.forecast;
        // One weighing's scatter twice (the day's and the one weighing's), and 100 g/day and the
        // change of phase's 50 over five days.
        EXPECT_NEAR(lamb->outlook.live->high - lamb->outlook.live->forecast,
                    1.96 * std::sqrt(2 + 0.005 * 0.005 * (10'000 + 2500)), 1e-9);
    }
}

// A day before the later weighings knows only the earlier: 103 is a lamb among the others until
// most of the lambs weighed with it are read again without it.
TEST_F(DeliveryListTest, WhatIsKnownOnTheDay) {
    const struct {
        unsigned month, day;
        ReadyGroup lamb103, lamb105;
    } cases[] = {
        {7, 9, ReadyGroup::NeverWeighed, ReadyGroup::NeverWeighed},
        {8, 18, ReadyGroup::Maybe, ReadyGroup::NeverWeighed}, // 107 alone read again
        {8, 19, ReadyGroup::NotSeenLately, ReadyGroup::NeverWeighed},
        // Its own day: 40 kg from the pen is 42,9 after aftermath, ready against 40.
        {8, 24, ReadyGroup::NotSeenLately, ReadyGroup::Ready},
    };
    for (const auto& c : cases) {
        const DeliveryList list = delivery(On(c.month, c.day));
        for (const DeliveryLamb& lamb : list.lambs) {
            if (lamb.number == "000103") {
                EXPECT_EQ(lamb.outlook.group, c.lamb103) << c.month << "-" << c.day;
            } else if (lamb.number == "000105") {
                EXPECT_EQ(lamb.outlook.group, c.lamb105) << c.month << "-" << c.day;
            }
        }
        EXPECT_EQ(list.lambs.size(), 7u);
    }
}

// Carcass targets and the breed: spæl weighed off aftermath grazing dresses 6 points lower.
TEST_F(DeliveryListTest, CarcassTargets) {
    ForecastChoices choices = On(8, 29);
    choices.targets = {TargetKind::Carcass, 18, 18};
    const DeliveryList kvit = delivery(choices);
    EXPECT_EQ(kvit.counts[static_cast<std::size_t>(ReadyGroup::Ready)], 0u);
    EXPECT_EQ(kvit.counts[static_cast<std::size_t>(ReadyGroup::Maybe)], 1u); // 105
    choices.breed = Breed::Spael;
    choices.weighedFrom = WeighedFrom::AftermathGrazing;
    const DeliveryList spael = delivery(choices);
    EXPECT_EQ(spael.counts[static_cast<std::size_t>(ReadyGroup::Ready)], 0u);
    EXPECT_EQ(spael.counts[static_cast<std::size_t>(ReadyGroup::Maybe)], 0u); // 105: 17.0 high
    EXPECT_NEAR(spael.lambs[0].outlook.carcass->forecast,
                spael.lambs[0].outlook.live->forecast * 0.39, 1e-9); // 105, an ewe lamb
}

// Weights as the farmer types them.
TEST(DeliveryTexts, Kilograms) {
    const struct {
        const char* text;
        std::optional<double> kilograms;
    } weights[] = {{"45", 45},
                   {"45,5", 45.5},
                   {"45.5", 45.5},
                   {"", std::nullopt},
                   {"0", std::nullopt},
                   {"-3", std::nullopt},
                   {"4 5", std::nullopt},
                   {"45kg", std::nullopt},
                   {"1000", std::nullopt}};
    for (const auto& c : weights)
        EXPECT_EQ(KilogramsFromText(c.text), c.kilograms) << c.text;
}

// A sorting by weight meets a lamb weighed more than a week ago at its forecast for the day, as
// the delivery list has it; one weighed lately at its weight.
TEST_F(DeliveryListTest, TheSortingMeetsALambWeighedLongAgoAtItsForecast) {
    SendRequest request;
    request.jobKind = JobKind::AutumnWeighing;
    request.sortingMode = SortingMode::ByWeight;
    request.farm = {"", "23456789", "1234567", 2011, TagScheme::HerdAndFive};
    request.dataFolder = folder;
    const TagList tags = {"123456700105", "123456700101"};

    const WeightsToday lately = WeightsForSortingToday(request, tags, On(8, 29));
    ASSERT_TRUE(lately.weighing);
    EXPECT_EQ(lately.weighing->kilograms, std::vector<double>{40.0});
    EXPECT_EQ(lately.forecast, 0u);
    EXPECT_EQ(WeightsTodayText(lately, "045,0", "072,0"),
              "Etter siste veiing i arkivet (1 dyr): Port 1: 1 · Port 2: 0 · Port 3: 0");

    const ForecastChoices later = On(9, 10);
    const WeightsToday today = WeightsForSortingToday(request, tags, later);
    double expected = 0;
    for (const DeliveryLamb& lamb : delivery(later).lambs)
        if (lamb.tag == "123456700105")
            expected = lamb.outlook.live->forecast;
    EXPECT_GT(expected, 43.0);
    ASSERT_TRUE(today.weighing);
    EXPECT_EQ(today.weighing->kilograms, std::vector<double>{expected});
    EXPECT_EQ(today.forecast, 1u);
    EXPECT_EQ(WeightsTodayText(today, "043,0", "072,0"),
              "Etter siste veiing i arkivet (1 dyr): Port 1: 0 · Port 2: 1 · Port 3: 0\n"
              "1 lam er tatt med vekta de er ventet å ha i dag, siden de ble veid for mer enn 7 "
              "dager siden.");
}
