#include "season/SeasonDecisions.h"
#include "season/DeliveryList.h"

#include "register/Tdyra.h"
#include "stick/SendJob.h"
#include "stick/SortingPreview.h"

#include "common/DateValue.h"

#include "ArchivedFetch.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace flokk;
using namespace flokk::testing;

namespace {

std::int64_t Day(int year, unsigned month, unsigned day) {
    return static_cast<std::int64_t>(DateToValue(year, month, day));
}

std::string Tag(const char* number) {
    return std::string("1234567") + (number + 1);
}

// The lambs of 2011 weighed at the autumn weighing and a fortnight later: 201 gains to well past
// the target of 40 kg, 202 to near it, 203 stays far below, 204 is heavy but kept, 205 was never
// weighed. The ewes were scanned in January 2011 for that spring's lambing with 0 to 4 lambs, 306
// not; the next winter's scanning took 301 in December and 302 in January. 307 is a ram.
class SeasonDecisionsTest : public TempFolderTest {
  protected:
    using enum PortChoice;

    void SetUp() override {
        TempFolderTest::SetUp();
        Tdyra list;
        for (auto [number, year, sex, liv] : {std::tuple{"000201", 2011, 2, 'N'},
                                              {"000202", 2011, 1, 'N'},
                                              {"000203", 2011, 2, 'N'},
                                              {"000204", 2011, 2, 'J'},
                                              {"000205", 2011, 1, 'N'},
                                              {"000301", 2008, 2, 'N'},
                                              {"000302", 2009, 2, 'N'},
                                              {"000303", 2009, 2, 'N'},
                                              {"000304", 2009, 2, 'N'},
                                              {"000305", 2010, 2, 'N'},
                                              {"000306", 2010, 2, 'N'},
                                              {"000307", 2009, 1, 'N'}}) {
            TsauO sheep;
            sheep.Sau.setNum6(number);
            sheep.Sau.FodAr = year;
            sheep.Sau.Kjonn = sex;
            sheep.Sau.Liv = static_cast<std::uint8_t>(liv);
            list.append(std::move(sheep));
        }
        list.Lagre(folder / "Sauer.Data");
        std::ofstream(folder / "DIVaze.exe") << "utility";
        ArchiveAFetch(folder, JobKind::Scanning, {2011, 1, 15},
                      "123456700301;0;15/01/2011;\r\n"
                      "123456700302;1;15/01/2011;\r\n"
                      "123456700303;2;15/01/2011;\r\n"
                      "123456700304;3;15/01/2011;\r\n"
                      "123456700305;4;15/01/2011;\r\n");
        ArchiveAFetch(folder, JobKind::AutumnWeighing, {2011, 9, 1},
                      "123456700201;040,0;01/09/2011;N;\r\n"
                      "123456700202;034,0;01/09/2011;N;\r\n"
                      "123456700203;024,0;01/09/2011;N;\r\n"
                      "123456700204;041,0;01/09/2011;J;\r\n");
        ArchiveAFetch(folder, JobKind::OtherWeighings, {2011, 9, 15},
                      "123456700201;044,5;15/09/2011;\r\n"
                      "123456700202;037,5;15/09/2011;\r\n"
                      "123456700203;027,0;15/09/2011;\r\n"
                      "123456700204;045,0;15/09/2011;\r\n");
        ArchiveAFetch(folder, JobKind::Scanning, {2011, 12, 20}, "123456700301;2;20/12/2011;\r\n");
        ArchiveAFetch(folder, JobKind::Scanning, {2012, 1, 20}, "123456700302;3;20/01/2012;\r\n");
    }

    SendRequest send(PortChoices ports, int year = 2011) const {
        SendRequest request;
        request.jobKind = JobKind::AutumnWeighing;
        request.sortingMode = SortingMode::ByOwnChoice;
        request.portChoice = ports;
        request.farm = {"", "23456789", "1234567", year, TagScheme::HerdAndFive};
        request.dataFolder = folder;
        return request;
    }

    static ForecastChoices On(std::int64_t day) {
        ForecastChoices choices;
        choices.day = day;
        choices.targets = {TargetKind::Live, 40, 40};
        return choices;
    }

    // The PORT of each animal's line of Dyr.txt, by its number.
    std::map<std::string, int> portsSent(const SendRequest& request) {
        const SendOutcome outcome = PrepareSend(request);
        EXPECT_FALSE(outcome.refused) << outcome.refused.value_or("");
        std::ifstream in(folder / "Dyr.txt", std::ios::binary);
        std::map<std::string, int> ports;
        for (std::string line; std::getline(in, line);) {
            line.erase(line.size() - 2); // ";\r"
            ports["000" + line.substr(9, 3)] = std::stoi(line.substr(line.rfind(';') + 1));
        }
        return ports;
    }
};

} // namespace

// Each lamb of the list by its group on the day, the too heavy and the kept as the list has them;
// an adult is no lamb of the list and meets no delivery choice.
TEST_F(SeasonDecisionsTest, TheDeliveryGroupsAreTheLists) {
    const ForecastChoices choices = On(Day(2011, 9, 20));
    const SendRequest request =
        WithSeasonDecisions(send({ReadyForDelivery, MaybeReady, NotReadyForDelivery}), choices);
    ASSERT_TRUE(request.decisions.delivery);
    const struct {
        const char* number;
        ReadyGroup inTheList;
        int port;
    } cases[] = {
        {"000201", ReadyGroup::Ready, 1},        {"000202", ReadyGroup::Maybe, 2},
        {"000203", ReadyGroup::NotReady, 3},     {"000204", ReadyGroup::Kept, 3},
        {"000205", ReadyGroup::NeverWeighed, 3}, {"000301", ReadyGroup::NeverWeighed, 0},
    };
    ForecastRequest forecast{folder, request.farm, choices};
    const DeliveryList list = DeliveryListOf(forecast);
    const std::map<std::string, int> ports = portsSent(request);
    for (const auto& c : cases) {
        const auto lamb = std::find_if(list.lambs.begin(), list.lambs.end(),
                                       [&](const DeliveryLamb& l) { return l.number == c.number; });
        if (c.port != 0) {
            ASSERT_NE(lamb, list.lambs.end()) << c.number;
            EXPECT_EQ(lamb->outlook.group, c.inTheList) << c.number;
        } else {
            EXPECT_EQ(lamb, list.lambs.end()) << c.number;
        }
        EXPECT_EQ(ports.at(c.number), c.port) << c.number;
    }
    // A too heavy lamb is overdue: it goes with the ready ones.
    ForecastChoices light = choices;
    light.prices = {{{10.0, 14.0}}}; // 201's carcass is past the one price group's end
    const DeliveryList heavyList = DeliveryListOf(ForecastRequest{folder, request.farm, light});
    ASSERT_EQ(heavyList.lambs.front().number, "000201");
    EXPECT_EQ(heavyList.lambs.front().outlook.group, ReadyGroup::TooHeavy);
    const SendRequest heavy =
        WithSeasonDecisions(send({ReadyForDelivery, Rest, std::nullopt}), light);
    EXPECT_EQ(heavy.decisions.delivery->at(Tag("000201")), DeliveryStanding::Ready);
    EXPECT_EQ(heavy.decisions.delivery->at(Tag("000204")), DeliveryStanding::Neither); // kept
}

// The send's preview counts what the delivery tab counts for the same day.
TEST_F(SeasonDecisionsTest, ThePreviewCountsTheDeliveryTabsGroups) {
    for (const std::int64_t day : {Day(2011, 9, 16), Day(2011, 9, 20), Day(2011, 10, 10)}) {
        const ForecastChoices choices = On(day);
        const auto preview = PreviewSorting(WithSeasonDecisions(
            send({ReadyForDelivery, MaybeReady, NotReadyForDelivery}), choices));
        ASSERT_TRUE(preview);
        const DeliveryList list = DeliveryListOf(ForecastRequest{folder, send({}).farm, choices});
        const auto count = [&list](ReadyGroup group) {
            return list.counts[static_cast<std::size_t>(group)];
        };
        const std::size_t ready = count(ReadyGroup::TooHeavy) + count(ReadyGroup::Ready);
        EXPECT_EQ(preview->byPort[1], ready) << day;
        EXPECT_EQ(preview->byPort[2], count(ReadyGroup::Maybe)) << day;
        EXPECT_EQ(preview->byPort[3], list.lambs.size() - ready - count(ReadyGroup::Maybe)) << day;
        EXPECT_EQ(preview->byPort[0], 7u) << day; // the adults
        EXPECT_EQ(preview->tagsByPort[1].size(), preview->byPort[1]);
    }
}

// The ewes by their litter size at the scanning that counts for the day: the winter's for the
// coming lambing from January to April, the lambing's own in the autumn. Lambs and rams are no
// ewes, scanned or not.
TEST_F(SeasonDecisionsTest, TheLitterGroupsByTheScanningThatCounts) {
    const struct {
        std::int64_t day;
        int year;
        std::map<std::string, int> ports; // by number: 1 empty or one, 2 two, 3 three or more
    } cases[] = {
        {Day(2011, 9, 20),
         2011,
         {{"000301", 1},
          {"000302", 1},
          {"000303", 2},
          {"000304", 3},
          {"000305", 3},
          {"000306", 0},
          {"000307", 0},
          {"000201", 0}}},
        // After the December scanning, a December day still looks to the lambing just past.
        {Day(2011, 12, 28), 2011, {{"000301", 1}, {"000302", 1}, {"000303", 2}}},
        // The winter's scanning, December's and January's together; last year's counts no more.
        {Day(2012, 2, 1),
         2012,
         {{"000301", 2}, {"000302", 3}, {"000303", 0}, {"000304", 0}, {"000201", 0}}},
        // A January day before January's scanning: December's alone.
        {Day(2012, 1, 10), 2012, {{"000301", 2}, {"000302", 0}}},
    };
    for (const auto& c : cases) {
        const SendRequest request = WithSeasonDecisions(
            send({EmptyOrOneLamb, TwoLambs, ThreeOrMoreLambs}, c.year), On(c.day));
        ASSERT_TRUE(request.decisions.litter) << c.day;
        const std::map<std::string, int> ports = portsSent(request);
        for (const auto& [number, port] : c.ports)
            EXPECT_EQ(ports.at(number), port) << c.day << " " << number;
        // Not scanned: the adult ewes the scanning did not read; 201 is one the year after.
        const std::map<std::string, int> notScanned = portsSent(
            WithSeasonDecisions(send({NotScanned, std::nullopt, std::nullopt}, c.year), On(c.day)));
        for (const auto& [number, port] : c.ports) {
            const bool ewe = number != "000307" && (number != "000201" || c.year > 2011);
            EXPECT_EQ(notScanned.at(number) == 1, port == 0 && ewe) << c.day << " " << number;
        }
    }
    EXPECT_EQ(LambingYearOf(Day(2012, 3, 31)), 2012);
    EXPECT_EQ(LambingYearOfScanning(Day(2011, 8, 1)), 2012);
    EXPECT_EQ(LambingYearOfScanning(Day(2011, 7, 31)), 2011);
}

// A group the season cannot know stops the send and its preview before anything is written, and
// says why; a send that chooses none of them reads no archive for them.
TEST_F(SeasonDecisionsTest, AGroupThatCannotBeKnownRefusesTheSend) {
    const struct {
        PortChoices ports;
        std::int64_t day;
        int year;
        const char* why;
    } cases[] = {
        // Before the autumn weighing no lamb of 2011 is weighed.
        {{Rest, ReadyForDelivery, std::nullopt},
         Day(2011, 8, 1),
         2011,
         "ingen lam fra 2011 er veid ennå"},
        // The winter after, in the lambs' delivery season, the list is known.
        {{std::nullopt, Rest, NotScanned},
         Day(2013, 2, 1),
         2013,
         "ingen skanning for lamminga i 2013"},
        {{ThreeOrMoreLambs, std::nullopt, Rest},
         Day(2010, 10, 1),
         2010,
         "ingen skanning for lamminga i 2010"},
    };
    for (const auto& c : cases) {
        std::ofstream(folder / "Prog.Txt") << "old";
        const SendRequest request = WithSeasonDecisions(send(c.ports, c.year), On(c.day));
        const SendOutcome outcome = PrepareSend(request);
        ASSERT_TRUE(outcome.refused) << c.why;
        EXPECT_NE(outcome.refused->find(c.why), std::string::npos) << *outcome.refused;
        EXPECT_NE(outcome.refused->find("Ingenting er sendt til staven."), std::string::npos);
        std::stringstream old;
        old << std::ifstream(folder / "Prog.Txt").rdbuf();
        EXPECT_EQ(old.str(), "old");
        EXPECT_FALSE(std::filesystem::exists(folder / "Dyr.txt"));
        EXPECT_THROW(PreviewSorting(request), SendRefusedError);
    }
    // A request no season part was made for is refused too, not sorted as if none met it.
    EXPECT_TRUE(PrepareSend(send({ReadyForDelivery, Rest, std::nullopt})).refused);
    // Another sorting mode never asks.
    SendRequest byWeight = send({ReadyForDelivery, Rest, std::nullopt});
    byWeight.sortingMode = SortingMode::ByWeight;
    EXPECT_FALSE(NeedsSeasonDecisions(byWeight));
    EXPECT_FALSE(PrepareSend(byWeight).refused);
    const SendRequest delivery = WithSeasonDecisions(
        send({ReadyForDelivery, std::nullopt, std::nullopt}), On(Day(2012, 2, 1)));
    EXPECT_TRUE(delivery.decisions.delivery); // the 2011 lambs' winter deliveries
}
