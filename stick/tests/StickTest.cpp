/*
 * Checks what goes to the stick and what the farmer is told about it: the job script templates,
 * Prog.Txt and Dyr.txt, the sorting preview and the messages around a transfer. The tests on
 * SendTest share a small flock and a filled-in request; they change a few fields, call PrepareSend
 * or PreviewSorting and read back the files in the temporary folder. Expected files lie in the
 * test data and are compared byte for byte. The preview is held against the Dyr.txt of the same
 * request, so the two cannot drift apart. The last tests install a translator that marks texts, to
 * tell what is looked up from what must stay fixed.
 */
#include "stick/JobValues.h"
#include "stick/PortChoice.h"
#include "stick/ScriptTemplates.h"
#include "stick/SendJob.h"
#include "stick/SendOutcomeMessage.h"
#include "stick/SortingPreview.h"

#include "common/Archive.h"
#include "common/PathText.h"
#include "common/SaveFile.h"
#include "common/Translate.h"
#include "stick/TransferNames.h"

#include "RegisterCursor.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace flokk;
using namespace flokk::testing;
namespace fs = std::filesystem;

namespace {

// The lines of Dyr.txt for a list, by the send's own rule for one animal.
std::vector<std::string> AnimalLines(const SendRequest& request, Tdyra& list) {
    // Animals for which AppendAnimalLine returns false get no line, so line i is animal i of the
    // list only while nobody is left out. Tests that index the result check its size first or
    // choose a tag scheme that takes the whole flock.
    std::vector<std::string> lines;
    const PortList ports(request.portChoice, &request.decisions);
    RegisterCursor cursor(list);
    for (cursor.fyst(); !cursor.Eof(); cursor.Neste()) {
        // A new string for each animal: the line is moved into the result below, and a string kept
        // from turn to turn could carry text over to the next animal.
        std::string line;
        if (AppendAnimalLine(request, ports, *cursor.Sau(), line))
            lines.push_back(std::move(line));
    }
    return lines;
}

// The choices as their numbers (-1 none), for a failure's message.
std::string Numbers(const PortChoices& choices) {
    // The comma is put before a number only when something is already there, so no choices at all
    // give "-1,-1,-1".
    std::string numbers;
    for (const std::optional<PortChoice> choice : choices)
        numbers += (numbers.empty() ? "" : ",") +
                   std::to_string(choice ? PortChoiceNumber(*choice) : NoPortChoiceNumber);
    return numbers;
}

} // namespace

namespace {

// One animal as plain values, which FlockList turns into a register record. The expected tags,
// ports and lines in the tests are worked out from these values, so a change here reaches the
// golden files as well.
struct Animal {
    // Six digits. The tag uses the last five or the last four of them, depending on birth year and
    // tag scheme.
    const char* number;
    // Set against farm.thisYear, 2011 in the fixture: animals born that year count as lambs. 2008
    // is the other boundary, as those born earlier need a tag scheme to be sent at all.
    int year;
    // 1 for a ram and 2 for a ewe, written to Dyr.txt as V and T.
    int sex;
    // The keep mark: 'J' kept, 'N' not kept, 0 for an animal without a mark, which the autumn
    // weighing writes as an empty field.
    char liv;
    // Written to the line as it is, sign included: -3 for the last ewe.
    int index;
};

// This year's ewe lambs kept and not, a ram lamb kept, older ewes born before and after 2008.
const Animal Flock[] = {
    {"000101", 2011, 2, 'J', 105}, {"000102", 2011, 1, 'J', 98}, {"000103", 2011, 2, 'N', 101},
    {"000104", 2009, 2, 0, 110},   {"000105", 2007, 2, 'J', 99}, {"000106", 2005, 2, 'N', -3},
};

// A new list in the order of Flock at each call, so a test may change its copy without touching
// another's. The order matters: the tests pick lines by the animal's place in Flock.
Tdyra FlockList() {
    Tdyra list;
    for (const auto& animal : Flock) {
        TsauO sheep;
        sheep.Sau.setNum6(animal.number);
        sheep.Sau.FodAr = animal.year;
        sheep.Sau.Kjonn = animal.sex;
        sheep.Sau.Liv = static_cast<std::uint8_t>(animal.liv);
        sheep.Sau.Oind = animal.index;
        list.append(std::move(sheep));
    }
    return list;
}

// Starts each test with a request that can be sent: limits in the right order, a port choice
// without season data, both number prefixes, a register and the utility in the folder. A test then
// spoils or changes just what it is about. With these numbers an animal born in 2008 or later gets
// 1234567 and five digits, 000101 becoming 123456700101; under ProducerAndFour an older one gets
// 23456789 and four digits, 000105 becoming 234567890105.
class SendTest : public TempFolderTest {
  protected:
    // Read anew by each call, so changes between two sends in the same test take effect at the
    // next one.
    SendRequest request;

    void SetUp() override {
        // The base's set-up comes first, since the lines below write into its folder.
        TempFolderTest::SetUp();
        request.lowLimit = "045,0";
        request.highLimit = "072,0";
        request.portChoice = {PortChoice::Rest, PortChoice::EweLambsKept, PortChoice::Adults};
        request.farm.tagScheme = TagScheme::ProducerAndFour;
        request.farm.prodNr8 = "23456789";
        request.farm.dyhold = "1234567";
        request.farm.thisYear = 2011;
        request.dataFolder = folder;
        // PrepareSend and PreviewSorting read the register from this file, while animalLines
        // builds its list in memory. A test that needs another flock for a send has to save it
        // over this file.
        FlockList().Lagre(folder / "Sauer.Data");
        // Only the presence of the file counts here: without it PrepareSend sets utilityMissing
        // and writes nothing, unless startsUtility is off.
        std::ofstream(folder / "DIVaze.exe") << "utility";
    }

    // Gives the lines without going through PrepareSend, so neither the register file nor the
    // request's checks take part, only the rule for one animal.
    std::vector<std::string> animalLines() {
        Tdyra list = FlockList();
        return AnimalLines(request, list);
    }
};

// Compares with a golden file; FLOKK_UPDATE_GOLDEN=1 writes it instead.
void ExpectGolden(const fs::path& produced, const std::string& name) {
    // Whether the variable is set decides, not its value. The comparison still runs after the copy
    // and then holds by itself, so such a run proves nothing about the output: look through the
    // changed golden files before keeping them.
    const fs::path golden = TestData() / name;
    if (std::getenv("FLOKK_UPDATE_GOLDEN"))
        fs::copy_file(produced, golden, fs::copy_options::overwrite_existing);
    EXPECT_EQ(ReadAll(produced), ReadAll(golden)) << name;
}

} // namespace

// --- The templates ---------------------------------------------------------------------------

TEST(ScriptTemplates, WeighingTemplatesHoldTheGlobalsAndOneCrateLine) {
    for (const JobKind kind : AllJobKinds) {
        const ScriptText& script = ScriptTemplate(kind);
        const int number = JobKindNumber(kind);
        if (!IsWeighing(kind)) {
            for (const auto& line : script)
                EXPECT_EQ(line.find("WSS"), std::string::npos) << number;
            continue;
        }
        EXPECT_EQ(script[GlobalLine], "GLOBAL") << number;
        EXPECT_EQ(script[33], "END") << number;
        for (std::size_t i = 29; i <= 32; ++i)
            EXPECT_EQ(script[i].substr(0, 2), std::to_string(i - 29) + ":") << number;
        // Exactly one, as a search for "WSS" must find the crate line and no other. Jobs that are
        // no weighings have none, which the branch above checks.
        EXPECT_EQ(std::count_if(script.begin(), script.end(),
                                [](const std::string& line) {
                                    return line.find("WSS") != std::string::npos;
                                }),
                  1)
            << number;
    }
}

TEST(ScriptTemplates, SectionsStandWhereTheyMust) {
    // TABLE and MESSAGE of each weighing template, and the header's varying lines.
    struct Row {
        JobKind kind;
        std::size_t table, tableEnd, message;
        const char *time, *flag9;
    } rows[] = {{JobKind::SpringWeighing, 14, 21, 34, "12:34:59", "SM_false"},
                {JobKind::OtherWeighings, 15, 22, 35, "18:34:59", "BT_true"},
                {JobKind::AutumnWeighing, 13, 21, 35, "18:34:59", "BT_true"}};
    for (const auto& row : rows) {
        const ScriptText& script = ScriptTemplate(row.kind);
        EXPECT_EQ(script[0], "HEADER");
        EXPECT_EQ(script[1], "FJELLSOTDATA ");
        EXPECT_EQ(script[3], row.time);
        EXPECT_EQ(script[9], row.flag9);
        EXPECT_EQ(script[11], "END");
        EXPECT_EQ(script[row.table], "TABLE") << JobKindNumber(row.kind);
        EXPECT_EQ(script[row.tableEnd], "END") << JobKindNumber(row.kind);
        EXPECT_EQ(script[row.message], "MESSAGE") << JobKindNumber(row.kind);
        EXPECT_EQ(script[row.message + 1], " //0:not");
    }
    // Holds for the matings and the scanning too, which the rows above leave out.
    for (const JobKind kind : AllJobKinds)
        EXPECT_EQ(ScriptTemplate(kind).back(), "END");
}

// 43 lines are the 41 texts with WARNING before and END after them, so text number n stands at
// index n. The size is asserted first, since the indexes below would otherwise read past a shorter
// block.
TEST(ScriptTemplates, WarningBlockHasFortyOneTexts) {
    const ScriptText& block = WarningBlock();
    ASSERT_EQ(block.size(), 43u);
    EXPECT_EQ(block.front(), "WARNING");
    EXPECT_EQ(block[11], "  w_DATE_NO_CHANGE:Dato ikke endret. ");
    EXPECT_EQ(block[36], "  w_BTNOACTIVE:BlueTooth/lukket.");
    EXPECT_EQ(block.back(), "END");
}

// --- The files of a send ---------------------------------------------------------------------

TEST_F(SendTest, ScriptsMatchTheGoldenFiles) {
    // Each turn writes over the files of the one before, so the comparison belongs inside the
    // loop. A weighing has one golden pair per sorting mode, such as Prog-2-1.Txt and Dyr-2-1.txt;
    // the other jobs have a single Prog file with the job's number alone, and no Dyr file is
    // compared for them.
    for (const JobKind kind : AllJobKinds) {
        // The mode numbers are 0 by weight, 1 by own choice, 2 by sex and 3 for no sorting. They
        // are part of the golden files' names, so renumbering the modes means renaming files.
        for (int mode = 0; mode <= 3; ++mode) {
            if (!IsWeighing(kind) && mode != 3)
                continue; // matings and scanning have no sorting
            request.jobKind = kind;
            request.sortingMode = *SortingModeFromNumber(mode);
            const SendOutcome outcome = PrepareSend(request);
            ASSERT_FALSE(outcome.registerMissing);
            const std::string number = std::to_string(JobKindNumber(kind));
            const std::string suffix =
                IsWeighing(kind) ? number + "-" + std::to_string(mode) : number;
            ExpectGolden(folder / "Prog.Txt", "Prog-" + suffix + ".Txt");
            if (IsWeighing(kind))
                ExpectGolden(folder / "Dyr.txt", "Dyr-" + suffix + ".txt");
        }
    }
}

// The season's groups: the lambs 101 ready, 102 maybe and 103 neither on the delivery list; the
// ewes 104 scanned with one lamb, 105 with three, 106 not scanned, and the lamb 101 given twins
// (a lamb is no ewe). Port 1 takes the group, port 2 the rest; Prog.Txt is the own choice's.
TEST_F(SendTest, SeasonChoicesMatchTheGoldenFiles) {
    request.jobKind = JobKind::AutumnWeighing;
    request.sortingMode = SortingMode::ByOwnChoice;
    // The keys are whole tags as Dyr.txt writes them, not the six-digit numbers. They therefore
    // hang on the farm's prefixes and the tag scheme of the fixture: under another scheme
    // 234567890105 would no longer match the ewe born in 2007.
    request.decisions.delivery = {{"123456700101", DeliveryStanding::Ready},
                                  {"123456700102", DeliveryStanding::Maybe},
                                  {"123456700103", DeliveryStanding::Neither}};
    request.decisions.litter = {{"123456700104", LitterStanding::EmptyOrOne},
                                {"234567890105", LitterStanding::ThreeOrMore},
                                {"123456700101", LitterStanding::Two}};
    for (const PortChoice choice : AllPortChoices) {
        // The choices the register settles by itself are covered by the ports test and the other
        // golden files.
        if (!IsDeliveryChoice(choice) && !IsLitterChoice(choice))
            continue;
        request.portChoice = {choice, PortChoice::Rest, std::nullopt};
        const SendOutcome outcome = PrepareSend(request);
        // The text after << is only evaluated when the assertion fails, that is when there is a
        // refusal to show, so the optional is not read while empty.
        ASSERT_FALSE(outcome.refused) << *outcome.refused;
        ExpectGolden(folder / "Dyr.txt",
                     "Dyr-2-1-" + std::to_string(PortChoiceNumber(choice)) + ".txt");
        // The same script for each choice: which port an animal goes to is written on its own line
        // in Dyr.txt, and Prog.Txt only says that sorting is by own choice. Read directly, so an
        // update run does not rewrite Prog-2-1.Txt from here.
        EXPECT_EQ(ReadAll(folder / "Prog.Txt"), ReadAll(TestData() / "Prog-2-1.Txt"));
    }
}

// A choice the season did not decide stops the send before any file is touched, naming the port
// and the choice; the register's own five never ask.
TEST_F(SendTest, ASeasonChoiceNotDecidedRefusesTheSend) {
    using enum PortChoice;
    // The request starts without any season decisions. Rows without a text go ahead; in the others
    // the text is compared as the beginning of the message, so the shorter ones check just the
    // port and the choice. In the last row ports 1 and 2 are both undecided, and the first of them
    // is named.
    request.jobKind = JobKind::SpringWeighing;
    request.sortingMode = SortingMode::ByOwnChoice;
    const struct {
        PortChoices choices;
        std::optional<std::string> refused;
    } rows[] = {
        {{Rest, EweLambsKept, Adults}, std::nullopt},
        {{LambsKept, std::nullopt, RamLambsKept}, std::nullopt},
        {{Rest, ReadyForDelivery, std::nullopt},
         "Port 2 skal ta \"Klar til levering\", men sesongen er ikke lest for denne sendinga. "
         "Velg noe annet for porten. Ingenting er sendt til staven."},
        {{std::nullopt, Rest, NotScanned}, "Port 3 skal ta \"Ikke skannet\""},
        {{TwoLambs, NotReadyForDelivery, Rest}, "Port 1 skal ta \"2 lam\""},
    };
    for (const auto& row : rows) {
        request.portChoice = row.choices;
        // Written again for each row, as a row that goes ahead replaces it. "old" still standing
        // after a refusal shows that the check came before the writing.
        std::ofstream(folder / "Prog.Txt") << "old";
        const SendOutcome outcome = PrepareSend(request);
        EXPECT_EQ(outcome.refused.has_value(), row.refused.has_value()) << Numbers(row.choices);
        if (row.refused) {
            EXPECT_EQ(outcome.refused->substr(0, row.refused->size()), *row.refused);
            EXPECT_EQ(ReadAll(folder / "Prog.Txt"), "old");
            // The preview has to refuse what the send refuses, or the farmer would see counts for
            // a send that cannot go.
            EXPECT_THROW(PreviewSorting(request), SendRefusedError);
        }
    }
    // With the litter known and the delivery list not, the delivery's reason is told.
    request.portChoice = {TwoLambs, NotReadyForDelivery, Rest};
    // An empty litter list is not the same as none: it says the scanning is known and holds no
    // ewes. Port 1 with TwoLambs therefore passes now, and port 2 is the first that is refused.
    request.decisions.litter.emplace();
    // The reason is set in after "men" in the refusal and ends that sentence, so it must start in
    // lower case and bring its own full stop.
    request.decisions.deliveryUnknown = "ingen lam er veid.";
    EXPECT_EQ(PrepareSend(request).refused.value_or(""),
              "Port 2 skal ta \"Ikke klar til levering\", men ingen lam er veid. Velg noe annet "
              "for porten. Ingenting er sendt til staven.");
    // Another sorting never looks at the ports.
    request.sortingMode = SortingMode::BySex;
    // The port choices are still the undecided ones from above; only the sorting mode has changed.
    EXPECT_FALSE(PrepareSend(request).refused);
}

// Each port's animals, for the window's list and the command line's table.
TEST_F(SendTest, ThePreviewListsEachPortsAnimals) {
    // Only lamb 101 is on the delivery list, and port 3 has no choice. With no port on Resten, the
    // lambs 102 and 103 have nowhere to go and end under port 0, which both outputs show last.
    request.jobKind = JobKind::OtherWeighings;
    request.sortingMode = SortingMode::ByOwnChoice;
    request.portChoice = {PortChoice::ReadyForDelivery, PortChoice::Adults, std::nullopt};
    request.decisions.delivery = {{"123456700101", DeliveryStanding::Ready}};
    const auto preview = PreviewSorting(request);
    ASSERT_TRUE(preview);
    // With two tags shown, port 2 lists two of its three ewes and sums up the last as "og 1 til".
    // The table below has no such limit and gives all three, but it has no row for port 3, as an
    // empty port has no animal to list.
    EXPECT_EQ(PortAnimalsText(*preview, 2),
              "Port 1 – Klar til levering: 1 dyr: 123456700101\n"
              "Port 2 – Søyer alle: 3 dyr: 123456700104, 234567890105 og 1 til\n"
              "Port 3 – ikke valgt: 0 dyr\n"
              "Ingen port: 2 dyr: 123456700102, 123456700103");
    EXPECT_EQ(PortAnimalsTable(*preview), "Port;Valg;Øremerke\n"
                                          "1;Klar til levering;123456700101\n"
                                          "2;Søyer alle;123456700104\n"
                                          "2;Søyer alle;234567890105\n"
                                          "2;Søyer alle;234567890106\n"
                                          "0;Ingen port;123456700102\n"
                                          "0;Ingen port;123456700103\n");
    request.sortingMode = SortingMode::BySex;
    EXPECT_EQ(PortAnimalsText(*PreviewSorting(request), 2), "");
}

// Without sorting by weight the template's own limits stay, although the request holds 045,0 and
// 072,0. By weight, limit A takes the place after "0:" without being padded, so "45" gives "0:45".
TEST_F(SendTest, SortingModeThreeKeepsTheTemplatesCrateLine) {
    request.jobKind = JobKind::SpringWeighing;
    request.sortingMode = SortingMode::None;
    const auto lines = ScriptLines(request);
    EXPECT_EQ(lines[29], "0:003,5");
    EXPECT_EQ(lines[30], "1:203,5");
    const auto crate = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("WSS") != std::string::npos;
    });
    EXPECT_EQ(*crate, "\tWSS(80,0,3,EID,VEKT,KJONN,PORT,DATOV,0,0,1,6)");
    request.sortingMode = SortingMode::ByWeight;
    request.lowLimit = "45"; // written as typed
    EXPECT_EQ(ScriptLines(request)[29], "0:45");
}

// Under -1 and 0 the animals born before 2008 have no tag to send, which leaves four of the six.
// Schemes ProducerAndFour and HerdAndFive bring them back: 000105 becomes 23456789 and 0105, and
// 000106 becomes 1234567 and 00106. Those born later keep the same tag whatever the scheme, so
// their places in the result stay put.
TEST_F(SendTest, TagsByBirthYearAndScheme) {
    request.jobKind = JobKind::SpringWeighing;
    request.sortingMode = SortingMode::None;
    for (int scheme : {-1, 0}) {
        request.farm.tagScheme = TagSchemeFromNumber(scheme);
        const auto lines = animalLines();
        ASSERT_EQ(lines.size(), 4u) << scheme; // the 2007 and 2005 ewes have no tags
        EXPECT_EQ(lines[0], "123456700101;;;T;105;0;");
    }
    request.farm.tagScheme = TagScheme::ProducerAndFour;
    EXPECT_EQ(animalLines()[4], "234567890105;;;T;99;0;");
    request.farm.tagScheme = TagScheme::HerdAndFive;
    EXPECT_EQ(animalLines()[5], "123456700106;;;T;-3;0;");
}

TEST_F(SendTest, PortOrderings) {
    using enum PortChoice;
    // The ports stand in the order of Flock. In the first row port 2 gets the kept ewe lamb 101
    // and port 3 the three grown ewes, so the ram lamb 102 and the lamb 103, which is not kept,
    // are left for Resten on port 1.
    struct Row {
        PortChoices choices;
        std::array<int, 6> ports; // for the six animals
    } rows[] = {
        {{Rest, EweLambsKept, Adults}, {2, 1, 1, 3, 3, 3}}, // Resten on port 1: asked last
        {{EweLambsKept, Adults, Rest}, {1, 3, 3, 2, 2, 2}}, // Resten on port 3: asked last
        {{Rest, Rest, Adults}, {2, 2, 2, 2, 2, 2}}, // ports 1 and 2 on Resten: port 2 takes all
        {{RamLambsKept, EweLambsKept, std::nullopt},
         {2, 1, 0, 0, 0, 0}},                // no Resten: the rest get port 0
        {NoPortChoices, {0, 0, 0, 0, 0, 0}}, // no choice takes nothing
        {{LambsKept, Rest, Adults}, {1, 1, 2, 3, 3, 3}},
    };
    request.jobKind = JobKind::OtherWeighings;
    request.sortingMode = SortingMode::ByOwnChoice;
    // This scheme sends all six animals, so line i belongs to animal i; a scheme that left out the
    // old ewes would shift or shorten the result.
    request.farm.tagScheme = TagScheme::ProducerAndFour;
    for (const auto& row : rows) {
        request.portChoice = row.choices;
        const auto lines = animalLines();
        ASSERT_EQ(lines.size(), 6u);
        // The port is the last field, and the line ends with a ";". Searching backwards from the
        // second last character steps over that one and finds the separator before the port: a
        // line ending in "105;2;" gives "2;".
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(lines[i].substr(lines[i].rfind(';', lines[i].size() - 2) + 1),
                      std::to_string(row.ports[i]) + ";")
                << Numbers(row.choices) << " animal " << i;
    }
}

// Animal 3 in Flock, the ewe 000104, has no mark. Its field is left empty but keeps its separator,
// so the port stays in the same place as for animals with a mark.
TEST_F(SendTest, AutumnWeighingLeavesAMissingKeepMarkEmpty) {
    request.jobKind = JobKind::AutumnWeighing;
    request.sortingMode = SortingMode::None;
    EXPECT_EQ(animalLines()[3], "123456700104;;;T;110;;0;");
}

// The mark is a raw byte from the register, so it can be a separator, a line end or a control
// character. Each of these gives the same line as no mark at all, and the animal is still sent; an
// ordinary letter such as 'N' goes through unchanged.
TEST_F(SendTest, AKeepMarkThatWouldBreakTheLineIsWrittenAsNone) {
    request.jobKind = JobKind::AutumnWeighing;
    request.sortingMode = SortingMode::None;
    for (const char mark : {';', '\r', '\n', '\x01'}) {
        Tdyra list = FlockList();
        RegisterCursor cursor(list);
        cursor.fyst();
        // Changes the record inside the list through the cursor, which is why the list is built
        // anew for each mark.
        cursor.Sau()->Sau.Liv = static_cast<std::uint8_t>(mark);
        EXPECT_EQ(AnimalLines(request, list)[0], "123456700101;;;T;105;;0;") << int(mark);
    }
    EXPECT_EQ(KeepMarkField('N'), "N");
}

// A pasted line break or ";" would give the stick extra lines or fields.
TEST_F(SendTest, ValuesThatWouldBreakTheJobFilesAreRefusedBeforeAnyFileIsTouched) {
    // A value is checked only when the job would write it: the limits when sorting by weight, the
    // producer number under scheme 1, and none of them for matings. That is why some rows with bad
    // values go ahead. The high limit stays 072,0 throughout, which is what makes 080,0 too large
    // for limit A.
    struct Row {
        const char* what;
        JobKind jobKind;
        int sortingMode;
        int tagScheme;
        const char* low;
        const char* herd;
        const char* prefix;
        // Compared as the beginning of the refusal, so a row may give the field alone or a bit
        // more of the sentence, to tell "no weight" from "larger than B".
        const char* refused; // the field named, or nullptr when the send goes ahead
    };
    const Row rows[] = {
        {"line break in limit A", JobKind::OtherWeighings, 0, 1, "045,0\r\nEND\r\nMACRO", "1234567",
         "23456789", "Vektgrense A"},
        {"semicolon in the herd", JobKind::SpringWeighing, 3, 2, "045,0", "1234567;9;9\r\nX",
         "23456789", "Dyreholdsnummeret"},
        {"tab in the prefix, scheme 1", JobKind::AutumnWeighing, 3, 1, "045,0", "1234567",
         "2345\t789", "Produsentnummeret"},
        {"prefix unused under scheme 2", JobKind::AutumnWeighing, 3, 2, "045,0", "1234567",
         "2345\t789", nullptr},
        {"limits unused without weight sorting", JobKind::OtherWeighings, 3, 1, "045,0\n",
         "1234567", "23456789", nullptr},
        {"matings write no values", JobKind::Matings, 3, 1, "x", "1234567;\n", "23456789", nullptr},
        {"limit A no weight", JobKind::OtherWeighings, 0, 1, "abc", "1234567", "23456789",
         "Vektgrense A må være en vekt"},
        {"limit A empty", JobKind::OtherWeighings, 0, 1, "", "1234567", "23456789",
         "Vektgrense A må være en vekt"},
        {"limit A negative", JobKind::AutumnWeighing, 0, 1, "-45,0", "1234567", "23456789",
         "Vektgrense A må være en vekt"},
        {"limit A zero", JobKind::AutumnWeighing, 0, 1, "000,0", "1234567", "23456789",
         "Vektgrense A må være en vekt"},
        {"limit A above B", JobKind::OtherWeighings, 0, 1, "080,0", "1234567", "23456789",
         "Vektgrense A kan ikke være større"},
        {"limit A as typed, without its form", JobKind::OtherWeighings, 0, 1, "45", "1234567",
         "23456789", nullptr},
        {"limit A with two decimals", JobKind::OtherWeighings, 0, 1, "045,05", "1234567",
         "23456789", nullptr},
        {"limit A with letters after it", JobKind::OtherWeighings, 0, 1, "045,05abc", "1234567",
         "23456789", "Vektgrense A må være en vekt"},
        {"limit A with a point", JobKind::OtherWeighings, 0, 1, "045.0", "1234567", "23456789",
         "Vektgrense A må være en vekt"},
        {"limit A with two commas", JobKind::OtherWeighings, 0, 1, "04,5,0", "1234567", "23456789",
         "Vektgrense A må være en vekt"},
        {"limit A with a blank", JobKind::OtherWeighings, 0, 1, "045 ,0", "1234567", "23456789",
         "Vektgrense A må være en vekt"},
    };
    for (const Row& row : rows) {
        // All three are written again for each row, because a send that goes ahead replaces the
        // job files and clears errors.dat.
        std::ofstream(folder / "Prog.Txt") << "old";
        std::ofstream(folder / "Dyr.txt") << "old";
        std::ofstream(folder / "errors.dat") << "old";
        // Each row sets all the fields that vary, so a bad value from one row cannot cause the
        // refusal in the next.
        request.jobKind = row.jobKind;
        request.sortingMode = *SortingModeFromNumber(row.sortingMode);
        request.farm.tagScheme = TagSchemeFromNumber(row.tagScheme);
        request.lowLimit = row.low;
        request.farm.dyhold = row.herd;
        request.farm.prodNr8 = row.prefix;
        const SendOutcome outcome = PrepareSend(request);
        if (!row.refused) {
            EXPECT_FALSE(outcome.refused) << row.what;
            EXPECT_NE(ReadAll(folder / "Prog.Txt"), "old") << row.what;
            continue;
        }
        ASSERT_TRUE(outcome.refused) << row.what;
        EXPECT_TRUE(outcome.refused->starts_with(row.refused)) << *outcome.refused;
        // errors.dat is among them because a refused send must not clear the utility's last error
        // either.
        for (const char* name : {"Prog.Txt", "Dyr.txt", "errors.dat"})
            EXPECT_EQ(ReadAll(folder / name), "old") << row.what << " " << name;
    }
}

// The only animal is born in 2007, and NoRfid gives it no tag. Dyr.txt is then empty, and the
// arguments name Prog.Txt alone.
TEST_F(SendTest, WithoutAnimalLinesNoAnimalFileIsNamed) {
    request.jobKind = JobKind::SpringWeighing;
    request.sortingMode = SortingMode::None;
    request.farm.tagScheme = TagScheme::NoRfid;
    Tdyra old;
    TsauO sheep;
    sheep.Sau.setNum6("000105");
    sheep.Sau.FodAr = 2007;
    old.append(std::move(sheep));
    // Replaces the flock the fixture saved, since PrepareSend reads the register from the file.
    old.Lagre(folder / "Sauer.Data");
    const SendOutcome outcome = PrepareSend(request);
    EXPECT_EQ(ReadAll(folder / "Dyr.txt"), "");
    EXPECT_EQ(outcome.transfer.arguments,
              (std::vector<std::string>{"-s", PathText(folder / "Prog.Txt"), "/nw"}));
    EXPECT_EQ(outcome.transfer.program, folder / "DIVaze.exe");
}

TEST_F(SendTest, MatingsAndScanningNeedNoRegisterAndLeaveDyrTxt) {
    fs::remove(folder / "Sauer.Data");
    std::ofstream(folder / "Dyr.txt") << "old";
    std::ofstream(folder / "errors.dat") << "from the last fetch";
    for (const JobKind kind : {JobKind::Matings, JobKind::Scanning}) {
        request.jobKind = kind;
        const SendOutcome outcome = PrepareSend(request);
        EXPECT_FALSE(outcome.registerMissing);
        EXPECT_EQ(outcome.transfer.arguments.size(), 3u);
        EXPECT_EQ(ReadAll(folder / "Dyr.txt"), "old");
        EXPECT_FALSE(fs::exists(folder / "errors.dat"));
    }
}

// The utility is looked for before anything is written or cleared, so Prog.Txt is not made and the
// old error file stays.
TEST_F(SendTest, WithoutTheUtilityNothingIsTouched) {
    fs::remove(folder / "DIVaze.exe");
    std::ofstream(folder / "errors.dat") << "old";
    request.jobKind = JobKind::Matings;
    const SendOutcome outcome = PrepareSend(request);
    EXPECT_TRUE(outcome.utilityMissing);
    EXPECT_FALSE(fs::exists(folder / "Prog.Txt"));
    EXPECT_EQ(ReadAll(folder / "errors.dat"), "old");
    request.startsUtility = false; // a dry run writes the files all the same
    EXPECT_FALSE(PrepareSend(request).utilityMissing);
    EXPECT_TRUE(fs::exists(folder / "Prog.Txt"));
}

// The register is needed for Dyr.txt, and its absence must be found before Prog.Txt is written, or
// a script would be left without its animals.
TEST_F(SendTest, AWeighingWithoutRegisterWritesNothing) {
    fs::remove(folder / "Sauer.Data");
    request.jobKind = JobKind::OtherWeighings;
    const SendOutcome outcome = PrepareSend(request);
    EXPECT_TRUE(outcome.registerMissing);
    EXPECT_FALSE(fs::exists(folder / "Prog.Txt"));
    EXPECT_FALSE(fs::exists(folder / "Dyr.txt"));
}

// A folder standing under the file's name cannot be written as a file, and with something inside
// it cannot simply be removed. The failure must come out as an exception, since going on would
// start a transfer without a script.
TEST_F(SendTest, AnUnwritableJobFileIsAnError) {
    request.jobKind = JobKind::Scanning;
    fs::create_directories(folder / "Prog.Txt" / "blocked");
    EXPECT_THROW(PrepareSend(request), FileWriteError);
}

// Taking the error reads errors.dat and removes it, so a second call finds none and an old error
// is not shown for a later transfer. The byte order mark is dropped, and a last line without a
// line end gets one.
TEST(SendOutcomeMessage, TheUtilitysErrorAndTheReadyMessages) {
    const fs::path folder = fs::temp_directory_path() / "flokk-errors-test";
    fs::create_directories(folder);
    std::ofstream(folder / "errors.dat", std::ios::binary)
        << "\xEF\xBB\xBFStaven svarer ikke\r\nlinje 2";
    const auto text = TakeUtilityError(folder);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "Staven svarer ikke\r\nlinje 2\r\n");
    EXPECT_FALSE(fs::exists(folder / "errors.dat"));
    EXPECT_FALSE(TakeUtilityError(folder));
    // An editor's "Unicode" without a mark is read as what it holds, never shown with NULs.
    std::string utf16;
    // Each character followed by a zero byte is UTF-16 with the low byte first. The braces make a
    // string of two characters; built from a C string it would end at the zero.
    for (const char c : std::string("Staven svarer ikke\r\n"))
        utf16 += std::string{c, '\0'};
    std::ofstream(folder / "errors.dat", std::ios::binary) << utf16;
    EXPECT_EQ(TakeUtilityError(folder), "Staven svarer ikke\r\n");
    // Megabytes of a runaway utility, control bytes among them: a screenful, made visible.
    {
        // The inner block closes the stream, so all of it is on the disk before the file is read.
        std::ofstream huge(folder / "errors.dat", std::ios::binary);
        huge << "Feil\x1b[2J\x07 her\r\n";
        for (int i = 0; i < 200000; ++i)
            huge << "linje " << i << "\r\n";
    }
    const auto shown = TakeUtilityError(folder);
    ASSERT_TRUE(shown);
    // The control bytes are written in caret form: 0x1B becomes "^[" and 0x07 becomes "^G", so
    // they cannot steer a terminal. The 21 line ends counted below include that of the closing
    // notice.
    EXPECT_EQ(shown->substr(0, 20), "Feil^[[2J^G her\r\nlin");
    EXPECT_EQ(std::count(shown->begin(), shown->end(), '\n'), 21);
    EXPECT_TRUE(shown->ends_with("(resten av feilmeldinga er ikke vist)\r\n"));
    EXPECT_FALSE(fs::exists(folder / "errors.dat"));
#ifndef _WIN32
    // Opening a pipe for reading waits for a writer that never comes, so it has to be turned down
    // before it is opened. Pipes of this kind are not made on Windows, hence the condition.
    ASSERT_EQ(mkfifo((folder / "errors.dat").c_str(), 0600), 0); // would hang a reader
    EXPECT_THROW(TakeUtilityError(folder), std::runtime_error);
    fs::remove(folder / "errors.dat");
#endif
    EXPECT_EQ(UtilityErrorMessage(TransferKind::Send, "x"),
              "Sendinga gikk ikke bra, intern feilmelding er: x");
    EXPECT_EQ(UtilityErrorMessage(TransferKind::Fetch, "x"),
              "Henting gikk ikke bra, intern feilmelding er: x");
    fs::remove_all(folder);

    // A lone \r parts the lines inside a message. Most of the text depends on the job's caption,
    // and matings get a second message of their own, of which only the beginning is checked.
    EXPECT_EQ(SendReadyMessages(JobKind::OtherWeighings),
              std::vector<std::string>{"Staven er nå klar til Andre veginger (hver veiing må "
                                       "leses før neste)\rLes tilbake data når du er ferdig."});
    const auto mating = SendReadyMessages(JobKind::Matings);
    ASSERT_EQ(mating.size(), 2u);
    EXPECT_EQ(mating[0],
              "Staven er nå klar til Paringer (ikke semin)\rLes tilbake data når du er ferdig.");
    EXPECT_EQ(mating[1].substr(0, 20), "Under paring bruker ");
}

// Both front ends show what the end of a transfer decides: a crash or the utility's error ends it
// (the error file taken either way), and only a send that went well is told it is ready.
TEST(SendOutcomeMessage, TheEndOfATransfer) {
    // A plain TEST has no folder from the fixture, so this one makes its own and removes it at the
    // end.
    const fs::path folder = fs::temp_directory_path() / "flokk-transfer-end-test";
    fs::create_directories(folder);
    using Outcome = TransferEnd::Outcome;
    const struct {
        TransferKind kind;
        // An empty text means the utility did not crash. When there is both a crash and an error
        // file, the outcome is Crashed, and the file's text goes into the crash message instead of
        // giving one of its own.
        const char* crash;
        const char* errorFile; // nullptr: none left
        Outcome outcome;
        std::vector<std::string> messages;
    } rows[] = {
        {TransferKind::Send, "", nullptr, Outcome::WentWell, SendReadyMessages(JobKind::Matings)},
        {TransferKind::Fetch, "", nullptr, Outcome::WentWell, {}},
        {TransferKind::Send,
         "",
         "tom",
         Outcome::UtilityError,
         {UtilityErrorMessage(TransferKind::Send, "tom\r\n")}},
        {TransferKind::Fetch,
         "signal 9",
         "halv",
         Outcome::Crashed,
         {UtilityCrashMessage(TransferKind::Fetch, "signal 9", "halv\r\n")}},
        {TransferKind::Send,
         "signal 9",
         nullptr,
         Outcome::Crashed,
         {UtilityCrashMessage(TransferKind::Send, "signal 9", std::nullopt)}},
    };
    for (const auto& row : rows) {
        if (row.errorFile)
            std::ofstream(folder / "errors.dat", std::ios::binary) << row.errorFile;
        const TransferEnd end = EndOfTransfer(row.kind, JobKind::Matings, row.crash, folder);
        EXPECT_EQ(end.outcome, row.outcome) << row.crash << (row.errorFile ? row.errorFile : "");
        EXPECT_EQ(end.messages, row.messages);
        // Gone after each row, whatever the outcome. The rows lean on this: a file left behind
        // would turn the next one into an error.
        EXPECT_FALSE(fs::exists(folder / "errors.dat"));
    }
    fs::remove_all(folder);
}

// Why a prepared send stops before the utility starts, in the order the checks are made.
TEST(SendOutcomeMessage, WhyASendStops) {
    // The reasons are added one by one without clearing the earlier ones, so each step shows which
    // of them wins: a refusal before a missing utility, and that before a missing register. The
    // folder is only used for the text and need not exist.
    const fs::path folder = "/data";
    SendOutcome outcome;
    EXPECT_EQ(SendStopMessage(outcome, folder), std::nullopt);
    outcome.registerMissing = true;
    EXPECT_EQ(SendStopMessage(outcome, folder), std::string(RegisterMissingMessage()));
    outcome.utilityMissing = true;
    EXPECT_EQ(SendStopMessage(outcome, folder), UtilityMissingMessage(folder));
    outcome.refused = "Vektgrense A";
    EXPECT_EQ(SendStopMessage(outcome, folder), "Vektgrense A");
}

// --- The sorting preview ---------------------------------------------------------------------

namespace {

// Empty fields in the middle are kept, but nothing is added after the closing ";": "a;;b;" gives
// "a", "" and "b". So the last element is the port and the first the tag.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ';');)
        fields.push_back(field);
    return fields;
}

} // namespace

// The preview counts what the send writes, for every weighing, sorting mode, port choice and
// tag scheme: the same rule decides both.
TEST_F(SendTest, ThePreviewCountsWhatTheSendWrites) {
    using enum PortChoice;
    const PortChoices portChoices[] = {{Rest, EweLambsKept, Adults},
                                       {RamLambsKept, EweLambsKept, std::nullopt},
                                       {LambsKept, Rest, Adults},
                                       NoPortChoices};
    // 3 jobs, 4 modes, 4 port choices and 4 tag schemes make 192 sends. The expected counts are
    // gathered from the written file and not from the request, so a change to the rule in only one
    // of the two places shows up.
    for (const JobKind jobKind :
         {JobKind::SpringWeighing, JobKind::OtherWeighings, JobKind::AutumnWeighing})
        for (int mode = 0; mode <= 3; ++mode)
            for (const auto& choices : portChoices)
                for (int scheme = -1; scheme <= 2; ++scheme) {
                    request.jobKind = jobKind;
                    request.sortingMode = *SortingModeFromNumber(mode);
                    request.portChoice = choices;
                    request.farm.tagScheme = TagSchemeFromNumber(scheme);
                    const auto preview = PreviewSorting(request);
                    ASSERT_TRUE(preview);
                    ASSERT_EQ(PrepareSend(request).refused, std::nullopt);
                    // Opened as binary so that line ends are the same on each platform; the '\r'
                    // left by getline is cut off before the fields are split.
                    std::ifstream written(folder / "Dyr.txt", std::ios::binary);
                    SortingPreview expected;
                    for (std::string line; std::getline(written, line);) {
                        const auto fields = Fields(line.substr(0, line.find('\r')));
                        // The lines of OtherWeighings have one more field ahead of the sex, which
                        // moves it from index 3 to 4.
                        const std::string& sex = fields[jobKind == JobKind::OtherWeighings ? 4 : 3];
                        // By sex the crate picks the port itself, so the expected port comes from
                        // the sex field: V goes to 1 and the rest to 2. In the other modes it is
                        // the number at the end of the line.
                        const int port =
                            mode == 2 ? (sex == "V" ? 1 : 2) : std::stoi(fields.back());
                        ++expected.byPort[static_cast<std::size_t>(port)];
                        expected.tags.push_back(fields[0]);
                    }
                    const std::string setup = "job " + std::to_string(JobKindNumber(jobKind)) +
                                              " mode " + std::to_string(mode) + " scheme " +
                                              std::to_string(scheme);
                    EXPECT_EQ(preview->sent, expected.tags.size()) << setup;
                    // The animals without a line are those left out, so the two counts must add up
                    // to the flock.
                    EXPECT_EQ(preview->leftOut, std::size(Flock) - expected.tags.size()) << setup;
                    EXPECT_EQ(preview->byPort, expected.byPort) << setup;
                    EXPECT_EQ(preview->tags, expected.tags) << setup;
                }
}

// The preview is filled in by hand, so only the wording is tested. byPort[0] holds those without a
// port: 3 + 34 + 120 + 12 make the 169 sent. The texts stand in the order of the mode numbers, and
// each one shows just the counts that mean something for its mode.
TEST_F(SendTest, ThePreviewLineForEachSortingMode) {
    SortingPreview preview;
    preview.jobKind = JobKind::AutumnWeighing;
    preview.sent = 169;
    preview.leftOut = 5;
    preview.byPort = {3, 34, 120, 12};
    const char* lines[] = {
        "Vekta velger port for 169 dyr · Ikke med: 5",
        "Port 1: 34 · Port 2: 120 · Port 3: 12 · Ingen port: 3 · Ikke med: 5",
        "Port 1 (værer): 34 · Port 2 (søyer): 120 · Ikke med: 5",
        "Uten sortering: 169 dyr · Ikke med: 5",
    };
    for (int mode = 0; mode <= 3; ++mode) {
        preview.sortingMode = *SortingModeFromNumber(mode);
        EXPECT_EQ(SortingPreviewText(preview), lines[mode]);
    }
    preview.jobKind = JobKind::Matings;
    EXPECT_EQ(SortingPreviewText(preview), "Ingen dyr legges ut til staven for denne jobben.");

    // The register decides: without one there is nothing to count.
    fs::remove(folder / "Sauer.Data");
    request.jobKind = JobKind::SpringWeighing;
    EXPECT_FALSE(PreviewSorting(request));
    // No preview and a preview of zero animals are different answers: the first means the register
    // is missing, the second that the job sends none.
    request.jobKind = JobKind::Matings;
    ASSERT_TRUE(PreviewSorting(request)); // matings send no animals and need no register
    EXPECT_EQ(PreviewSorting(request)->sent, 0u);
}

// Qt names the program's folder with '/': the utility and the farmer still get the platform's
// own form, never a path of mixed separators.
TEST(TransferCommands, PathsInTheArgumentsAreNative) {
#ifdef _WIN32
    // On Windows the folder is given with '/' and expected back with '\\'; elsewhere the two forms
    // are the same and only the arguments are checked.
    const fs::path folder = PathFromText("C:/Users/Ola Nordmann/FlokkregORV");
    const std::string resultFile = "C:\\Users\\Ola Nordmann\\FlokkregORV\\Resultat.Txt";
#else
    const fs::path folder = PathFromText("/home/ola/FlokkregORV");
    const std::string resultFile = "/home/ola/FlokkregORV/Resultat.Txt";
#endif
    EXPECT_EQ(FetchCommand(folder).arguments, (std::vector<std::string>{"-g", resultFile, "/nw"}));
    EXPECT_NE(UtilityMissingMessage(folder).find(PathText(folder / "DIVaze.exe")),
              std::string::npos);
#ifdef _WIN32
    EXPECT_EQ(PathText(folder / "DIVaze.exe"), "C:\\Users\\Ola Nordmann\\FlokkregORV\\DIVaze.exe");
#endif
}

// --- Under another written form --------------------------------------------------------------

namespace {

// A written form that marks every text asked of it, so that what went through Tr shows.
struct MarkedTexts {
    // The translator holds for the whole program, not just for this object, so one of these should
    // live no longer than the texts it is to mark.
    MarkedTexts() {
        InstallTranslator(
            [](const char*, const char* bokmal) { return "[" + std::string(bokmal) + "]"; });
    }
    // Taken out in the destructor so that an ASSERT that leaves a test early does not keep the
    // marks on for the tests after it.
    ~MarkedTexts() { InstallTranslator(nullptr); }
};

} // namespace

// The stick's files and the archive's folder names are data the stick and the archive read back:
// the same bytes whatever form the farmer reads, for every job and sorting.
TEST_F(SendTest, TheFilesAndTheArchiveNamesStayTheSameInAnotherWrittenForm) {
    // The first send of each turn is made with no marks and its files are kept as the yardstick;
    // the second is made with them on. For matings and scanning the comparison of Dyr.txt shows
    // that it is left alone.
    for (const JobKind kind : AllJobKinds)
        for (const SortingMode mode : AllSortingModes) {
            request.jobKind = kind;
            request.sortingMode = mode;
            const std::string setup = "job " + std::to_string(JobKindNumber(kind)) + " mode " +
                                      std::to_string(SortingModeNumber(mode));
            ASSERT_EQ(PrepareSend(request).refused, std::nullopt) << setup;
            const std::string script = ReadAll(folder / "Prog.Txt");
            const std::string animals = ReadAll(folder / "Dyr.txt");
            // Declared inside the loop, so the marks are gone again before the next turn makes its
            // plain files.
            const MarkedTexts marked;
            ASSERT_EQ(PrepareSend(request).refused, std::nullopt) << setup;
            EXPECT_EQ(ReadAll(folder / "Prog.Txt"), script) << setup;
            EXPECT_EQ(ReadAll(folder / "Dyr.txt"), animals) << setup;
        }
    for (const JobKind kind : AllJobKinds) {
        // Fetched before the marks go on, so this is the plain name the archive must use. With the
        // marks already on, the two could agree on a marked name and the test would miss it.
        const std::string name = JobShortName(kind) + " sendt";
        const MarkedTexts marked;
        // The job's number goes into the time to give each kind a moment of its own, so that the
        // last folder in the list is the one just archived.
        const CalendarDateTime now{2011, 5, 20, 10, static_cast<unsigned>(JobKindNumber(kind)),
                                   0,    0};
        EXPECT_EQ(ArchiveSend(folder, kind, now), std::nullopt);
        const auto sends = ArchivedFolders(folder, SentFolderEnding);
        ASSERT_FALSE(sends.empty());
        EXPECT_TRUE(PathText(sends.back().filename()).ends_with(" " + name)) << name;
        // The kind is read back from the folder while the marks are on, which works only if the
        // name is matched against the fixed form too.
        EXPECT_EQ(ArchivedJobKind(sends.back(), false), kind) << name;
    }
}

// What the farmer reads of a send and a transfer is asked of the written form, in every branch.
TEST(WrittenForm, TheSticksMessagesAreLookedUp) {
    // With the marks on, a looked-up text begins with "[": WentWrongMessage("x") becomes "[x gikk
    // ikke bra.]". Only the beginning is checked, so text added after a looked-up part is not
    // caught here.
    const MarkedTexts marked;
    SortingPreview preview;
    preview.jobKind = JobKind::AutumnWeighing;
    SendRequest refused;
    refused.jobKind = JobKind::AutumnWeighing;
    refused.sortingMode = SortingMode::ByWeight;
    // No weight at all, so that UnfitJobValue has a refusal to give. Should it give none, value_or
    // turns that into an empty text, which fails the check below instead of passing unseen.
    refused.lowLimit = "abc";
    std::vector<std::string> texts = {
        JobCaption(JobKind::Scanning),
        JobShortCaption(JobKind::AutumnWeighing),
        SendJobName(),
        FetchJobName(),
        SendingWhat(),
        FetchingWhat(),
        WentWrongMessage("x"),
        RegisterMissingMessage(),
        SortingWaitsForTagSchemeReason(),
        UtilityMissingMessage("/data"),
        SendUnavailableReason(std::nullopt, "/data"),
        SendUnavailableReason(JobKind::Matings, "/no-such-folder"),
        UtilityErrorMessage(TransferKind::Send, "x"),
        UtilityErrorMessage(TransferKind::Fetch, "x"),
        UtilityCrashMessage(TransferKind::Send, "signal 9", std::nullopt),
        UtilityCrashMessage(TransferKind::Fetch, "signal 9", std::nullopt),
        UnfitJobValue(refused).value_or(""),
    };
    for (const auto& caption : PortChoiceCaptions())
        texts.push_back(caption);
    for (const auto& message : SendReadyMessages(JobKind::Matings))
        texts.push_back(message);
    // Each sorting mode has a wording of its own, and a job without animals has another, so the
    // preview is asked once for each of them.
    for (const SortingMode mode : AllSortingModes) {
        preview.sortingMode = mode;
        texts.push_back(SortingPreviewText(preview));
    }
    preview.jobKind = JobKind::Scanning;
    texts.push_back(SortingPreviewText(preview));
    for (const auto& text : texts)
        EXPECT_TRUE(text.starts_with("[")) << text;
}
