/*
 * Checks that the same season data comes out in two forms: cells for the window, which are looked
 * up through the installed translator, and semicolon text, which stays in Bokmål whatever
 * translator is in place. The fixture installs a marking translator before each test, so a
 * bracketed context in a cell proves a lookup and its absence proves none. Each case builds one
 * reading or fetch, asks for both forms and compares the cells by column index, then compares the
 * whole text with a line joined from the text cells.
 */
#include "season/AnimalHistory.h"
#include "season/Season.h"

#include "common/Translate.h"

#include <gtest/gtest.h>

using namespace flokk;

namespace {

// Each text comes back marked with the context it was looked up in: a cell the farmer reads is
// looked up, one of a semicolon table for programs is the fixed Bokmål word.
class SeasonCellsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallTranslator([](const char* context, const char* bokmal) {
            return "[" + std::string(context) + "] " + bokmal;
        });
    }
    // Runs even after a failed ASSERT, so the marking translator does not stay installed for the
    // tests that follow.
    void TearDown() override { InstallTranslator(nullptr); }
};

// The date is the same for all cases and the fields not set here keep their defaults. A skipped
// reading needs its reason twice: inside the note after "hoppet over: ", and alone in skipped.
HistoryReading Reading(JobKind kind, std::string note, std::string skipped = {}) {
    HistoryReading reading;
    reading.fetchDate = "2011-09-12";
    reading.jobKind = kind;
    reading.note = std::move(note);
    reading.skipped = std::move(skipped);
    return reading;
}

// A skipped note takes two lookups, the prefix under ReadBackReport and the reason under
// ResultRecord, so its shown cell carries two marks. A doubt takes one, with a weight such as
// (161,0 kg) kept in the cell.
TEST_F(SeasonCellsTest, AHistorysJobAndNoteAreTheFarmersInTheWindowAndBokmalInTheText) {
    struct Case {
        const char* what;
        HistoryReading reading;
        std::string shownJob, shownNote, textJob, textNote;
    } cases[] = {
        {"a doubt with its weight",
         Reading(JobKind::OtherWeighings, "mye lettere enn sist (161,0 kg)"),
         "[JobKind] Andre veginger", "[WeighingNorms] mye lettere enn sist (161,0 kg)",
         "Andre veginger", "mye lettere enn sist (161,0 kg)"},
        {"a doubt without a value",
         Reading(JobKind::SpringWeighing, "endret mer enn tilvekst og vomfyll forklarer"),
         "[JobKind] Vårvekter", "[WeighingNorms] endret mer enn tilvekst og vomfyll forklarer",
         "Vårvekter", "endret mer enn tilvekst og vomfyll forklarer"},
        {"skipped, with its reason",
         Reading(JobKind::AutumnWeighing, "hoppet over: vekt mangler eller er ikke over 0,5 kg",
                 "vekt mangler eller er ikke over 0,5 kg"),
         "[JobKind] Høstvekt",
         "[ReadBackReport] hoppet over: [ResultRecord] vekt mangler eller er ikke over 0,5 kg",
         "Høstvekt", "hoppet over: vekt mangler eller er ikke over 0,5 kg"},
        {"no note", Reading(JobKind::AutumnWeighing, ""), "[JobKind] Høstvekt", "", "Høstvekt", ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> shown = HistoryCells(c.reading);
        const std::vector<std::string> text = HistoryTextCells(c.reading);
        // The sizes are asserted before the cells are indexed, as reading [6] of a shorter vector
        // would be undefined.
        ASSERT_EQ(shown.size(), HistoryColumns().size()) << c.what;
        ASSERT_EQ(text.size(), HistoryTextColumns().size()) << c.what;
        EXPECT_EQ(shown[1], c.shownJob) << c.what;
        EXPECT_EQ(shown[6], c.shownNote) << c.what;
        EXPECT_EQ(text[1], c.textJob) << c.what;
        EXPECT_EQ(text[6], c.textNote) << c.what;
        EXPECT_EQ(shown[0], text[0]) << c.what; // dates and numbers are the same
        EXPECT_EQ(HistoryText({"1", 2011, {c.reading}, {}}),
                  SemicolonLine(HistoryTextColumns()) + SemicolonLine(text))
            << c.what;
    }
}

TEST_F(SeasonCellsTest, ASeasonsJobAndAnUnreadFetchAreTheFarmersInTheWindowAndBokmalInTheText) {
    SeasonFetch read;
    read.date = "2011-09-12";
    read.jobKind = JobKind::AutumnWeighing;
    read.read = 3;
    // The copy keeps the count of 3, so the unreadable case also shows that the flag wins over a
    // count.
    SeasonFetch unread = read;
    unread.jobKind = JobKind::Matings;
    unread.unreadable = true;
    struct Case {
        const char* what;
        SeasonFetch fetch;
        std::string shownJob, shownRead, textJob, textRead;
    } cases[] = {
        {"read", read, "[JobKind] Høstvekt", "3", "Høstvekt", "3"},
        {"unreadable", unread, "[JobKind] Paringer", "[ArchivedFetches] kunne ikke leses",
         "Paringer", "kunne ikke leses"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> shown = SeasonCells(c.fetch);
        const std::vector<std::string> text = SeasonTextCells(c.fetch);
        EXPECT_EQ(shown[1], c.shownJob) << c.what;
        EXPECT_EQ(shown[2], c.shownRead) << c.what;
        EXPECT_EQ(text[1], c.textJob) << c.what;
        EXPECT_EQ(text[2], c.textRead) << c.what;
        SeasonOverview season;
        season.fetches = {c.fetch};
        // The text of an empty season is the expected beginning, so one fetch must add exactly one
        // line at the end.
        EXPECT_EQ(SeasonText(season), SeasonText({}) + SemicolonLine(text)) << c.what;
    }
}

} // namespace
