// The delivery list against the faults an autumn brings, one lamb for each, in one small archive.
#include "season/DeliveryList.h"

#include "register/Tdyra.h"

#include "common/DateValue.h"

#include "ArchivedFetch.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <map>

using namespace flokk;
using namespace flokk::testing;

namespace {

// The lambs of 2011, gathered on 1 September (the autumn weighing, its keep mark and port
// fields), weighed again on 8 and 19 September and once on 5 January:
// 201 gains 200 g/day; 202 was read as 4,2 kg on the 8th; 203 weighed 10 kg in spring, far below
// its autumn line; 204 falls from 41,5 to 40,2 kg; 205 was not read on the 19th; 206 is kept in
// the register, 207 was marked kept on the stick; 208 is a ram lamb of 73 kg; only 209 was weighed
// in January.
class DeliveryCasesTest : public TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        Tdyra list;
        for (int number = 201; number <= 209; ++number) {
            TsauO sheep;
            sheep.Sau.setNum6(("000" + std::to_string(number)).c_str());
            sheep.Sau.FodAr = 2011;
            sheep.Sau.Kjonn = number == 208 ? 1 : 2;
            if (number == 206)
                sheep.Sau.Liv = 'J';
            list.append(std::move(sheep));
        }
        list.Lagre(folder / "Sauer.Data");
        const std::map<int, std::array<const char*, 4>> weights = {
            {201, {"040,0", "041,4", "043,6", ""}},     {202, {"040,0", "004,2", "043,0", ""}},
            {203, {"040,0", "041,0", "043,2", ""}},     {204, {"041,5", "040,9", "040,2", ""}},
            {205, {"040,0", "041,5", "", ""}},          {206, {"045,0", "046,5", "048,7", ""}},
            {207, {"040,0", "041,4", "043,6", ""}},     {208, {"070,0", "071,5", "073,7", ""}},
            {209, {"040,0", "041,4", "043,6", "052,0"}}};
        const char* dates[] = {"01/09/2011", "08/09/2011", "19/09/2011", "05/01/2012"};
        std::string spring, autumn, later[3];
        for (const auto& [number, kilograms] : weights) {
            const std::string tag = "1234567" + std::string("00") + std::to_string(number);
            spring += tag +
                      (number == 203   ? ";010,0;"
                       : number == 208 ? ";030,0;"
                                       : ";020,0;") +
                      "01/06/2011;\r\n";
            autumn += tag + ";" + kilograms[0] + ";" + dates[0] + ";" +
                      (number == 208 ? "V" : "S") + ";100;" + (number == 207 ? "J" : "N") +
                      ";1;\r\n";
            for (int i = 1; i < 4; ++i)
                if (*kilograms[i])
                    later[i - 1] += tag + ";" + kilograms[i] + ";" + dates[i] + ";\r\n";
        }
        ArchiveAFetch(folder, JobKind::SpringWeighing, {2011, 6, 1}, spring);
        ArchiveAFetch(folder, JobKind::AutumnWeighing, {2011, 9, 1}, autumn);
        ArchiveAFetch(folder, JobKind::OtherWeighings, {2011, 9, 8}, later[0]);
        ArchiveAFetch(folder, JobKind::OtherWeighings, {2011, 9, 19}, later[1]);
        ArchiveAFetch(folder, JobKind::OtherWeighings, {2012, 1, 5}, later[2]);
    }

    std::map<std::string, DeliveryLamb> delivery(const ForecastChoices& choices) {
        const DeliveryList list = DeliveryListOf(ForecastRequest{
            folder, {"", "23456789", "1234567", 2011, TagScheme::HerdAndFive}, choices});
        std::map<std::string, DeliveryLamb> byNumber;
        for (const DeliveryLamb& lamb : list.lambs)
            byNumber.emplace(lamb.number, lamb);
        return byNumber;
    }

    static ForecastChoices On(int year, unsigned month, unsigned day) {
        ForecastChoices choices;
        choices.day = static_cast<std::int64_t>(DateToValue(year, month, day));
        choices.targets = {TargetKind::Live, 44, 44};
        // Weighed at home, the autumn weighing too: the weights need no pen's gut put back.
        choices.weighedFrom = WeighedFrom::AftermathGrazing;
        return choices;
    }
};

} // namespace

TEST_F(DeliveryCasesTest, EachLambInItsGroup) {
    const ForecastChoices choices = On(2011, 9, 25);
    const auto lambs = delivery(choices);
    const DeliveryWords words(WordsFor::Programs);
    const struct {
        const char* number;
        ReadyGroup group;
        const char* note; // a part of it
    } cases[] = {
        {"000201", ReadyGroup::Maybe, "kjenn på holdet"},
        {"000202", ReadyGroup::Maybe, "tvilsom vekt 4,2 kg 08.09.2011 ikke brukt"},
        {"000203", ReadyGroup::Maybe, ""},
        {"000204", ReadyGroup::Losing, ""},
        {"000205", ReadyGroup::NotSeenLately, "sist sett 08.09.2011"},
        {"000206", ReadyGroup::Kept, ""},
        {"000207", ReadyGroup::Kept, ""},
        {"000208", ReadyGroup::TooHeavy, "kjenn på holdet"},
        {"000209", ReadyGroup::Maybe, ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(lambs.count(c.number)) << c.number;
        const DeliveryLamb& lamb = lambs.at(c.number);
        EXPECT_EQ(lamb.outlook.group, c.group) << c.number;
        EXPECT_NE(DeliveryCells(lamb, choices, words)[11].find(c.note), std::string::npos)
            << c.number << ": " << DeliveryCells(lamb, choices, words)[11];
    }
    EXPECT_EQ(DeliveryCells(lambs.at("000208"), choices, words)[9], "over 24,0");

    // Gains from the weighings since the gathering alone, 7 days apart or more; the misread one
    // left out; the spring weighing nowhere near the autumn's gain.
    const auto gain = [&lambs](const char* number) {
        return lambs.at(number).outlook.gain->gramsPerDay;
    };
    EXPECT_EQ(lambs.at("000201").outlook.gain->source, GainSource::Own);
    // Shrunk toward the peers' about 190 g/day as far as three weighings leave them unsure.
    EXPECT_NEAR(gain("000201"), 200, 20);
    EXPECT_NEAR(gain("000202"), 167, 30); // 40 to 43 in 18 days
    EXPECT_NEAR(gain("000203"), 180, 20); // not (43.2 - 10) / 110 days, 300
    EXPECT_LT(gain("000204"), 0);         // its loss, not its peers' gain
    EXPECT_LT(lambs.at("000204").outlook.live->forecast, 40.2);
    EXPECT_EQ(lambs.at("000202").outlook.last->kilograms, 43);
}

// After the autumn weighing alone: the farmer's feeding; a weight from the gathering pen is put
// as it would be after aftermath, by the dressing shares, unless the farmer says the lambs came
// off aftermath; the carcass by the aftermath's share. A day after the next weighing, the lambs'
// own gains, and the peers' measured over the same week for a lamb with none yet.
TEST_F(DeliveryCasesTest, ThePenAndTheAftermath) {
    ForecastChoices choices = On(2011, 9, 2);
    choices.afterGathering = AfterGathering::FinishingFeed;
    choices.weighedFrom = WeighedFrom::Gathering;
    const LambOutlook pen = delivery(choices).at("000201").outlook;
    EXPECT_EQ(pen.gain->source, GainSource::AfterGathering);
    EXPECT_EQ(pen.gain->gramsPerDay, 400);
    EXPECT_NEAR(pen.live->forecast, 40 * 0.45 / 0.42 + 0.4, 1e-9);
    EXPECT_NEAR(pen.carcass->forecast / pen.live->forecast, 0.42, 1e-9);
    EXPECT_EQ(pen.last->kilograms, 40); // shown as weighed
    const LambOutlook ram = delivery(choices).at("000208").outlook;
    EXPECT_NEAR(ram.live->forecast, 70 * 0.43 / 0.40 + 0.4 * 1, 1e-9);
    choices.weighedFrom = WeighedFrom::AftermathGrazing;
    const LambOutlook grazed = delivery(choices).at("000201").outlook;
    EXPECT_NEAR(grazed.live->forecast, 40.4, 1e-9);
    EXPECT_NEAR(grazed.carcass->forecast / grazed.live->forecast, 0.42, 1e-9);

    choices = On(2011, 9, 9);
    const auto lambs = delivery(choices);
    EXPECT_EQ(lambs.at("000201").outlook.gain->source, GainSource::Own);
    const LambOutlook& notYet = lambs.at("000202").outlook;
    EXPECT_EQ(notYet.gain->source, GainSource::Peers);
    EXPECT_NEAR(notYet.gain->gramsPerDay, (200 + 143 - 86 + 214 + 200) / 5.0, 1); // the ewes
}

// Lambs are slaughtered all winter: in January the season's list still has them, with the
// January weighing; the others weighed too long ago.
TEST_F(DeliveryCasesTest, AJanuaryDayForLastSeasonsLambs) {
    const auto lambs = delivery(On(2012, 1, 10));
    ASSERT_EQ(lambs.size(), 9u);
    EXPECT_EQ(lambs.at("000209").outlook.last->kilograms, 52);
    EXPECT_TRUE(lambs.at("000209").outlook.live);
    EXPECT_EQ(lambs.at("000201").outlook.group, ReadyGroup::WeighAgain);
    EXPECT_EQ(FirstDeliveryDay(2011), static_cast<std::int64_t>(DateToValue(2011, 1, 1)));
    EXPECT_EQ(LastDeliveryDay(2011), static_cast<std::int64_t>(DateToValue(2012, 6, 30)));
    EXPECT_EQ(DeliverySeasonOf(static_cast<std::int64_t>(DateToValue(2012, 6, 30))), 2011);
    EXPECT_EQ(DeliverySeasonOf(static_cast<std::int64_t>(DateToValue(2012, 7, 1))), 2012);
}
