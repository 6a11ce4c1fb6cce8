/*
 * These tests check which written form of Norwegian the command line speaks and what it does when
 * a translation or settings file cannot be used. They go from the inside out: the choice as a
 * plain function, then RunCli in this process with Nynorsk installed, then InstallProgramTexts on
 * spoilt files, and off Windows the built program itself, started through /bin/sh with its output
 * sent to files. The installed texts are state shared by the whole test process, so the tests that
 * install Nynorsk set Bokmål again when they end. They need the built flokkregorv_nn.qm in the
 * folder ProgramFolder gives.
 */
#include "cli/Cli.h"

#include "common/PathText.h"
#include "common/ProgramFolder.h"
#include "common/RunProgram.h"
#include "common/Translate.h"
#include "language/ProgramTexts.h"

#include "Config.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <fstream>
#include <functional>
#include <sstream>

using namespace flokk;
using namespace flokk::testing;
namespace fs = std::filesystem;

namespace {

// Each row gives one set of sources, and the first that holds a usable answer wins. With LC_ALL
// empty, LC_MESSAGES "nn" and LANG "nb_NO.UTF-8", the empty value is passed over and "nn" decides.
// "C" is not empty, so it ends the search and LANG's nn is never reached. An option value other
// than exactly "nb" or "nn", such as "NN", is no error at this stage: the choice goes on to the
// stored form, then to the locale. In "--prodnr nn" the nn belongs to another option and must not
// be taken for a form.
TEST(CliWrittenForm, TheOptionThenTheWindowsChoiceThenTheLocaleAsGettextReadsItThenBokmal) {
    const auto nn = WrittenForm::Nynorsk;
    const auto nb = WrittenForm::Bokmal;
    const std::optional<WrittenForm> none;
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        LocaleVariables locale; // LC_ALL, LC_MESSAGES, LANG
        std::optional<WrittenForm> stored;
        WrittenForm form;
    } cases[] = {
        {"nothing set", {"list"}, {}, none, nb},
        {"LANG alone", {"list"}, {"", "", "nn_NO.UTF-8"}, none, nn},
        {"LC_ALL beats LANG", {"list"}, {"nb_NO.UTF-8", "", "nn_NO.UTF-8"}, none, nb},
        {"LC_ALL beats LC_MESSAGES", {"list"}, {"nn_NO.UTF-8", "nb_NO.UTF-8", ""}, none, nn},
        {"LC_MESSAGES beats LANG", {"list"}, {"", "nn", "nb_NO.UTF-8"}, none, nn},
        {"empty values skipped", {"list"}, {"", "", "nn"}, none, nn},
        {"C is set: the texts as written", {"list"}, {"C", "", "nn_NO.UTF-8"}, none, nb},
        {"option beats environment",
         {"--malform", "nn", "list"},
         {"nb_NO.UTF-8", "", ""},
         none,
         nn},
        {"option after the command", {"list", "--malform", "nb"}, {"nn", "nn", "nn"}, none, nb},
        {"option with =", {"--malform=nn", "list"}, {}, none, nn},
        {"the last option counts", {"--malform", "nn", "--malform", "nb", "list"}, {}, none, nb},
        {"bad option value: the locale",
         {"--malform", "nynorsk"},
         {"", "", "nn_NO.UTF-8"},
         none,
         nn},
        {"bad option value: Bokmål", {"--malform", "NN", "list"}, {}, none, nb},
        {"option without a value", {"list", "--malform"}, {"", "", "nn"}, none, nn},
        {"a value, not the option", {"--prodnr", "nn", "list"}, {}, none, nb},
        {"the window's choice beats the locale", {"list"}, {"", "", "nb_NO.UTF-8"}, nn, nn},
        {"the window's Bokmål too", {"list"}, {"nn_NO.UTF-8", "", ""}, nb, nb},
        {"the option beats the window's choice", {"--malform", "nb", "list"}, {}, nn, nb},
        {"bad option value: the window's choice", {"--malform", "x"}, {"", "", "nb"}, nn, nn},
    };
    // EXPECT lets the loop go on after a failure, so one run shows all the rows that are wrong,
    // each by its text.
    for (const Case& c : cases)
        EXPECT_EQ(CliWrittenForm(c.arguments, c.locale, c.stored), c.form) << c.what;
}

// Words of Bokmål that Nynorsk writes otherwise: none of them in a text wholly of this folder.
const char* const BokmalOnly[] = {" ikke ", " fra ", " også ",   " bare ", " hva ",    " uten ",
                                  " noe ",  "VALG",  "ØREMERKE", "Valg",   " trenger "};

// The command line in Nynorsk, its texts loaded from the translation file the build puts here.
class CliNynorskTest : public TempFolderTest {
  protected:
    std::ostringstream out, err;

    // The result is the path of the file loaded, empty when none was. A fatal failure here makes
    // GoogleTest skip the test body, so no test runs on Bokmål texts by mistake; TearDown still
    // runs.
    void SetUp() override {
        TempFolderTest::SetUp();
        ASSERT_FALSE(InstallProgramTexts(WrittenForm::Nynorsk,
                                         QString::fromStdString(PathText(ProgramFolder(nullptr))),
                                         nullptr)
                         .isEmpty());
    }
    // Without this step, later tests in the same process would still get Nynorsk texts.
    void TearDown() override {
        InstallProgramTexts(WrittenForm::Bokmal, QString(), nullptr);
        TempFolderTest::TearDown();
    }
};

TEST_F(CliNynorskTest, HelpAndMessages) {
    // The temporary stream creates an empty file and closes it at the end of the statement, before
    // any command reads the folder.
    std::ofstream(folder / "Sauer.Data", std::ios::binary); // a register without animals
    const std::vector<std::string> farm = {"--data", PathText(folder), "--prodnr", "1234567890",
                                           "--herd", "1234567",        "--year",   "2011"};
    // The words are taken by value, so the farm's options can be put in front of them without
    // touching the row: {"fetch", "7"} becomes --data ... --year 2011 fetch 7.
    const auto with = [&farm](std::vector<std::string> words) {
        words.insert(words.begin(), farm.begin(), farm.end());
        return words;
    };
    // Standard output is compared whole, but standard error only by its beginning, so the usage
    // text that follows a message can grow without changing these rows. An empty errBegins fits
    // whatever standard error holds.
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out, errBegins;
    } cases[] = {
        {with({"fetch", "7", "--no-transfer"}), 2, "", "JOBB må vere frå 0 til 4.\nBruk:\n"},
        {with({"fetch", "tre", "--no-transfer"}), 2, "", "Valet JOBB må vere eit heiltal.\n"},
        {{"--data", PathText(folder), "fetch", "3"}, 2, "", "fetch treng --prodnr og --herd.\n"},
        {with({"fetch"}), 2, "", "Kommandoen manglar JOBB.\n"},
        {with({"history"}), 2, "", "Kommandoen manglar ØYREMERKE.\n"},
        {with({"fetch", "3", "--out", ""}), 2, "", "Valet --out må nemne ei mappe.\n"},
        {with({"list", "--malform", "xx"}), 2, "",
         "Valet --malform må vere nb (bokmål) eller nn (nynorsk).\n"},
        {with({"list"}), 0, "Nummer  Fødd  Kjønn  Liv  Indeks\n", ""},
    };
    for (const Case& c : cases) {
        // Both streams live in the fixture and are shared by the rows, so they are emptied first;
        // otherwise a row would be compared with the text of those before it.
        out.str("");
        err.str("");
        EXPECT_EQ(RunCli(c.arguments, PathText(folder), out, err), c.status) << c.errBegins;
        EXPECT_EQ(out.str(), c.out) << c.errBegins;
        EXPECT_TRUE(err.str().starts_with(c.errBegins)) << err.str();
        if (c.status == 2) {
            // The words with a space at each end are found only as whole words inside a line,
            // while "Valg" and "VALG" are also found within longer words, such as "Valget".
            for (const char* bokmal : BokmalOnly)
                EXPECT_EQ(err.str().find(bokmal), std::string::npos) << bokmal << "\n" << err.str();
        }
    }

    out.str("");
    EXPECT_EQ(RunCli({"--help"}, PathText(folder), out, err), 0);
    const std::string help = out.str();
    // The leading newline in most of these pieces ties them to the start of a line, so the same
    // words further into a line do not count.
    for (const char* nynorsk :
         {"Bruk:\n  flokkregorv-cli [VAL] import FLOKKFIL [--yes] [--keep]\n",
          "\nKommandoar:\n  import   Les flokkfila frå Flokkreg inn i registeret",
          "\n  fetch    Hentar det staven har lest, rettar vektene",
          "\n  --malform bokmål (nb) eller nynorsk (nn). Utan valet gjeld den første av LC_ALL,\n",
          "\nAvsluttar med 0 når jobben er gjord"})
        EXPECT_NE(help.find(nynorsk), std::string::npos) << nynorsk;
    for (const char* bokmal : BokmalOnly)
        EXPECT_EQ(help.find(bokmal), std::string::npos) << bokmal;
}

// A damaged or foreign translation never stops the program nor shows in it: each is refused
// before Qt reads it, the program speaks Bokmål, and the farmer is told of the file by its name.
// The build's own file, copied, is taken.
TEST_F(TempFolderTest, ADamagedTranslationFallsBackToBokmalNamingTheFile) {
    const fs::path built = ProgramFolder(nullptr) / "flokkregorv_nn.qm";
    const std::string good = ReadAll(built);
    // The "cut short" case keeps 900 bytes, which is a real cut only when the file is longer than
    // that. The check also stops the test when the built file could not be read.
    ASSERT_GT(good.size(), 1000u);
    const fs::path file = folder / "flokkregorv_nn.qm";
    // Exclusive or with a value that is not zero changes the byte whatever it was, and the length
    // stays the same, so only the content can give the damage away.
    const auto changed = [&good](std::size_t at, char by) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(bytes[at] ^ by);
        return bytes;
    };
    // The damage is put off in a function because all the cases use the same path, which has to be
    // cleared just before each one is made.
    struct Case {
        std::string what;
        std::function<void()> make;
    };
    // The loop below adds at most 40 more cases: for 1001 bytes the step is 1001 / 40 + 1 = 26,
    // giving the places 0, 26 and so on to 988. The added 1 also keeps the step above zero. Those
    // functions hold their own copy of the place, since they run after the loop variable is gone;
    // the rest is held by reference and outlives them.
    std::vector<Case> cases = {
        {"empty", [&] { std::ofstream(file, std::ios::binary); }},
        {"cut short", [&] { std::ofstream(file, std::ios::binary) << good.substr(0, 900); }},
        {"one byte more", [&] { std::ofstream(file, std::ios::binary) << good << 'x'; }},
        {"Qt's own texts", [&] { fs::copy_file(ProgramFolder(nullptr) / "qtbase_nb.qm", file); }},
        {"a folder", [&] { fs::create_directory(file); }},
    };
    // A few bytes changed all through the file: its mark, its tables, its texts.
    for (std::size_t at = 0; at < good.size(); at += good.size() / 40 + 1)
        cases.push_back({"byte " + std::to_string(at) + " changed",
                         [&, at] { std::ofstream(file, std::ios::binary) << changed(at, 0x5A); }});
#ifndef _WIN32
    // Opening a pipe for reading normally waits for a writer, and here none comes, so a loader
    // that simply opened it would hang the test.
    cases.push_back({"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }});
#endif
    const QString programFolder = QString::fromStdString(PathText(folder));
    for (const Case& c : cases) {
        // The last case may have left a file, a folder or a pipe, and remove_all takes them all.
        // Copying onto an existing file or making a pipe there would fail.
        fs::remove_all(file);
        c.make();
        QString problem;
        EXPECT_TRUE(
            InstallProgramTexts(WrittenForm::Nynorsk, programFolder, nullptr, &problem).isEmpty())
            << c.what;
        EXPECT_EQ(problem.toStdString(),
                  "Fila med nynorsk, \"" + PathText(file) +
                      "\", er skadet eller ikke fra dette programmet, og blir ikke brukt: "
                      "programmet viser bokmål. Installer programmet på nytt for å få nynorsk.")
            << c.what;
        // Getting the source text back shows that no part of the refused file is in use. The same
        // text is asked for again below with the good file, where it must come back in Nynorsk.
        EXPECT_EQ(Tr("InputFile", "Kunne ikke lese fila til endes."),
                  "Kunne ikke lese fila til endes.")
            << c.what;
    }
    fs::remove_all(file);
    std::ofstream(file, std::ios::binary) << good;
    QString problem;
    // Qt writes paths with forward slashes, so the separators are made native before the
    // comparison with PathText.
    EXPECT_EQ(QDir::toNativeSeparators(
                  InstallProgramTexts(WrittenForm::Nynorsk, programFolder, nullptr, &problem))
                  .toStdString(),
              PathText(file));
    EXPECT_TRUE(problem.isEmpty());
    EXPECT_EQ(Tr("InputFile", "Kunne ikke lese fila til endes."),
              "Kunne ikkje lese fila til endes.");
    // This test uses the plain folder fixture, whose TearDown is not the one above that sets
    // Bokmål, so it does so itself.
    InstallProgramTexts(WrittenForm::Bokmal, QString(), nullptr);
}

#ifndef _WIN32
// The program itself: the written form chosen from its words and its environment before the
// first text, the help's too.
using CliProgramTest = TempFolderTest;

TEST_F(CliProgramTest, SpeaksTheFormOfTheOptionTheWindowsChoiceOrTheLocale) {
    const fs::path outFile = folder / "ut.txt";
    const fs::path errFile = folder / "feil.txt";
    // The settings of a farm that chose Nynorsk in the window, and of one that chose nothing.
    const std::string chosen = "XDG_CONFIG_HOME=" + PathText(folder / "valt");
    // This folder is never created, so the program finds no settings there.
    const std::string none = "XDG_CONFIG_HOME=" + PathText(folder / "ingen");
    fs::create_directories(folder / "valt" / "ZefORV");
    std::ofstream(folder / "valt" / "ZefORV" / "FlokkregORV.ini") << "[Data]\nMalform=nn\n";
    struct Case {
        std::vector<std::string> environment, arguments;
        int status;
        std::string found; // on standard output for 0, on standard error else
    } cases[] = {
        {{"LC_ALL=", "LC_MESSAGES=", "LANG=nn_NO.UTF-8"}, {"--help"}, 0, "\nKommandoar:\n"},
        {{"LC_ALL=", "LC_MESSAGES=", "LANG=nn_NO.UTF-8"},
         {"--malform", "nb", "--help"},
         0,
         "\nKommandoer:\n"},
        {{"LC_ALL=C", "LC_MESSAGES=", "LANG=nn_NO.UTF-8"}, {"--help"}, 0, "\nKommandoer:\n"},
        {{"LC_ALL=", "LC_MESSAGES=", "LANG=nb_NO.UTF-8"},
         {"--malform", "nn", "--prodnr", "1234567890", "--herd", "1234567", "fetch", "7"},
         2,
         "JOBB må vere frå 0 til 4.\nBruk:\n  flokkregorv-cli [VAL]"},
        {{"LC_ALL=nn_NO.UTF-8", "LC_MESSAGES=", "LANG="},
         {"list", "--malform", "ny"},
         2,
         "Valet --malform må vere nb (bokmål) eller nn (nynorsk).\n"},
        {{"LC_ALL=", "LC_MESSAGES=", "LANG="},
         {"--malform=nynorsk", "list"},
         2,
         "Valget --malform må være nb (bokmål) eller nn (nynorsk).\n"},
        {{chosen, "LC_ALL=", "LC_MESSAGES=", "LANG=nb_NO.UTF-8"}, {"--help"}, 0, "\nKommandoar:\n"},
        {{chosen, "LC_ALL=", "LC_MESSAGES=", "LANG="},
         {"--malform", "nb", "--help"},
         0,
         "\nKommandoer:\n"},
    };
    for (const Case& c : cases) {
        // The word "sh" becomes $0, and the two paths $1 and $2. After the shift, "$@" holds the
        // settings for env, then the program and its arguments. Since exec replaces the shell, and
        // env in turn becomes the program, the exit code is the program's own.
        Command command{"/bin/sh",
                        {"-c", "o=$1; e=$2; shift 2; exec env \"$@\" >\"$o\" 2>\"$e\"", "sh",
                         PathText(outFile), PathText(errFile)}};
        // It comes before the row's own settings because env lets the last value of a name win: a
        // row with the chosen folder overrides it.
        command.arguments.push_back(none); // the machine's own settings never read
        command.arguments.insert(command.arguments.end(), c.environment.begin(),
                                 c.environment.end());
        // env takes the first word that is no NAME=value as the program to run, so the settings
        // must stand before it and the arguments after.
        command.arguments.push_back(FLOKK_CLI);
        command.arguments.insert(command.arguments.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(RunProgram(command).exitCode, c.status) << c.found;
        // The shell empties both files at each start, so they hold the text of this run only.
        const std::string shown = ReadAll(c.status == 0 ? outFile : errFile);
        EXPECT_NE(shown.find(c.found), std::string::npos) << c.found << "\n" << shown;
    }
}

// A damaged translation beside the program: it runs, in Bokmål, and says which file it left.
TEST_F(CliProgramTest, RunsInBokmalBesideADamagedTranslation) {
    // The program is copied to a folder of its own so that the damaged translation can lie beside
    // it while the built one stays untouched.
    const fs::path program = folder / "program";
    fs::create_directories(program);
    fs::copy_file(FLOKK_CLI, program / "flokkregorv-cli");
    std::string damaged = ReadAll(ProgramFolder(nullptr) / "flokkregorv_nn.qm");
    // Turning all the bits of a byte always changes it. The places are 20, 1017, 2014 and so on,
    // so the first 20 bytes and the length stay as built.
    for (std::size_t at = 20; at < damaged.size(); at += 997)
        damaged[at] = static_cast<char>(~damaged[at]);
    std::ofstream(program / "flokkregorv_nn.qm", std::ios::binary) << damaged;
    const fs::path outFile = folder / "ut.txt", errFile = folder / "feil.txt";
    const Command command{"/bin/sh",
                          {"-c", "exec \"$1\" --malform nn --help >\"$2\" 2>\"$3\"", "sh",
                           PathText(program / "flokkregorv-cli"), PathText(outFile),
                           PathText(errFile)}};
    // A refused translation is a notice, not a failure: the help is still given and the status is
    // 0.
    EXPECT_EQ(RunProgram(command).exitCode, 0);
    EXPECT_NE(ReadAll(outFile).find("\nKommandoer:\n"), std::string::npos) << ReadAll(outFile);
    EXPECT_NE(ReadAll(errFile).find("Fila med nynorsk, \"" +
                                    PathText(program / "flokkregorv_nn.qm") + "\", er skadet"),
              std::string::npos)
        << ReadAll(errFile);
}

// The settings file is outside input: a pipe, a device, a folder or a huge file in its place never
// hangs the program nor fills its memory. The command runs with the written form of its option,
// says in Norwegian what is wrong, and the file is left as it is.
TEST_F(CliProgramTest, ASettingsFileThatIsNoFileIsToldAndLeftAlone) {
    const fs::path config = folder / "config";
    const fs::path file = config / "ZefORV" / "FlokkregORV.ini";
    const fs::path outFile = folder / "ut.txt", errFile = folder / "feil.txt";
    // The 100 MB case must stay last, as the check after the loop measures the file it leaves
    // behind.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", file); }},
        {"a folder", [&] { fs::create_directory(file); }},
        {"100 MB",
         [&] {
             // The stream is closed at the end of this statement, so the text is on disk before
             // the file is stretched to 104,857,600 bytes. It begins as a proper settings file,
             // and its size is what sets it apart.
             std::ofstream(file) << "[Data]\nMalform=nb\n";
             fs::resize_file(file, 100u << 20);
         }},
    };
    for (const auto& [what, make] : cases) {
        // For the link, remove_all deletes the link itself and not the device it points to. The
        // parent folder goes too, so it is made again before the next case.
        fs::remove_all(config);
        fs::create_directories(file.parent_path());
        make();
        const Command command{"/bin/sh",
                              {"-c",
                               "XDG_CONFIG_HOME=\"$1\" exec \"$2\" --malform nn --help >\"$3\" "
                               "2>\"$4\"",
                               "sh", PathText(config), FLOKK_CLI, PathText(outFile),
                               PathText(errFile)}};
        EXPECT_EQ(RunProgram(command).exitCode, 0) << what;
        EXPECT_NE(ReadAll(outFile).find("\nKommandoar:\n"), std::string::npos) << what;
        EXPECT_NE(ReadAll(errFile).find("Innstillingene kan ikke leses: "), std::string::npos)
            << what << ": " << ReadAll(errFile);

        // The same file is now opened in this process. The store must report a problem yet still
        // give back what was written to it, so a value can be kept there without reaching the
        // file.
        QtSettingsStore store(QString::fromStdString(PathText(file)));
        EXPECT_FALSE(store.problem().isEmpty()) << what;
        store.writeText(Config::Key::Prod, QStringLiteral("1234567890"));
        EXPECT_EQ(store.readText(Config::Key::Prod, {}), QStringLiteral("1234567890")) << what;
    }
    std::error_code error;
    // The store is gone by now, so a write put off until its end would show here as well. With an
    // error code, file_size does not throw when the file is missing but returns the largest value,
    // which fails the comparison.
    EXPECT_EQ(fs::file_size(file, error), 100u << 20); // never written over
}
#endif

} // namespace
