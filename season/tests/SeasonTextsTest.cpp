/*
 * Checks which of the season code's words go through the translator and which stay fixed Bokmål.
 * The fixture's translator is in place while a test body runs, so a bracketed context in a result
 * proves a look-up and its absence proves there was none. Window heads, list cells and messages
 * are expected with their mark, while the semicolon texts, made under the same translator, are
 * expected without. The helpers build marked expectations and cut semicolon text into headings and
 * cells, so that both forms can be held against one table of expected words.
 */
#include "season/AnimalHistory.h"
#include "season/ArchivedFetches.h"
#include "season/DeliveryList.h"
#include "season/Season.h"

#include "common/Translate.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace flokk;

namespace {

// Each text comes back marked with the context it was looked up in, so that a text shown
// without a look-up, or looked up in another file's context than the one it is marked in, shows.
class SeasonTextsTest : public ::testing::Test {
  protected:
    // The translator stays installed until it is replaced, so whatever a test body calls,
    // including the calls that fill its tables of cases, sees the marks.
    void SetUp() override {
        InstallTranslator([](const char* context, const char* bokmal) {
            return "[" + std::string(context) + "] " + bokmal;
        });
    }
    // Runs even when an ASSERT has ended the body early. Without it the marks would leak into
    // later tests of the same program that expect plain Bokmål.
    void TearDown() override { InstallTranslator(nullptr); }
};

// Must build the same form as the translator in SetUp: context "Season" and text "Dato" give
// "[Season] Dato". Change the two together.
std::vector<std::string> Marked(const char* context, const std::vector<std::string>& bokmal) {
    std::vector<std::string> marked;
    for (const std::string& text : bokmal)
        marked.push_back("[" + std::string(context) + "] " + text);
    return marked;
}

// Keeps the line break, since the headings are compared with whole lines. A text without a line
// break gives an empty string, because npos + 1 wraps to 0.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n') + 1);
}

// Splits semicolon text into cells, row by row, leaving out the heading, so row 0 is the first
// line of data.
std::vector<std::vector<std::string>> Rows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line); // the heading
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream parts(line);
        for (std::string cell; std::getline(parts, cell, ';');)
            cells.push_back(cell);
        // getline gives no last cell after a closing semicolon: "a;b;" yields only a and b. The
        // empty one is added here, so that a row with an empty note still has its cell 11.
        if (line.back() == ';')
            cells.emplace_back();
        rows.push_back(cells);
    }
    return rows;
}

// A program may read the command line's tables by their heads: those stay in Bokmål in every
// written form, while the window's heads are the farmer's.
TEST_F(SeasonTextsTest, TheTablesHeadsStayBokmalAndTheWindowsAreLookedUp) {
    struct Case {
        const char* table;
        const char* context;
        std::vector<std::string> shown;
        std::string heading; // of the semicolon text
        std::vector<std::string> bokmal;
    };
    // Built inside the test body, after SetUp, because the column functions must be called while
    // the marking translator is installed. Empty input is enough, as only the heading is compared.
    const Case cases[] = {
        {"season",
         "Season",
         SeasonColumns(),
         FirstLine(SeasonText({})),
         {"Dato", "Jobb", "Lest", "Rettet", "Hoppet over", "Lam veid", "Voksne veid",
          "Snitt lam kg", "Snitt voksne kg", "Tilvekst lam g/dag"}},
        {"not seen",
         "Season",
         NotSeenColumns(),
         FirstLine(NotSeenText({})),
         {"Nummer", "Øremerke", "Født", "Sist lest", "Vekt sist"}},
        {"history",
         "AnimalHistory",
         HistoryColumns(),
         FirstLine(HistoryText({})),
         {"Dato", "Jobb", "Vekt lest", "Vekt sendt", "Dager siden", "Tilvekst g/dag", "Merknad"}},
        {"delivery",
         "DeliveryList",
         DeliveryColumns(),
         FirstLine(DeliveryText({}, {})),
         {"Øremerke", "Kjønn", "Sist veid", "Vekt sist", "Tilvekst g/dag", "Lav", "Prognose", "Høy",
          "Slakt", "Pristrinn", "Gruppe", "Merknad"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shown, Marked(c.context, c.bokmal)) << c.table;
        // The same Bokmål words serve both checks: marked for the window, bare for the text. A
        // head that was looked up for the text would carry its context and fail here.
        EXPECT_EQ(c.heading, SemicolonLine(c.bokmal)) << c.table;
    }
    EXPECT_EQ(SemicolonLine(HistoryTextColumns()), FirstLine(HistoryText({})));
    EXPECT_EQ(FirstLine(DeliveryCountsText(DeliveryList{})), "Gruppe;Antall\n");
}

// The groups, the price group and the notes in the list's cells are the farmer's words; the
// sexes are the register's letters. The semicolon text for programs keeps the fixed Bokmål words.
TEST_F(SeasonTextsTest, TheDeliveryListsWordsAreLookedUp) {
    ForecastChoices choices;
    // The weighings are counted back from this fixed day, so their ages do not depend on when the
    // test runs.
    choices.day = 40800;
    // One lamb for each expected group. "long ago" was weighed 50 days before, past the limit of
    // 42, and "kept" has the same 50 kg as "ready" but is flagged by the last value.
    const std::vector<SeasonLamb> lambs = {
        {"0", "heavy", LambSex::Ewe, {{choices.day - 5, 70.0, JobKind::OtherWeighings}}},
        {"1", "ready", LambSex::Ewe, {{choices.day - 5, 50.0, JobKind::OtherWeighings}}},
        {"2", "light", LambSex::Ram, {{choices.day - 5, 20.0, JobKind::OtherWeighings}}},
        {"3", "long ago", LambSex::Ewe, {{choices.day - 50, 40.0, JobKind::OtherWeighings}}},
        {"5", "kept", LambSex::Ewe, {{choices.day - 5, 50.0, JobKind::AutumnWeighing}}, true},
        {"4", "never", LambSex::Ram, {}},
    };
    const DeliveryList list = DeliveryListOf(lambs, choices);
    struct Expected {
        std::string tag, sex, step, group, note;
    };
    // In the order of the list, not of the input: "kept" comes before "long ago". A step that is
    // only a range, such as 18,1–24,0, holds no word to look up and so has no mark, and a lamb
    // without a recent weighing has no step.
    const Expected expected[] = {
        {"heavy", "T", "[DeliveryList] over 24,0", "[Forecast] for tung",
         "[DeliveryList] kjenn på holdet"},
        {"ready", "T", "18,1–24,0", "[Forecast] klar", "[DeliveryList] kjenn på holdet"},
        {"light", "V", "[DeliveryList] under 13,1", "[Forecast] ikke klar", ""},
        {"kept", "T", "18,1–24,0", "[Forecast] påsett", ""},
        {"long ago", "T", "", "[Forecast] vei på nytt",
         "[DeliveryList] sist veid for over 42 dager siden"},
        {"never", "V", "", "[Forecast] aldri veid", ""},
    };
    const DeliveryWords words;
    // The loops index the expected rows by the list's position, so a difference in length must
    // stop the test first.
    ASSERT_EQ(list.lambs.size(), std::size(expected));
    for (std::size_t i = 0; i < list.lambs.size(); ++i) {
        const auto cells = DeliveryCells(list.lambs[i], choices, words);
        ASSERT_EQ(cells.size(), 12u) << i;
        EXPECT_EQ(cells[0], expected[i].tag) << i;
        EXPECT_EQ(cells[1], expected[i].sex) << i;
        EXPECT_EQ(cells[9], expected[i].step) << i;
        EXPECT_EQ(cells[10], expected[i].group) << i;
        EXPECT_EQ(cells[11], expected[i].note) << i;
    }
    // Turns an expected window cell into the one for programs: "[DeliveryList] over 24,0" becomes
    // "over 24,0". It works on a copy, so the expected rows keep their marks.
    const auto unmarked = [](std::string text) {
        for (const char* mark : {"[Forecast] ", "[DeliveryList] "})
            for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
                text.erase(at, std::string(mark).size());
        return text;
    };
    const auto rows = Rows(DeliveryText(list, choices));
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][9], unmarked(expected[i].step)) << i;
        EXPECT_EQ(rows[i][10], unmarked(expected[i].group)) << i;
        EXPECT_EQ(rows[i][11], unmarked(expected[i].note)) << i;
    }
    // Only "heavy" is in the first group, hence the count of 1, and its name too is without a
    // mark.
    EXPECT_EQ(Rows(DeliveryCountsText(list))[0], (std::vector<std::string>{"for tung", "1"}));
}

// The messages and choices the window and the command line show, each from its file's context,
// their numbers put in after the look-up.
TEST_F(SeasonTextsTest, TheMessagesAndChoicesAreLookedUp) {
    // The mark stands only before the text that was looked up. In the note on unreadable fetches,
    // the reason passed in follows on its own line unmarked.
    const std::pair<std::string, std::string> cases[] = {
        {NotLookedForMessage(3),
         "[Season] 3 dyr født før 2008 er ikke sett etter: velg merketype for dem først."},
        {NoHistoryMessage(),
         "[AnimalHistory] Dette øremerket er ikke lest i noen veiing i arkivet."},
        {UnreadableFetchesNote({"Resultat.Txt mangler."}),
         "[ArchivedFetches] Disse hentingene i arkivet kunne ikke leses, og lesingene i dem er "
         "ikke med:\nResultat.Txt mangler."},
        {UnreadableFetchCell(), "[ArchivedFetches] kunne ikke leses"},
        {BodyConditionNote(), "[DeliveryList] kjenn på holdet"},
        {AfterGatheringName(AfterGathering::JustGathered), "[SlaughterNorms] rett etter sanking"},
        {AfterGatheringName(AfterGathering::Infield), "[SlaughterNorms] på innmark/etterbeite"},
        {AfterGatheringName(AfterGathering::FinishingFeed), "[SlaughterNorms] sluttfôring"},
        {BreedName(Breed::KvitSau), "[SlaughterNorms] kvit sau"},
        {BreedName(Breed::Spael), "[SlaughterNorms] spælsau"},
    };
    for (const auto& [made, expected] : cases)
        EXPECT_EQ(made, expected);
}

} // namespace
