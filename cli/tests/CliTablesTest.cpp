// The command line's two kinds of output in each written form: the semicolon tables that programs
// read keep their Bokmål heads and fixed words, what a person reads follows the form.
#include "cli/Cli.h"

#include "common/PathText.h"
#include "common/ProgramFolder.h"
#include "language/ProgramTexts.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace flokk;
using namespace flokk::testing;
namespace fs = std::filesystem;

namespace {

// A lamb weighed in spring, skipped in June (no weight) and far lighter in autumn; another
// weighed in June.
class CliTablesTest : public TempFolderTest {
  protected:
    // Both hold the last run only, since run() empties them first; a text needed after another run
    // has to be copied, as output() does.
    std::ostringstream out, err;

    // The import comes first so that the fetches find the animals in the register. Its --yes
    // answers whatever the import would ask, such as about an old flock file.
    void SetUp() override {
        TempFolderTest::SetUp();
        fs::copy_file(FLOKK_FLOCK_FIXTURE, folder / "1234567890S.Dat");
        ASSERT_EQ(run(with({"import", PathText(folder / "1234567890S.Dat"), "--yes"})), 0)
            << err.str();
        fetch("0", "2011-05-12 10:00", "123456700103;015,0;12/05/2011;\r\n");
        // 000,0 is a reading without a weight: it stays in the history as skipped and gives no
        // weight to measure a later gain from.
        fetch("1", "2011-06-21 10:00",
              "123456700103;000,0;21/06/2011;\r\n123456712345;020,0;21/06/2011;\r\n");
        // With June skipped, the autumn weight is held against May's: 15,0 to 10,0 kg over the 123
        // days from 12 May to 12 September is -5000 / 123, shown as -41 g a day.
        fetch("2", "2011-09-12 10:00", "123456700103;010,0;12/09/2011;\r\n");
    }
    // The installed texts outlive the fixture, so a test that ended in Nynorsk would otherwise
    // pass that form on to the next one in the same process.
    void TearDown() override {
        speak(WrittenForm::Bokmal);
        TempFolderTest::TearDown();
    }

    // The install result is empty for Bokmål and must not be for Nynorsk. Without this check,
    // Nynorsk texts that failed to load would show only as puzzling differences later. A failed
    // ASSERT leaves this helper, not the test that called it.
    static void speak(WrittenForm form) {
        const QString folder = QString::fromStdString(PathText(ProgramFolder(nullptr)));
        ASSERT_EQ(InstallProgramTexts(form, folder, nullptr).isEmpty(),
                  form == WrittenForm::Bokmal);
    }

    // The farm's options go before the command's words, and a later --year among the words takes
    // over from the 2011 given here.
    std::vector<std::string> with(const std::vector<std::string>& words) const {
        std::vector<std::string> arguments = {"--data", PathText(folder), "--prodnr", "1234567890",
                                              "--herd", "1234567",        "--year",   "2011"};
        arguments.insert(arguments.end(), words.begin(), words.end());
        return arguments;
    }

    int run(const std::vector<std::string>& arguments) {
        out.str("");
        err.str("");
        return RunCli(arguments, PathText(folder), out, err);
    }

    // --no-transfer makes the command read the Resultat.Txt written here instead of starting the
    // transfer utility, and --now sets the moment of the fetch. Binary mode keeps the \r\n of the
    // records as given.
    void fetch(const char* job, const char* now, const char* records) {
        std::ofstream(folder / "Resultat.Txt", std::ios::binary) << records;
        ASSERT_EQ(run(with({"--now", now, "fetch", job, "--no-transfer", "--out", PathText(folder),
                            "--yes"})),
                  0)
            << err.str();
    }

    // What the command prints in the form.
    std::string output(WrittenForm form, const std::vector<std::string>& words) {
        // The form must be installed before the run, as the texts are made while the command runs.
        speak(form);
        EXPECT_EQ(run(with(words)), 0) << err.str();
        return out.str();
    }
};

TEST_F(CliTablesTest, TheSemicolonTablesAreTheSameInBothFormsTheRestFollowsTheForm) {
    struct Case {
        std::vector<std::string> words;
        bool table;
        // The season row reads: 1 read, 0 corrected, 0 skipped, 1 lamb, 0 adults, lamb mean 10,0,
        // no adult mean, gain -41.
        std::vector<std::string> bokmal; // in the Bokmål output
    } cases[] = {
        {{"history", "123456700103"},
         true,
         {"Dato;Jobb;Vekt lest;Vekt sendt;Dager siden;Tilvekst g/dag;Merknad\n",
          ";Andre veginger;000,0;;;;hoppet over: vekt mangler eller er ikke over 0,5 kg\n",
          ";Høstvekt;010,0;10,0;123;-41;mye lettere enn sist (15,0 kg)\n"}},
        {{"season"},
         true,
         {"Dato;Jobb;Lest;Rettet;Hoppet over;", "12.09.2011;Høstvekt;1;0;0;1;0;10,0;;-41\n"}},
        {{"season", "--missing"}, true, {"Nummer;Øremerke;Født;Sist lest;Vekt sist\n"}},
        {{"list"}, false, {"Nummer  Født  Kjønn  Liv  Indeks\n"}},
        {{"report"}, false, {"\nLest: 1, sendt: 1, rettet: 0,"}},
    };
    for (const Case& c : cases) {
        const std::string bokmal = output(WrittenForm::Bokmal, c.words);
        const std::string nynorsk = output(WrittenForm::Nynorsk, c.words);
        // Equal outputs alone would not show which form the tables are in; these fragments tie
        // them to Bokmål.
        for (const std::string& text : c.bokmal)
            EXPECT_NE(bokmal.find(text), std::string::npos) << text << "\n" << bokmal;
        if (c.table)
            EXPECT_EQ(nynorsk, bokmal) << c.words[0];
        else
            EXPECT_NE(nynorsk, bokmal) << c.words[0];
    }
}

// Texts that say a count or a list in Nynorsk as Nynorsk says it.
TEST_F(CliTablesTest, CountsAndChoicesAreSaidAsTheFormSaysThem) {
    // Only the sentence around the choices changes with the form: kvit, spael, innmark and the
    // others are words typed on the command line and stay the same.
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string bokmal, nynorsk; // on one of the outputs
    } cases[] = {
        {{"forecast", "--date", "2011-09-12", "--target", "40", "--breed", "dala"},
         2,
         "Valget --breed må være kvit eller spael.\n",
         "Valet --breed må vere kvit eller spael.\n"},
        {{"forecast", "--date", "2011-09-12", "--target", "40", "--after-gathering", "beite"},
         2,
         "Valget --after-gathering må være rett-etter-sanking, innmark eller sluttforing.\n",
         "Valet --after-gathering må vere rett-etter-sanking, innmark eller sluttforing.\n"},
    };
    for (const Case& c : cases) {
        for (const WrittenForm form : {WrittenForm::Bokmal, WrittenForm::Nynorsk}) {
            speak(form);
            EXPECT_EQ(run(with(c.words)), c.status) << c.words[0];
            const std::string& expected = form == WrittenForm::Bokmal ? c.bokmal : c.nynorsk;
            EXPECT_NE(err.str().find(expected), std::string::npos) << expected << "\n" << err.str();
        }
    }
    // The upload file's message for one line, and for more, which are many in both forms.
    const struct {
        const char* records;
        WrittenForm form;
        // Bokmål has the plural words even for 1, while Nynorsk has a singular of its own, so one
        // record is tried in both forms and two records in Nynorsk.
        std::string said;
    } fetches[] = {
        {"123456700103;020,0;13/09/2011;\r\n", WrittenForm::Bokmal,
         "Det er lest inn 1 endringer/registreringer som må hentes inn i webben.\n"},
        {"123456700103;020,0;13/09/2011;\r\n", WrittenForm::Nynorsk,
         "Det er lest inn 1 endring/registrering som må hentast inn i webben.\n"},
        {"123456700103;020,0;13/09/2011;\r\n123456712345;020,0;13/09/2011;\r\n",
         WrittenForm::Nynorsk,
         "Det er lest inn 2 endringar/registreringar som må hentast inn i webben.\n"},
    };
    for (const auto& f : fetches) {
        speak(f.form);
        fetch("2", "2011-09-13 10:00", f.records);
        // fetch() leaves its run's output in out, so the message can be looked for here.
        EXPECT_NE(out.str().find(f.said), std::string::npos) << f.said << "\n" << out.str();
    }
}

} // namespace
