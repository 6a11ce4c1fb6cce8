#include "results/ReadBackReport.h"
#include "results/FinishFetch.h"
#include "results/LastWeighing.h"
#include "results/ResultRecord.h"
#include "results/TagBirthYears.h"
#include "results/WeighingNorms.h"

#include "stick/SendJob.h"

#include "common/Archive.h"
#include "common/PathText.h"
#include "common/SaveFile.h"
#include "common/Translate.h"

#include "ReferenceHistory.h"
#include "ReferenceReportCsv.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

using namespace flokk;
using namespace flokk::testing;
namespace fs = std::filesystem;

namespace {

constexpr int ThisYear = 2011;

// 000042 is this year's lamb, 000043 an adult; 000044 was sent but is never read here.
const TagBirthYears& Adults() {
    static const TagBirthYears test = [] {
        TagBirthYears adults(3, Farm{"", "23456789", "1234567", ThisYear, std::nullopt});
        for (auto [number, year] :
             {std::pair{"000042", 2011}, {"000043", 2008}, {"000044", 2009}}) {
            TsauO sheep;
            sheep.Sau.setNum6(number);
            sheep.Sau.FodAr = year;
            adults.addAnimal(sheep);
        }
        return adults;
    }();
    return test;
}

ReadBackReport Report(JobKind jobKind, const std::string& results,
                      const WeightHistory& history = {},
                      const std::vector<std::string>& sent = {}) {
    std::istringstream in(results);
    return BuildReadBackReport(jobKind, in, Adults(), ThisYear, sent, history);
}

} // namespace

// Each record's outcome, by the same checks that decide the upload file.
TEST(ReadBackReport, EachRecordsOutcome) {
    struct Row {
        JobKind jobKind;
        const char* line;
        std::optional<double> sent;
        bool corrected;
        const char* skipped;
        std::optional<int> birthYear;
    } rows[] = {
        {JobKind::SpringWeighing, "123456700042;045,5;12/05/2011;", 45.5, false, "", 2011},
        {JobKind::SpringWeighing, "123456700042;455,0;12/05/2011;", 45.5, true, "",
         2011}, // a lamb: at most 60 kg
        {JobKind::OtherWeighings, "123456700043;455,0;12/05/2011;", 45.5, true, "",
         2008}, // an adult: at most 200
        {JobKind::OtherWeighings, "123456700043;155,0;12/05/2011;", 155, false, "", 2008},
        {JobKind::AutumnWeighing,
         "123456799999;0,4;12/05/2011;",
         {},
         false,
         "vekt mangler eller er ikke over 0,5 kg",
         {}},
        {JobKind::AutumnWeighing,
         "123456700043;;12/05/2011;",
         {},
         false,
         "vekt mangler eller er ikke over 0,5 kg",
         2008},
        {JobKind::AutumnWeighing, "123456700043;50,0;12/5;", {}, false, "dato mangler", 2008},
        {JobKind::Matings, "123456700043;12/05/2011;;0;", {}, false, "væren mangler", 2008},
        {JobKind::Matings,
         "x;12/05/2011;123456700099;",
         {},
         false,
         "øremerket er ikke et nummer",
         {}},
        {JobKind::Matings, "123456700043;12/05/2011;123456700099;", {}, false, "", 2008},
        {JobKind::Scanning, "123456700043;3;12/5;", {}, false, "dato mangler", 2008},
        {JobKind::Scanning, "123456700043;3;12/05/2011;", {}, false, "", 2008},
    };
    for (const Row& row : rows) {
        const ReadBackReport report = Report(row.jobKind, std::string(row.line) + "\r\n");
        ASSERT_EQ(report.records.size(), 1u) << row.line;
        const ReportRecord& record = report.records[0];
        EXPECT_EQ(record.weightSent, row.sent) << row.line;
        EXPECT_EQ(record.corrected, row.corrected) << row.line;
        EXPECT_EQ(record.skipped, row.skipped) << row.line;
        EXPECT_EQ(record.birthYear, row.birthYear) << row.line;
        EXPECT_EQ(report.taken + report.skipped, 1u);
    }
}

// The lists after the records, the counts and the flock's figures.
TEST(ReadBackReport, NotReadBackReadTwiceUnknownAndFigures) {
    const ReadBackReport report = Report(JobKind::OtherWeighings,
                                         "123456700042;040,0;12/05/2011;\r\n"
                                         "123456700043;080,0;12/05/2011;\r\n"
                                         "123456700042;042,0;12/05/2011;\r\n"
                                         "123456799999;070,0;12/05/2011;\r\n"
                                         "123456700043;0;12/05/2011;\r\n",
                                         {}, {"123456700042", "123456700043", "123456700044"});
    EXPECT_EQ(report.taken, 4u);
    EXPECT_EQ(report.skipped, 1u);
    EXPECT_EQ(report.notReadBack, std::vector<std::string>{"123456700044"});
    EXPECT_EQ(report.readTwice, (std::vector<std::string>{"123456700042", "123456700043"}));
    EXPECT_EQ(report.unknown, std::vector<std::string>{"123456799999"});
    EXPECT_EQ(report.lambs.count, 2u);
    EXPECT_DOUBLE_EQ(report.lambs.mean, 41);
    EXPECT_EQ(report.adults.count, 2u); // the unknown tag counts as adult, as for the upload
    EXPECT_DOUBLE_EQ(report.adults.lightest, 70);
    EXPECT_DOUBLE_EQ(report.adults.heaviest, 80);
    EXPECT_EQ(ReportSummary(report), "Lest: 5, sendt: 4, rettet: 0, hoppet over: 1, ikke lest "
                                     "tilbake: 1, lest flere ganger: 2, ukjente: 1.");
}

// The archive's other tables sort the same way: numbers by value, both kinds of date by day.
TEST(ReadBackReport, OtherTablesSortByNumbersAndDays) {
    const ReportRow row =
        RowOfCells({"2011-05-12", "12/05/2011", "45,5", "-63", "Høstvekt", "", "2011-13-01"});
    const std::optional<double> day = StickDay("12/05/2011");
    ASSERT_TRUE(day);
    EXPECT_EQ(row.order, (std::vector<std::optional<double>>{day, day, 45.5, -63, std::nullopt,
                                                             std::nullopt, std::nullopt}));
    EXPECT_EQ(row.cells[4], "Høstvekt");
    EXPECT_EQ(RowOfCells({"12.05.2011", "31.02.2011", "12.5"}).order,
              (std::vector<std::optional<double>>{day, std::nullopt, std::nullopt}));
}

// After a gathering: other herds' sheep among the tags the register does not hold, by the herd
// number they carry, in the report and its table; our own herd's unknown tags are not among them.
TEST(ReadBackReport, NeighboursSheepByHerd) {
    const ReadBackReport report = Report(JobKind::AutumnWeighing,
                                         "765432100013;040,0;12/09/2011;\r\n"
                                         "123456799999;041,0;12/09/2011;\r\n" // our herd
                                         "234567891234;042,0;12/09/2011;\r\n" // our producer
                                         "111111100001;043,0;12/09/2011;\r\n"
                                         "765432100012;044,0;12/09/2011;\r\n"
                                         "76543210001;045,0;12/09/2011;\r\n" // no whole tag
                                         "765432100013;046,0;12/09/2011;\r\n");
    ASSERT_EQ(report.neighbours.size(), 2u);
    EXPECT_EQ(report.neighbours[0].herd, "1111111");
    EXPECT_EQ(report.neighbours[1].herd, "7654321");
    EXPECT_EQ(report.neighbours[1].tags,
              (std::vector<std::string>{"765432100013", "765432100012"}));
    EXPECT_EQ(NeighbourLines(report.neighbours),
              (std::vector<std::string>{"dyrehold 1111111 (1 dyr): 111111100001",
                                        "dyrehold 7654321 (2 dyr): 765432100013 765432100012"}));
    const std::string csv = ReportCsv(report);
    EXPECT_NE(csv.find("\r\nNabodyr;1111111;111111100001\r\nNabodyr;7654321;765432100013\r\n"
                       "Nabodyr;7654321;765432100012\r\n"),
              std::string::npos)
        << csv;
}

// The table sorts weights, days and gains as numbers and dates as days, whatever their decimal
// comma: as text, 74,5 would come after 163,0 and 2 May after 12 May.
TEST(ReadBackReport, RowsSortByNumbersAndDays) {
    const ReadBackReport report = Report(JobKind::OtherWeighings,
                                         "123456700043;074,5;12/05/2011;\r\n"
                                         "123456700043;163,0;02/05/2011;\r\n",
                                         {}, {"123456700044"});
    const std::vector<ReportRow> rows = ReportRows(report);
    const std::vector<std::string> columns = ReportColumns();
    const auto column = [&columns](const char* name) {
        return static_cast<std::size_t>(std::find(columns.begin(), columns.end(), name) -
                                        columns.begin());
    };
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].order[column("Vekt lest")], 74.5);
    EXPECT_EQ(rows[1].order[column("Vekt sendt")], 163.0);
    EXPECT_EQ(rows[0].order[column("Født")], 2008.0);
    EXPECT_EQ(*rows[0].order[column("Dato")] - *rows[1].order[column("Dato")], 10.0);
    EXPECT_FALSE(rows[0].order[column("Øremerke")]);
    EXPECT_FALSE(rows[0].order[column("Tilvekst g/dag")]); // no earlier weighing
    EXPECT_EQ(rows[2].order, std::vector<std::optional<double>>(columns.size())); // not read back
    // The window shows the date as every other window does; the spreadsheet keeps the stick's.
    EXPECT_EQ(rows[0].cells[column("Dato")], "12.05.2011");
    EXPECT_NE(ReportCsv(report).find(";12/05/2011;"), std::string::npos);
}

// Tags that share their last digits are told apart by every character, kept by the herd's table
// or by the map: which herd the table holds is the first whole tag's.
TEST(ReadBackReport, TagsSharingTheirLastDigitsAreToldApart) {
    WeightHistory history;
    std::istringstream earlier("765432100042;030,0;01/05/2011;\r\n"
                               "123456700042;035,0;01/05/2011;\r\n");
    AddToHistory(history, JobKind::SpringWeighing, earlier, Adults());
    for (const bool historyFirst : {true, false}) {
        const ReadBackReport report =
            Report(JobKind::OtherWeighings,
                   "765432100042;040,0;11/05/2011;\r\n"
                   "123456700042;040,0;11/05/2011;\r\n"
                   "0000042;040,0;11/05/2011;\r\n"
                   "123456700042;041,0;11/05/2011;\r\n",
                   historyFirst ? history : WeightHistory{},
                   {"765432100042", "123456700042", "765432100099", "00042"});
        EXPECT_EQ(report.readTwice, std::vector<std::string>{"123456700042"});
        EXPECT_EQ(report.notReadBack, (std::vector<std::string>{"765432100099", "00042"}));
        EXPECT_EQ(report.unknown, (std::vector<std::string>{"765432100042", "0000042"}));
        if (historyFirst) {
            EXPECT_DOUBLE_EQ(report.records[0].previous->kilograms, 30);
            EXPECT_DOUBLE_EQ(report.records[1].previous->kilograms, 35);
            EXPECT_FALSE(report.records[2].previous);
        }
    }
}

// The gain since the last weighing, and weights that do not fit it: flagged, never changed.
TEST(ReadBackReport, GainSinceTheLastWeighingAndDoubtfulWeights) {
    WeightHistory history;
    std::istringstream earlier("123456700042;020,0;01/05/2011;\r\n"
                               "123456700043;080,0;01/05/2011;\r\n");
    AddToHistory(history, JobKind::SpringWeighing, earlier, Adults());
    ASSERT_EQ(history.size(), 2u);

    const ReadBackReport steady =
        Report(JobKind::OtherWeighings,
               "123456700042;023,0;11/05/2011;\r\n123456700043;078,0;11/05/2011;\r\n", history);
    EXPECT_DOUBLE_EQ(*steady.records[0].gramsPerDay, 300);
    EXPECT_DOUBLE_EQ(steady.records[0].previous->kilograms, 20);
    EXPECT_EQ(steady.records[0].doubt, "");
    EXPECT_DOUBLE_EQ(*steady.records[1].gramsPerDay, -200);
    EXPECT_EQ(steady.records[1].doubt, "");

    const ReadBackReport odd =
        Report(JobKind::OtherWeighings,
               "123456700042;030,0;11/05/2011;\r\n123456700043;050,0;11/05/2011;\r\n", history);
    EXPECT_EQ(odd.records[0].doubt, "endret mer enn tilvekst og vomfyll forklarer"); // 10 kg
    EXPECT_EQ(odd.records[1].doubt, "mye lettere enn sist (80,0 kg)");
    EXPECT_DOUBLE_EQ(*odd.records[1].weightSent, 50);
}

// The norms of a weight since the weighing before: a lamb's gain a day over a month or more, its
// change over a shorter time with room for gut fill, an adult's gain by the lamb's most, and any
// animal far below its last weight.
TEST(ReadBackReport, WeightsJudgedByTheNorms) {
    struct Case {
        bool lamb;
        double earlier, now;
        std::optional<std::int64_t> days;
        const char* doubt;
    } cases[] = {
        {true, 20, 35, 30, ""}, // 500 g a day, the limit itself
        {true, 20, 35.1, 30, "tilvekst over 500 g per dag"},
        {true, 20, 23, 30, ""}, // 100 g a day
        {true, 20, 22.9, 30, "tilvekst under 100 g per dag"},
        {true, 20, 60, 100, ""},
        {true, 20, 24.5, 5, ""}, // 2.5 kg of gain and 2 kg of gut fill
        {true, 20, 24.6, 5, "endret mer enn tilvekst og vomfyll forklarer"},
        {true, 20, 18.5, 5, ""}, // 0.5 kg of gain less 2 kg of gut fill
        {true, 20, 18.4, 5, "endret mer enn tilvekst og vomfyll forklarer"},
        {true, 20, 22.5, 0, "endret mer enn tilvekst og vomfyll forklarer"}, // the same day
        {true, 20, 40, std::nullopt, ""}, // a date that did not read
        {true, 20, 40, -3, ""},           // the dates the wrong way round
        // An adult by the lamb's most, never by a least: a grown sheep may lose weight.
        {false, 80, 84.5, 5, ""},
        {false, 80, 84.6, 5, "endret mer enn tilvekst og vomfyll forklarer"},
        {false, 80, 120, 5, "endret mer enn tilvekst og vomfyll forklarer"},
        {false, 73, 157, 14, "endret mer enn tilvekst og vomfyll forklarer"},
        {false, 60, 75, 30, ""},
        {false, 60, 75.1, 30, "tilvekst over 500 g per dag"},
        {false, 80, 66, 60, ""},
        {false, 80, 63.9, 5, "mye lettere enn sist (80,0 kg)"},
        {true, 40, 31.9, 60, "mye lettere enn sist (40,0 kg)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeightDoubt(c.lamb, c.earlier, c.now, c.days), c.doubt)
            << c.earlier << " -> " << c.now << " in " << c.days.value_or(-99) << " days";
}

// A doubt kept in Bokmål is shown in the farm's words with its own number; another text stays.
TEST(ReadBackReport, ADoubtIsShownInTheWordsGiven) {
    const DoubtWords words{"far below %1", "under %1 a day", "over %1 a day", "gut fill"};
    struct Case {
        bool lamb;
        double earlier, now;
        std::int64_t days;
        const char* shown;
    } cases[] = {
        {true, 20, 35.1, 30, "over 500 a day"},
        {true, 20, 22.9, 30, "under 100 a day"},
        {true, 20, 24.6, 5, "gut fill"},
        {false, 80, 63.9, 5, "far below 80,0"},
        {true, 20, 35, 30, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownDoubt(WeightDoubt(c.lamb, c.earlier, c.now, c.days), words), c.shown)
            << c.earlier << " -> " << c.now;
        EXPECT_EQ(WeightDoubt(c.lamb, c.earlier, c.now, c.days, words), c.shown);
    }
    for (const char* other : {"tilvekst over", "mye lettere enn sist (80,0 kg", "hoppet over: x"})
        EXPECT_EQ(ShownDoubt(other, words), other);
}

namespace {

// Every text of the core in brackets, as a written form of its own, while it lives.
struct BracketedTexts {
    BracketedTexts() {
        InstallTranslator(
            [](const char*, const char* bokmal) { return "[" + std::string(bokmal) + "]"; });
    }
    ~BracketedTexts() { InstallTranslator(nullptr); }
};

} // namespace

// The window's table and counts are in the farm's written form; Rapport.csv, data, stays Bokmål.
TEST(ReadBackReport, TheTableIsShownInTheWrittenFormAndTheSpreadsheetKeepsBokmal) {
    WeightHistory history;
    std::istringstream earlier("123456700043;080,0;01/05/2011;\r\n");
    AddToHistory(history, JobKind::SpringWeighing, earlier, Adults());
    const std::string results = "123456700042;455,0;12/05/2011;\r\n" // a lamb, corrected
                                "123456700043;050,0;11/05/2011;\r\n" // far below its last
                                "x;;;\r\n"                           // skipped, unknown
                                "765432100013;040,0;12/05/2011;\r\n";
    const std::vector<std::string> sent = {"123456700044"};
    const std::string bokmal = ReportCsv(Report(JobKind::SpringWeighing, results, history, sent));

    const BracketedTexts bracketed;
    const ReadBackReport report = Report(JobKind::SpringWeighing, results, history, sent);
    EXPECT_EQ(ReportCsv(report), bokmal);
    const std::vector<std::string> columns = ReportColumns();
    ASSERT_EQ(columns.size(), 11u);
    EXPECT_EQ(columns[0], "[Øremerke]");
    EXPECT_EQ(columns[10], "[Merknad]");
    const std::vector<ReportRow> rows = ReportRows(report);
    ASSERT_EQ(rows.size(), 5u);
    struct Cell {
        std::size_t row, column;
        const char* text;
    } cells[] = {
        {0, 3, "[lam]"},
        {0, 6, "[rettet fra 455,0 til 45,5]"},
        {1, 3, "[voksen]"},
        {1, 6, "[sendt som lest]"},
        {1, 10, "[mye lettere enn sist (80,0 kg)]"},
        {2, 2, "[ukjent]"},
        {2, 6, "[hoppet over: ][vekt mangler eller er ikke over 0,5 kg]"},
        {3, 6, "[sendt som lest]"},
        {4, 0, "123456700044"},
        {4, 6, "[ikke lest tilbake]"},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(rows[c.row].cells[c.column], c.text) << c.row << ", " << c.column;
    EXPECT_EQ(ReportSummary(report), "[Lest: 4, sendt: 3, rettet: 1, hoppet over: 1, ikke lest "
                                     "tilbake: 1, lest flere ganger: 0, ukjente: 2.]");
    EXPECT_EQ(NeighbourLines(report.neighbours),
              std::vector<std::string>{"[dyrehold 7654321 (1 dyr):] 765432100013"});
}

TEST(ReadBackReport, TheTableForASpreadsheet) {
    const std::string csv =
        ReportCsv(Report(JobKind::SpringWeighing, "123456700042;455,0;12/05/2011;\r\nx;;;\r\n", {},
                         {"123456700044"}));
    EXPECT_EQ(csv, "\xD8remerke;Dato;F\xF8"
                   "dt;Lam/voksen;Vekt lest;Vekt sendt;Utfall;Forrige "
                   "vekt;Dager siden;Tilvekst g/dag;Merknad\r\n"
                   "123456700042;12/05/2011;2011;lam;455,0;45,5;rettet fra 455,0 til 45,5;;;;\r\n"
                   "x;;ukjent;;;;hoppet over: vekt mangler eller er ikke over 0,5 kg;;;;\r\n"
                   "\r\n"
                   "Ikke lest tilbake;123456700044\r\n"
                   "Ukjent \xF8remerke;x\r\n");
}

// What the stick wrote is data in the spreadsheet, never a formula it runs: a tag, weight or date
// that would start one is written as text, in the records and in the lists alike; a number with
// a sign stays a number.
TEST(ReadBackReport, TheSpreadsheetNeverRunsWhatTheStickWrote) {
    const struct {
        std::string cell, written;
    } cases[] = {
        {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
        {"=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")"},
        {"@SUM(1+1)", "'@SUM(1+1)"},
        {"=1+1", "'=1+1"},
        {"-1+1", "'-1+1"},
        {"\tx", "'\tx"},
        {"-45,5", "-45,5"},
        {"+45", "+45"},
    };
    for (const auto& [cell, written] : cases) {
        const std::string asTag =
            ReportCsv(Report(JobKind::SpringWeighing, cell + ";045,0;12/05/2011;\r\n"));
        EXPECT_NE(asTag.find("\r\n" + written + ";12/05/2011;"), std::string::npos) << asTag;
        EXPECT_NE(asTag.find("Ukjent \xF8remerke;" + written + "\r\n"), std::string::npos) << asTag;
        const std::string asWeight = ReportCsv(
            Report(JobKind::SpringWeighing, "123456700042;" + cell + ";" + cell + ";\r\n"));
        EXPECT_NE(asWeight.find("\r\n123456700042;" + written + ";"), std::string::npos)
            << asWeight;
    }
}

// Half a gram a day rounds away from zero, a loss as a gain, as everywhere in the table.
TEST(ReadBackReport, TheGainInTheTableRoundsHalfAwayFromZero) {
    WeightHistory history;
    std::istringstream earlier("123456700042;020,0;01/05/2011;\r\n"
                               "123456700043;020,0;01/05/2011;\r\n");
    AddToHistory(history, JobKind::SpringWeighing, earlier, Adults());
    const std::string csv = ReportCsv(
        Report(JobKind::OtherWeighings,
               "123456700042;020,5;09/05/2011;\r\n123456700043;019,5;09/05/2011;\r\n", history));
    EXPECT_NE(
        csv.find("\r\n123456700042;09/05/2011;2011;lam;020,5;20,5;sendt som lest;20,0;8;63;\r\n"),
        std::string::npos)
        << csv;
    EXPECT_NE(
        csv.find(
            "\r\n123456700043;09/05/2011;2008;voksen;019,5;19,5;sendt som lest;20,0;8;-63;\r\n"),
        std::string::npos)
        << csv;
}

// A read-back of many blocks, with lines too long for what is left of a block and one longer
// than a block holds: the table written while the file is read is the same as the one made from
// the report held whole, and a write that fails stops the reading with its error.
TEST(ReadBackReport, TheTableWrittenWhileReadingIsTheTableOfTheReport) {
    WeightHistory history;
    std::istringstream earlier("123456700042;020,0;01/05/2011;\r\n");
    AddToHistory(history, JobKind::SpringWeighing, earlier, Adults());
    std::string results;
    for (int line = 0; line < 30000; ++line) {
        const std::size_t longDate = line == 10000 || line == 10001 ? 700'000
                                     : line == 20000                ? 1'500'000
                                                                    : 0;
        results += std::string(line % 3 ? "12345670004" : "1234567000") + std::to_string(line % 5) +
                   ";" + std::to_string(line % 700) + ",5;" + (line % 11 ? "09/05/2011" : "") +
                   std::string(longDate, '0' + line % 10) + ";\r\n";
    }
    const std::vector<std::string> sent{"123456700042", "123456700044"};

    std::string written;
    ReadBackReport counts;
    std::istringstream in(results);
    WriteReportCsv(JobKind::OtherWeighings, in, Adults(), ThisYear, sent, history, counts,
                   [&written](std::string_view piece) { written += piece; });
    const ReadBackReport held = Report(JobKind::OtherWeighings, results, history, sent);
    EXPECT_EQ(written, ReportCsv(held));
    EXPECT_EQ(ReportSummary(counts), ReportSummary(held));

    // A list of tags not read back longer than a piece is written in pieces too.
    std::vector<std::string> many = sent;
    for (int tag = 0; tag < 20000; ++tag)
        many.push_back("76543210" + std::to_string(10000 + tag));
    std::string manyWritten;
    ReadBackReport manyCounts;
    std::istringstream manyIn(results);
    WriteReportCsv(JobKind::OtherWeighings, manyIn, Adults(), ThisYear, many, history, manyCounts,
                   [&manyWritten](std::string_view piece) { manyWritten += piece; });
    EXPECT_EQ(manyWritten, ReportCsv(Report(JobKind::OtherWeighings, results, history, many)));
    EXPECT_EQ(manyCounts.notReadBack.size(), 20000u);

    int pieces = 0;
    std::istringstream again(results);
    EXPECT_THROW(WriteReportCsv(JobKind::OtherWeighings, again, Adults(), ThisYear, sent, history,
                                counts,
                                [&pieces](std::string_view) {
                                    if (++pieces == 3)
                                        throw FileWriteError("Rapport.csv");
                                }),
                 FileWriteError);
}

// The sent animals of a Dyr.txt, read from the file as often as asked: its lines' first fields,
// none for an empty one, none at all for a file that is not there.
TEST_F(TempFolderTest, SentTagsAreTheFirstFieldsOfTheAnimalFile) {
    using namespace std::string_literals;
    const struct {
        std::optional<std::string> file;
        std::vector<std::string> tags;
    } cases[] = {
        {"123456700042;;;T;0;;0;\r\n7;\r\n;;;\r\n\r\n123456700044\r\n",
         {"123456700042", "7", "123456700044"}},
        {"\xFF\xFE"
         "1\0;\0\r\0\n\0"
         "2\0"s,
         {"1", "2"}},
        {std::nullopt, {}},
    };
    for (const auto& [file, expected] : cases) {
        const auto animals = folder / "Dyr.txt";
        std::filesystem::remove(animals);
        if (file)
            std::ofstream(animals, std::ios::binary) << *file;
        const SentTags sent = SentTags::OfFile(animals);
        for (int time = 0; time < 2; ++time) {
            std::vector<std::string> tags;
            sent.forEach([&tags](std::string_view tag) { tags.emplace_back(tag); });
            EXPECT_EQ(tags, expected) << file.value_or("none");
        }
    }
}

class ArchiveTest : public TempFolderTest {
  protected:
    // The register of Adults() as the data folder's Sauer.Data.
    void SetUp() override {
        TempFolderTest::SetUp();
        Tdyra list;
        for (auto [number, year] :
             {std::pair{"000042", 2011}, {"000043", 2008}, {"000044", 2009}}) {
            TsauO sheep;
            sheep.Sau.setNum6(number);
            sheep.Sau.FodAr = year;
            list.append(std::move(sheep));
        }
        list.Lagre(folder / "Sauer.Data");
    }
    FinishFetchRequest fetch(JobKind jobKind, int second) {
        FinishFetchRequest r;
        r.jobKind = jobKind;
        r.dataFolder = folder;
        r.farm.prodNr = "1234567890";
        r.farm.dyhold = "1234567";
        r.farm.thisYear = ThisYear;
        r.uploadFolder = PathText(folder);
        r.now = {2011, 5, 12, 10, 0, static_cast<unsigned>(second), 0};
        return r;
    }
    void write(const char* name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
};

// Nothing in the archive is replaced: two in one second get a folder each.
TEST_F(ArchiveTest, NothingIsEverOverwritten) {
    write("Prog.Txt", "first");
    write("Resultat.Txt", ""); // a stick with nothing on it
    const fs::path first =
        ArchiveFiles(folder, {2011, 5, 12, 10, 0, 0, 0}, "Vårvekter sendt",
                     {folder / "Prog.Txt", folder / "Dyr.txt", folder / "Resultat.Txt"});
    write("Prog.Txt", "second");
    const fs::path second =
        ArchiveFiles(folder, {2011, 5, 12, 10, 0, 0, 0}, "Vårvekter sendt", {folder / "Prog.Txt"});
    EXPECT_EQ(PathText(first.filename()), "2011-05-12 10.00.00 Vårvekter sendt");
    EXPECT_EQ(PathText(second.filename()), "2011-05-12 10.00.00 Vårvekter sendt (2)");
    EXPECT_EQ(ReadAll(first / "Prog.Txt"), "first");
    EXPECT_EQ(ReadAll(second / "Prog.Txt"), "second");
    EXPECT_FALSE(fs::exists(first / "Dyr.txt")); // a file that is not there is passed over
    EXPECT_TRUE(fs::exists(first / "Resultat.Txt"));
    EXPECT_EQ(ReadAll(first / "Resultat.Txt"), "");
}

// A fetch is archived with its report, which knows the send before it and the weighings before
// it; the upload file can be written again, the same bytes.
TEST_F(ArchiveTest, AFetchIsKeptWithItsReportAndItsUploadFileCanBeWrittenAgain) {
    write("Dyr.txt", "123456700042;;;T;0;0;\r\n123456700044;;;T;0;0;\r\n");
    write("Prog.Txt", "job");
    ASSERT_EQ(ArchiveSend(folder, JobKind::SpringWeighing, {2011, 5, 12, 9, 0, 0, 0}),
              std::nullopt);
    write("Resultat.Txt", "123456700042;020,0;01/05/2011;\r\n");
    FinishFetch(fetch(JobKind::SpringWeighing, 1));
    write("Resultat.Txt", "123456700042;025,0;11/05/2011;\r\n");
    FetchReport report = FinishFetch(fetch(JobKind::SpringWeighing, 2));
    ASSERT_EQ(report.uploaded, 1u);
    EXPECT_EQ(report.summary, "Lest: 1, sendt: 1, rettet: 0, hoppet over: 0, ikke lest tilbake: 1, "
                              "lest flere ganger: 0, ukjente: 0.");
    EXPECT_EQ(LastArchivedFetch(folder), report.archiveFolder);
    // A folder named like a fetch of no known job, made since, is no fetch of the program's.
    const fs::path unknown = folder / "Arkiv" / PathFromText("2011-05-12 10.00.03 Ukjent hentet");
    fs::create_directories(unknown);
    std::ofstream(unknown / PathFromText("Rekkefølge.txt"), std::ios::binary) << "99\r\n";
    EXPECT_EQ(LastArchivedFetch(folder), report.archiveFolder);
    EXPECT_EQ(PathText(report.archiveFolder.filename()), "2011-05-12 10.00.02 Vårvekter hentet");
    const std::string upload = ReadAll(report.uploadFile);
    EXPECT_EQ(ReadAll(report.archiveFolder / "Dozozez1234567890.Txt"), upload);
    EXPECT_NE(ReadAll(report.archiveFolder / ReportFileName).find(";20,0;10;500;"),
              std::string::npos); // previous weight, days since, grams a day

    const ReadBackReport again =
        ReportOfArchivedFetch(folder, report.archiveFolder, Adults(), ThisYear);
    EXPECT_EQ(ReportCsv(again), ReadAll(report.archiveFolder / ReportFileName));

    fs::remove(report.uploadFile);
    fs::create_directories(folder / "ut");
    EXPECT_EQ(ReadAll(WriteUploadFileAgain(report.archiveFolder, folder / "ut")), upload);
}

// An archive that cannot be written never stops the fetch: its upload file is written and the
// user is told last.
TEST_F(ArchiveTest, AnArchiveThatCannotBeWrittenNeverStopsTheFetch) {
    write("Arkiv", "a file where the folder should be");
    write("Resultat.Txt", "123456700042;020,0;01/05/2011;\r\n");
    const FetchReport report = FinishFetch(fetch(JobKind::SpringWeighing, 0));
    EXPECT_EQ(report.uploaded, 1u);
    EXPECT_TRUE(report.openPortal);
    EXPECT_TRUE(fs::exists(report.uploadFile));
    ASSERT_EQ(report.messages.size(), 2u);
    EXPECT_EQ(report.messages.back().rfind(ArchiveProblemMessage(""), 0), 0u)
        << report.messages.back();
    EXPECT_NE(ArchiveSend(folder, JobKind::SpringWeighing, {2011, 5, 12, 9, 0, 0, 0}),
              std::nullopt);
}

// The weights a sorting by weight is set by: the newest weighing in the archive, the animals'
// last reading in it, split by the limits as the crate takes them.
TEST_F(ArchiveTest, TheLastWeighingOfTheAnimalsAboutToBeSent) {
    const TagList tags{"123456700042", "123456700043", "123456700044"};
    EXPECT_EQ(LastWeighingOf(folder, tags, Adults()), std::nullopt);
    EXPECT_EQ(LastWeighingText(std::nullopt, "045,0", "072,0"),
              "Ingen veiing i arkivet ennå å vise vektene fra.");

    write("Resultat.Txt", "123456700042;010,0;01/05/2011;\r\n");
    FinishFetch(fetch(JobKind::SpringWeighing, 1));
    write("Resultat.Txt", "123456700042;030,0;11/05/2011;\r\n" // read twice: the last counts
                          "123456700042;045,0;11/05/2011;\r\n"
                          "123456700043;072,0;11/05/2011;\r\n"
                          "123456700043x;010,0;11/05/2011;\r\n" // not among the animals
                          "123456700044;072,5;11/05/2011;\r\n");
    const fs::path weighing = FinishFetch(fetch(JobKind::AutumnWeighing, 2)).archiveFolder;
    write("Resultat.Txt", "123456700042;12/05/2011;123456700050;\r\n");
    FinishFetch(fetch(JobKind::Matings, 3)); // a mating since is no weighing

    const auto last = LastWeighingOf(folder, tags, Adults());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->folder, weighing);
    std::vector<double> kilograms = last->kilograms;
    std::sort(kilograms.begin(), kilograms.end());
    EXPECT_EQ(kilograms, (std::vector<double>{45, 72, 72.5}));
    EXPECT_EQ(LastWeighingText(last, "045,0", "072,0"),
              "Etter siste veiing i arkivet (3 dyr): Port 1: 0 · Port 2: 2 · Port 3: 1");
    EXPECT_EQ(LastWeighingText(last, "045,1", "080,0"),
              "Etter siste veiing i arkivet (3 dyr): Port 1: 1 · Port 2: 2 · Port 3: 0");
}

// Tags of every shape, the herd's own and others', read once or twice, sent or not, with an
// earlier weight or not: each is its own in every list of the report.
TEST(ReadBackReport, EveryShapeOfTagIsItsOwnInTheLists) {
    WeightHistory history;
    std::istringstream earlier("765432100042;030,0;01/05/2011;\r\n"
                               "0042;031,0;01/05/2011;\r\n"
                               "123456700042;032,0;01/05/2011;\r\n");
    AddToHistory(history, JobKind::SpringWeighing, earlier, Adults());
    // A short number is the register's animal of that number.
    struct Shape {
        const char* tag;
        bool twice, known;
        std::optional<double> previous;
    } shapes[] = {
        {"123456700042", true, true, 32},
        {"765432100042", false, false, 30},
        {"0123456700042", true, false, {}},
        {"23456700042", false, false, {}},
        {"00042", true, true, {}},
        {"0042", false, true, 31},
        {"42", true, true, {}},
        {"x42", false, false, {}},
        {"12345678901234567", true, false, {}},
        {"1234567890123456", false, false, {}},
        {"123456700043", false, true, {}},
        {"0000042", true, false, {}},
    };
    std::string results;
    for (const Shape& shape : shapes)
        results += std::string(shape.tag) + ";040,0;11/05/2011;\r\n";
    std::vector<std::string> twice, unknown;
    for (const Shape& shape : shapes) {
        if (shape.twice) {
            results += std::string(shape.tag) + ";041,0;11/05/2011;\r\n";
            twice.push_back(shape.tag);
        }
        if (!shape.known)
            unknown.push_back(shape.tag);
    }
    const ReadBackReport report =
        Report(JobKind::OtherWeighings, results, history,
               {"123456700044", "042", "000042", "1234567890123456", "12345678901234568", "x42"});
    EXPECT_EQ(report.readTwice, twice);
    EXPECT_EQ(report.unknown, unknown);
    EXPECT_EQ(report.notReadBack,
              (std::vector<std::string>{"123456700044", "042", "000042", "12345678901234568"}));
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        const std::optional<EarlierWeight> previous = report.records[i].previous;
        EXPECT_EQ(previous.has_value(), shapes[i].previous.has_value()) << shapes[i].tag;
        if (previous && shapes[i].previous) {
            EXPECT_DOUBLE_EQ(previous->kilograms, *shapes[i].previous) << shapes[i].tag;
        }
    }
}

namespace {

// An archived folder made by hand, with its place in the order and one file.
void ArchivedByHand(const fs::path& dataFolder, const std::string& name, int order,
                    const char* file, const std::string& text) {
    const fs::path made = dataFolder / "Arkiv" / PathFromText(name);
    fs::create_directories(made);
    std::ofstream(made / PathFromText("Rekkefølge.txt"), std::ios::binary) << order << "\r\n";
    std::ofstream(made / file, std::ios::binary) << text;
}

} // namespace

// An archive whose folders' names do not follow the order they were made in (a clock set wrong):
// the report of a fetch takes the weighings and the send made before it in that order, and
// nothing made after it.
TEST_F(TempFolderTest, AReportTakesWhatWasMadeBeforeItWhateverTheNamesSay) {
    ArchivedByHand(folder, "2011-06-01 10.00.00 Vårvekter hentet", 1, "Resultat.Txt",
                   "123456700042;030,0;01/05/2011;\r\n");
    ArchivedByHand(folder, "2011-07-01 10.00.00 Andre veginger sendt", 2, "Dyr.txt",
                   "123456700044;;;T;0;0;\r\n");
    ArchivedByHand(folder, "2011-05-01 10.00.00 Vårvekter hentet", 3, "Resultat.Txt",
                   "123456700042;035,0;02/05/2011;\r\n");
    ArchivedByHand(folder, "2011-04-01 10.00.00 Andre veginger sendt", 4, "Dyr.txt",
                   "123456700043;;;T;0;0;\r\n");
    ArchivedByHand(folder, "2011-03-01 10.00.00 Andre veginger hentet", 5, "Resultat.Txt",
                   "123456700042;040,0;11/05/2011;\r\n");
    ArchivedByHand(folder, "2011-02-01 10.00.00 Andre veginger sendt", 6, "Dyr.txt",
                   "123456700099;;;T;0;0;\r\n");
    ArchivedByHand(folder, "2011-01-01 10.00.00 Vårvekter hentet", 7, "Resultat.Txt",
                   "123456700042;050,0;03/05/2011;\r\n");
    const fs::path archive = folder / "Arkiv";
    const ReadBackReport june = ReportOfArchivedFetch(
        folder, archive / "2011-03-01 10.00.00 Andre veginger hentet", Adults(), ThisYear);
    ASSERT_EQ(june.records.size(), 1u);
    EXPECT_DOUBLE_EQ(june.records[0].previous->kilograms, 35);
    EXPECT_EQ(june.notReadBack, std::vector<std::string>{"123456700043"});
    const ReadBackReport may = ReportOfArchivedFetch(
        folder, archive / PathFromText("2011-05-01 10.00.00 Vårvekter hentet"), Adults(), ThisYear);
    EXPECT_DOUBLE_EQ(may.records[0].previous->kilograms, 30);
    EXPECT_TRUE(may.notReadBack.empty()); // no spring weighing was sent
    EXPECT_EQ(LastArchivedFetch(folder),
              archive / PathFromText("2011-01-01 10.00.00 Vårvekter hentet"));
}
