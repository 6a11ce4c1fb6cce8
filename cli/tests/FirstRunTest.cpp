// The README's first run with the command line, on days all over the year: the sample farm made
// for the day, imported, an autumn weighing sent sorted by weight, worked by the simulator and
// fetched; and every number the README states about it, held against what the run gives.
#include "cli/Cli.h"

#include "farm/JobKind.h"
#include "farm/SortingMode.h"
#include "farm/TagScheme.h"
#include "register/AgeRules.h"
#include "register/Tdyra.h"
#include "results/WeighingNorms.h"
#include "season/SlaughterNorms.h"

#include "common/DateValue.h"
#include "common/IntText.h"
#include "common/PathText.h"
#include "common/RealText.h"
#include "common/RunProgram.h"

#include "SampleFarm.h"
#include "SampleFlock.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace flokk;
using namespace flokk::testing;
namespace fs = std::filesystem;

namespace {

CalendarDateTime Date(int year, unsigned month, unsigned day) {
    CalendarDateTime date;
    date.year = year;
    date.month = month;
    date.day = day;
    return date;
}

double Day(const CalendarDateTime& date) {
    return DateToValue(date.year, date.month, date.day);
}

std::vector<std::vector<std::string>> Rows(const std::string& text, char separator) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> cells;
        std::string cell;
        for (const char c : line) {
            if (c == separator) {
                cells.push_back(cell);
                cell.clear();
            } else {
                cell += c;
            }
        }
        cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// The weights the README gives the sample farm's weighings, in kilograms.
struct WeightRange {
    double least, most;
};
constexpr WeightRange SpringLambs{15, 27}, AutumnLambs{35, 50}, GrownEwes{65, 90};

class FirstRunTest : public TempFolderTest, public ::testing::WithParamInterface<CalendarDateTime> {
  protected:
    int cli(std::vector<std::string> words) {
        char now[32];
        std::snprintf(now, sizeof now, "%04d-%02u-%02u 10:00", day().year, day().month, day().day);
        // The clock set to the day: the time, and the season's year that follows it.
        std::vector<std::string> arguments = {"--data", PathText(data), "--now",
                                              now,      "--year",       std::to_string(day().year)};
        arguments.insert(arguments.end(), words.begin(), words.end());
        out.str("");
        err.str("");
        return RunCli(arguments, PathText(data), out, err);
    }
    const CalendarDateTime& day() const { return GetParam(); }
    fs::path farm() const { return folder / "Haugen"; }
    fs::path data;
    std::ostringstream out, err;
};

} // namespace

TEST_P(FirstRunTest, TheReadmesFirstRunHoldsOnTheDay) {
    const int season = day().year;
    data = folder / "app";
    fs::create_directories(data);
    fs::copy_file(FLOKK_SIMULATOR, data / "DIVaze.exe");
    const fs::path desktop = folder / "Skrivebord";
    fs::create_directories(desktop);

    samples::WriteSampleFarm(farm(), day());
    const fs::path flockFile = farm() / "1234567890S.Dat";
    ASSERT_TRUE(fs::exists(flockFile));
    const fs::path spring = farm() / fs::path(u8"Vårvekt.txt");
    const fs::path autumn = farm() / fs::path(u8"Høstvekt.txt");
    const double springDay = Day(Date(season, 6, 20)), autumnDay = Day(Date(season, 9, 15));
    EXPECT_EQ(fs::exists(spring), Day(day()) >= springDay);
    EXPECT_EQ(fs::exists(autumn), Day(day()) >= autumnDay);

    // This year's lambs, born from 15 April to 14 May and by the day.
    int lambsInFile = 0;
    for (const auto& cells : Rows(ReadAll(flockFile), '\t')) {
        if (cells.size() < 15 || cells[0] != "4" || cells[1] != samples::SampleProducer)
            continue;
        const auto born = Rows(cells[10], '.').front();
        ASSERT_EQ(born.size(), 3u) << cells[10];
        const CalendarDateTime birth =
            Date(static_cast<int>(TextToInt(born[2])), static_cast<unsigned>(TextToInt(born[1])),
                 static_cast<unsigned>(TextToInt(born[0])));
        if (birth.year != season)
            continue;
        ++lambsInFile;
        EXPECT_GE(Day(birth), Day(Date(season, 4, 15))) << cells[10];
        EXPECT_LE(Day(birth), Day(Date(season, 5, 14))) << cells[10];
        EXPECT_LE(Day(birth), Day(day())) << cells[10];
    }
    EXPECT_EQ(lambsInFile > 0, Day(day()) >= Day(Date(season, 4, 15)));

    ASSERT_EQ(cli({"--prodnr", samples::SampleProducer, "import", PathText(flockFile)}), 0)
        << err.str();
    std::map<std::string, int> birthYearOfTag; // the register's animals by their tags
    int lambs = 0;
    ASSERT_TRUE(ForEachRegisterAnimal(data / "Sauer.Data", [&](const TsauO& sheep) {
        const std::string number = sheep.Nummer();
        birthYearOfTag[samples::SampleHerd + number.substr(number.size() - 5)] = sheep.Sau.FodAr;
        // The twelve-year limit, and no grown ram.
        EXPECT_LT(season - sheep.Sau.FodAr, 12) << number;
        EXPECT_TRUE(sheep.Sau.Kjonn == 2 || sheep.Sau.FodAr == season) << number;
        lambs += sheep.Sau.FodAr == season;
    }));
    EXPECT_FALSE(birthYearOfTag.empty());
    EXPECT_EQ(lambs > 0, lambsInFile > 0);

    // The autumn weighing sorted by weight: lambs under 45 kg to port 1, up to 72 kg to port 2.
    ASSERT_EQ(cli({"--prodnr", samples::SampleProducer, "--herd", samples::SampleHerd, "--scheme",
                   "0", "send", "2", "--sort", "0"}),
              0)
        << err.str();
    EXPECT_NE(ReadAll(data / "Prog.Txt").find("0:045,0\r\n1:072,0\r\n"), std::string::npos);

    char stickDay[16];
    std::snprintf(stickDay, sizeof stickDay, "%02u/%02u/%04d", day().day, day().month, season);
    std::vector<std::string> work = {"--arbeid", "--dato", stickDay};
    if (fs::exists(autumn))
        work.insert(work.end(), {"--vekter", PathText(autumn)});
    ASSERT_EQ(RunProgram({data / "DIVaze.exe", work}).exitCode, 0);
    ASSERT_EQ(cli({"--prodnr", samples::SampleProducer, "--herd", samples::SampleHerd, "fetch", "2",
                   "--out", PathText(desktop)}),
              0)
        << err.str();
    const std::string upload = ReadAll(desktop / "Dozozez1234567890.Txt");
    EXPECT_FALSE(upload.empty());

    // The weighings done by the day: every animal of the register they weigh, at the weights
    // the README gives.
    for (const auto& [file, when, lambRange] :
         {std::tuple{spring, Date(season, 6, 20), SpringLambs},
          std::tuple{autumn, Date(season, 9, 15), AutumnLambs}}) {
        if (!fs::exists(file))
            continue;
        SCOPED_TRACE(PathText(file));
        int weighed = 0;
        for (const auto& cells : Rows(ReadAll(file), ';')) {
            if (cells.size() == 1 && cells[0].empty())
                continue;
            ASSERT_EQ(cells.size(), 3u);
            const auto found = birthYearOfTag.find(cells[0]);
            ASSERT_NE(found, birthYearOfTag.end()) << cells[0] << " is not in the register";
            const double kilograms = static_cast<double>(TextToReal(cells[1]));
            const WeightRange range = found->second == season ? lambRange : GrownEwes;
            EXPECT_GE(kilograms, range.least) << cells[0];
            EXPECT_LE(kilograms, range.most) << cells[0];
            char date[16];
            std::snprintf(date, sizeof date, "%02u/%02u/%04d", when.day, when.month, season);
            EXPECT_EQ(cells[2], date);
            // The work in the barn was this weighing: the upload file holds its weight and day.
            if (file == autumn) {
                const std::string line = cells[0] + ";;;;;;;;;" +
                                         std::to_string(std::lround(kilograms * 10)) + ";" +
                                         cells[2] + ";";
                EXPECT_NE(upload.find(line), std::string::npos) << line;
            }
            ++weighed;
        }
        EXPECT_GT(weighed, 100);
    }
}

INSTANTIATE_TEST_SUITE_P(DaysOfTheYear, FirstRunTest,
                         ::testing::Values(Date(2027, 1, 4), Date(2027, 5, 20), Date(2027, 9, 20),
                                           Date(2027, 12, 31), Date(2028, 2, 29)),
                         [](const auto& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "d%04d%02u%02u", info.param.year,
                                           info.param.month, info.param.day);
                             return std::string(name);
                         });

// Every number the README's first run states is one this test or the program holds: the farm's
// numbers, the sorting's limits, the season's days and weights, the rules it names.
TEST(FirstRun, TheReadmeStatesOnlyNumbersThatHold) {
    const std::string readme = ReadAll(FLOKK_README);
    const std::size_t from = readme.find("## First run");
    ASSERT_NE(from, std::string::npos);
    const std::string section = readme.substr(from, readme.find("\n## ", from + 1) - from);

    const int year = 2027;
    // The numbers, each with what holds it.
    const std::map<std::string, bool> held = {
        {"1234567890", std::string(samples::SampleProducer) == "1234567890"},
        {"1234567", std::string(samples::SampleHerd) == "1234567"},
        // The sorting's limits A and B (held by the run above) and the crate's three ports.
        {"45", true},
        {"72", true},
        {"1", true},
        {"3", true},
        // The command line's words: job kind 2, sorting 0, tag scheme 0.
        {"2", JobKindFromNumber(2) == JobKind::AutumnWeighing},
        {"0", SortingModeFromNumber(0) == SortingMode::ByWeight && TagSchemeFromNumber(0)},
        // The twelve-year limit, written as a word, as the import keeps it.
        {"12", !PassesImportAgeAndSex(year - 12, true, year) &&
                   PassesImportAgeAndSex(year - 11, true, year)},
        // The season's days: lambing from 15 April to 14 May, held by the run above, and the two
        // weighings.
        {"15", samples::AutumnWeighingDay == 15 && samples::AutumnWeighingMonth == 9},
        {"14", true},
        {"20", samples::SpringWeighingDay == 20 && samples::SpringWeighingMonth == 6},
        // The weighings' weights, held by the run above.
        {"27", SpringLambs.most == 27},
        {"35", AutumnLambs.least == 35},
        {"50", AutumnLambs.most == 50},
        {"65", GrownEwes.least == 65},
        {"90", GrownEwes.most == 90},
        // The window's own text "Velg merketype for dyr født før 2008", quoted.
        {"2008", true},
        // "vei på nytt" after 42 days, and the gain a lamb's weight is doubted above.
        {"42", ForecastNorms.mostDaysAhead == 42},
        {"500", WeighingNorms.mostLambGramsPerDay == 500},
    };
    EXPECT_EQ(SpringLambs.least, 15);

    // Pictures and the steps' own numbers are no statements.
    static const std::regex picture(R"(!\[[^\]]*\]\([^)]*\))");
    static const std::regex step(R"((^|\n) *[0-9]+\. )");
    std::string text = std::regex_replace(section, picture, "");
    text = std::regex_replace(text, step, "\n");
    static const std::regex number("[0-9]+");
    std::set<std::string> stated;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it)
        stated.insert(it->str());
    for (const std::string& value : stated) {
        const auto found = held.find(value);
        EXPECT_NE(found, held.end()) << "the README states " << value << ", which nothing holds";
        if (found != held.end()) {
            EXPECT_TRUE(found->second) << "the README's " << value << " does not hold";
        }
    }
}
