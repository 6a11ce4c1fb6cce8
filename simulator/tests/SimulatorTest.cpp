/*
 * Runs whole jobs against a simulated stick through text files in a temporary folder. PrepareSend
 * turns the shared request into Prog.Txt and, when animals are sent, Dyr.txt; load gives them to
 * the stick, work or record fills its table, and fetch writes Resultat.Txt, which the tests read
 * back field by field. A test adjusts the request before PrepareSend, and must send again before
 * loading if it changes the request later. The script checks are also tried alone on hand-made
 * lines.
 */
#include "SimulatedStick.h"

#include "stick/PortChoice.h"
#include "stick/SendJob.h"

#include "common/FieldText.h"
#include "common/TextFile.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace flokk;
using namespace flokk::testing;
using namespace flokk::simulator;
namespace fs = std::filesystem;

namespace {

class StickTest : public TempFolderTest {
  protected:
    SendRequest request;

    // The base SetUp comes first, since the request and the register file both need its folder.
    void SetUp() override {
        TempFolderTest::SetUp();
        request.dataFolder = folder;
        request.startsUtility = false; // the test runs the stick itself
        request.farm.dyhold = "1234567";
        request.farm.thisYear = 2011;
        Tdyra list;
        // Three ewes, numbers 000100 to 000102, born 2009, 2010 and 2011. With thisYear 2011 the
        // last is the lamb, and with the dyhold above their tags are 123456700100 to 123456700102,
        // which the sorting test looks up.
        for (int i = 0; i < 3; ++i) {
            TsauO sheep;
            sheep.Sau.setNum6("00010" + std::to_string(i));
            sheep.Sau.FodAr = 2009 + i;
            sheep.Sau.Kjonn = 2;
            list.append(std::move(sheep));
        }
        list.Lagre(folder / "Sauer.Data");
    }

    std::vector<std::string> lines(const fs::path& file) { return ReadTextFileLines(file).value(); }
};

} // namespace

TEST_F(StickTest, EveryJobLoadsWorksAndComesBackInTableOrder) {
    // One stick serves the whole loop, so each load must replace the job before it; leftover
    // records would upset the counts below.
    SimulatedStick stick(folder / "stick");
    for (const JobKind kind : AllJobKinds) {
        request.jobKind = kind;
        request.sortingMode =
            kind == JobKind::OtherWeighings ? SortingMode::ByWeight : SortingMode::None;
        const SendOutcome outcome = PrepareSend(request);
        const auto script = lines(folder / "Prog.Txt");
        EXPECT_FALSE(CheckScript(script)) << JobKindNumber(kind);
        // The folder is shared by the jobs, so a Dyr.txt from an earlier weighing may still lie
        // there. The count from this send decides whether it is handed over, not whether the file
        // exists.
        std::optional<fs::path> animals;
        if (outcome.animalsWritten > 0)
            animals = folder / "Dyr.txt";
        stick.load(folder / "Prog.Txt", animals);

        // A weighing works through the three animals sent, so it is asked for none beyond them;
        // matings and scanning send no list, and the stick makes up four.
        EXPECT_EQ(stick.work(IsWeighing(kind) ? 0 : 4, 7, "17/12/2026"),
                  IsWeighing(kind) ? 3u : 4u);
        stick.fetch(folder / "Resultat.Txt");
        const auto records = lines(folder / "Resultat.Txt");
        ASSERT_EQ(records.size(), IsWeighing(kind) ? 3u : 4u) << JobKindNumber(kind);
        const std::size_t fields = TableFields(script).size();
        for (std::string record : records) {
            // Each field ends with a semicolon, the last one too, so semicolons and table fields
            // are equal in number. Count before the cut below, which takes the first field off the
            // record.
            EXPECT_EQ(std::count(record.begin(), record.end(), ';'), static_cast<long>(fields));
            const std::string tag = CutBeforeSemicolon(record);
            EXPECT_EQ(tag.size(), 12u) << JobKindNumber(kind);
            // Tags of a weighing are built from the farm's number, as in 123456700100. The other
            // jobs' tags are the stick's own, so just their length is checked.
            if (IsWeighing(kind)) {
                EXPECT_EQ(tag.substr(0, 7), "1234567");
            }
            EXPECT_NE(record.find("17/12/2026"), std::string::npos);
        }
    }
}

// The barn's readings as they went: each tag's weight and the keep mark set, the rest of the
// animal's fields as the job sent them, in the autumn weighing's table order.
TEST_F(StickTest, ReadingsRecordedAsTheyWent) {
    SimulatedStick stick(folder / "stick");
    request.jobKind = JobKind::AutumnWeighing;
    PrepareSend(request);
    stick.load(folder / "Prog.Txt", folder / "Dyr.txt");
    const auto sent = lines(folder / "Dyr.txt");
    ASSERT_EQ(sent.size(), 3u);
    const std::string tag = sent[1].substr(0, sent[1].find(';'));
    // The first reading belongs to an animal that was sent, the second to a tag that is not in
    // Dyr.txt; both must give a record.
    EXPECT_EQ(stick.record({{tag, "045,2", "J"}, {"123456799999", "040,0", ""}}, "08/09/2026"), 2u);
    stick.fetch(folder / "Resultat.Txt");
    const auto records = lines(folder / "Resultat.Txt");
    ASSERT_EQ(records.size(), 2u);
    // EID;VEKT;DATOV;KJONN;IND;LIV;PORT
    std::string first = records[0];
    std::vector<std::string> fields;
    while (first.find(';') != std::string::npos)
        fields.push_back(CutBeforeSemicolon(first));
    ASSERT_EQ(fields.size(), 7u);
    EXPECT_EQ(fields[0], tag);
    EXPECT_EQ(fields[1], "045,2");
    EXPECT_EQ(fields[2], "08/09/2026");
    EXPECT_EQ(fields[5], "J");
    // Dyr.txt has its fields in table order like the result, so index 3 is KJONN in both.
    std::string sentFields = sent[1];
    std::vector<std::string> asSent;
    while (sentFields.find(';') != std::string::npos)
        asSent.push_back(CutBeforeSemicolon(sentFields));
    EXPECT_EQ(fields[3], asSent[3]);                            // the sex as sent
    EXPECT_EQ(records[1].substr(0, 19), "123456799999;040,0;"); // a stranger: its tag and weight
}

TEST(SimulatedScriptCheck, FindsMisplacedSectionsAndBadLines) {
    // The smallest script that passes: the eight sections in their required order, each closed by
    // END, and a single table line.
    std::vector<std::string> script = {
        "HEADER", "END",          "TABLE", "EID;A;1;1;1;0;;", "END", "GLOBAL",
        "END",    "MESSAGE",      "END",   "MACRO",           "END", "MENU",
        "END",    "START_SCREEN", "END",   "WARNING",         "END"};
    EXPECT_FALSE(CheckScript(script));
    EXPECT_EQ(TableFields(script), std::vector<std::string>{"EID"});
    auto badLine = script;
    // One semicolon short: six where a table line has seven.
    badLine[3] = "EID;A;1;1;1;0;";
    EXPECT_TRUE(CheckScript(badLine));
    auto swapped = script;
    // Puts MESSAGE where GLOBAL belongs, so the lines are the same and just the order is wrong.
    std::swap(swapped[5], swapped[7]);
    EXPECT_TRUE(CheckScript(swapped));
    // Two fields where three are asked for is a fault, while an empty last line is accepted.
    EXPECT_TRUE(CheckAnimalFile({"a;b;"}, 3));
    EXPECT_FALSE(CheckAnimalFile({"a;b;c;", ""}, 3));
}

TEST_F(StickTest, ADisconnectedStickFailsTheNextTransferOnly) {
    SimulatedStick stick(folder / "stick");
    request.jobKind = JobKind::Scanning;
    PrepareSend(request);
    stick.disconnect();
    EXPECT_THROW(stick.load(folder / "Prog.Txt", std::nullopt), std::runtime_error);
    // The same files go through at the second try, so the disconnect is used up by the one failed
    // transfer.
    stick.load(folder / "Prog.Txt", std::nullopt);
    SimulatedStick empty(folder / "other");
    EXPECT_THROW(empty.fetch(folder / "Resultat.Txt"), std::runtime_error);
}

// The crate opens the gate the job tells it: by own choice each animal's PORT, here from the
// season's decisions (the lamb ready for delivery to port 1, the ewe scanned with twins to port 2,
// the rest to port 3); by sex the ewes' port.
TEST_F(StickTest, TheCrateSortsByTheSeasonsDecisions) {
    request.jobKind = JobKind::AutumnWeighing;
    request.sortingMode = SortingMode::ByOwnChoice;
    // Index 0 is port 1, so these are the choices for ports 1, 2 and 3.
    request.portChoice = {PortChoice::ReadyForDelivery, PortChoice::TwoLambs, PortChoice::Rest};
    request.decisions.delivery.emplace();
    request.decisions.delivery->emplace("123456700102", DeliveryStanding::Ready);
    request.decisions.litter.emplace();
    request.decisions.litter->emplace("123456700100", LitterStanding::Two);
    ASSERT_FALSE(PrepareSend(request).refused);
    SimulatedStick stick(folder / "stick");
    stick.load(folder / "Prog.Txt", folder / "Dyr.txt");
    ASSERT_EQ(stick.work(0, 7, "17/09/2011"), 3u);
    const std::vector<std::pair<std::string, int>> sorted = {
        {"123456700100", 2}, {"123456700101", 3}, {"123456700102", 1}};
    EXPECT_EQ(stick.gatesTaken(), sorted);

    request.sortingMode = SortingMode::BySex;
    PrepareSend(request);
    stick.load(folder / "Prog.Txt", folder / "Dyr.txt");
    stick.work(0, 7, "17/09/2011");
    // The first round used three different ports, so this holds only if gatesTaken starts afresh
    // with the new job.
    for (const auto& [tag, port] : stick.gatesTaken())
        EXPECT_EQ(port, CratePortBySex('T')) << tag;
}
