#include "cli/Cli.h"

#include "common/Archive.h"
#include "common/FarmNumbers.h"
#include "common/LocalTime.h"
#include "common/PathText.h"
#include "common/RunProgram.h"
#include "farm/JobKind.h"
#include "farm/SortingMode.h"
#include "register/FlockImport.h"
#include "season/AnimalHistory.h"
#include "season/DeliveryPay.h"
#include "stick/SendJob.h"

#include "ReferenceRegister.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace flokk;
using namespace flokk::testing;
namespace fs = std::filesystem;

namespace {

class CliTest : public TempFolderTest {
  protected:
    // The test's own copy of the fixture. An import without --keep deletes it.
    fs::path flock;
    std::ostringstream out, err;

    // The base set-up comes first, since the lines after it put files in folder.
    void SetUp() override {
        TempFolderTest::SetUp();
        flock = folder / "1234567890S.Dat";
        // A copy, because the import may remove the file it reads and the fixture is shared by all
        // tests.
        fs::copy_file(FLOKK_FLOCK_FIXTURE, flock);
    }

    // The farm's options, then the words.
    std::vector<std::string> with(const std::vector<std::string>& words) const {
        // Since the words come last, an option repeated there overrides the one given here:
        // with({"season", "--year", "2010"}) asks for 2010, not 2011.
        std::vector<std::string> arguments = {"--data", PathText(folder), "--prodnr", "1234567890",
                                              "--herd", "1234567",        "--year",   "2011"};
        arguments.insert(arguments.end(), words.begin(), words.end());
        return arguments;
    }

    // Empties both streams first, so a test that wants earlier output must save it before the next
    // run. The temporary folder is also passed as the program folder, so that arguments without
    // --data still stay inside it.
    int run(std::vector<std::string> arguments) {
        out.str("");
        err.str("");
        return RunCli(arguments, PathText(folder), out, err);
    }

    // The records a job read back, fetched at a moment ("2011-05-12 10:00") and archived.
    void fetch(const char* job, const char* now, const char* records) {
        std::ofstream(folder / "Resultat.Txt", std::ios::binary) << records;
        ASSERT_EQ(run(with({"--now", now, "fetch", job, "--no-transfer", "--out", PathText(folder),
                            "--yes"})),
                  0)
            << err.str();
    }

    // "now" as the CLI takes it: the flock file's local time plus some days.
    std::string daysAfterTheFile(int days) {
        // The file's own clock has an epoch that differs between standard libraries, so the time
        // is converted to the system clock before days are added and the local time is taken.
        const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(flock));
        const std::time_t moment = std::chrono::system_clock::to_time_t(
            std::chrono::time_point_cast<std::chrono::seconds>(written) +
            std::chrono::hours(24 * days));
        const CalendarDateTime local = LocalDateTime(moment);
        char text[40];
        // Seconds are cut: a file written at 10:15:42 gives 10:15 for 0 days, a moment slightly
        // before the file itself. The import must take that as a fresh file.
        std::snprintf(text, sizeof text, "%04d-%02u-%02u %02u:%02u", local.year, local.month,
                      local.day, local.hour, local.minute);
        return text;
    }
};

} // namespace

// A flock file cut between lines looks whole: only its count, far below the register's, shows it.
TEST_F(CliTest, ImportAsksBeforeLeavingMarkedlyFewerAnimals) {
    const std::string sixAnimals(6 * TsauRecordSize, '0');
    std::ofstream(folder / "Sauer.Data", std::ios::binary) << sixAnimals;
    const auto import = with({"--now", daysAfterTheFile(1), "import", PathText(flock)});
    EXPECT_EQ(run(import), 1);
    EXPECT_EQ(err.str(),
              "Flokkfila gir 4 dyr, men registeret har 6 nå. Kanskje er ikke fila hentet "
              "helt. Vil du lese den inn likevel? (svar med --yes)\n");
    EXPECT_EQ(ReadAll(folder / "Sauer.Data"), sixAnimals);
    EXPECT_TRUE(fs::exists(flock));

    auto withYes = import;
    withYes.push_back("--yes");
    EXPECT_EQ(run(withYes), 0) << err.str();
    EXPECT_EQ(fs::file_size(folder / "Sauer.Data"), 4 * TsauRecordSize);
}

// The question is not answered interactively: the run ends with status 1 and the user repeats it
// with --yes. Until then neither the register nor the flock file may change.
TEST_F(CliTest, ImportAsksAboutAnOldFileAndThenImports) {
    // There is no --herd here: an import needs only the producer number.
    const std::vector<std::string> base = {
        "--data", PathText(folder), "--prodnr",          "1234567890", "--year",
        "2011",   "--now",          daysAfterTheFile(8), "import",     PathText(flock)};
    EXPECT_EQ(run(base), 1);
    EXPECT_NE(err.str().find("Denne fila er 8 dager gammel, vil du bruke den like vel?"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "Sauer.Data"));

    auto withYes = base;
    withYes.push_back("--yes");
    EXPECT_EQ(run(withYes), 0) << err.str();
    // Only the fixed start of the message is compared; its first 25 characters end in the middle
    // of a word, before anything that could vary.
    EXPECT_EQ(out.str().substr(0, 25), "4 dyr lest inn. Sist hent");
    EXPECT_FALSE(fs::exists(flock));

    std::ifstream fixture(FLOKK_FLOCK_FIXTURE, std::ios::binary);
    // The expected bytes are built by the library's own reader and encoder from the untouched
    // fixture, with the same producer number and year as the command got. This shows that the
    // command line adds or loses nothing on the way.
    EXPECT_EQ(ReadAll(folder / "Sauer.Data"),
              EncodeRegister(ReadFlockFile(fixture, 1234567890, {2011, 2011})));

    // Listing needs no producer number, herd or year, just the data folder. The four rows match
    // the four animals the import reported.
    EXPECT_EQ(run({"--data", PathText(folder), "list"}), 0);
    EXPECT_EQ(out.str(), "Nummer  Født  Kjønn  Liv  Indeks\n"
                         "000100  2000  T      -    0\n"
                         "000103  2011  V      -    0\n"
                         "012345  2011  T      -    0\n"
                         "123456  2010  T      -    0\n");
}

// At 0 days the file is fresh, so the import goes through without --yes.
TEST_F(CliTest, KeepLeavesTheFlockFile) {
    EXPECT_EQ(run({"--data", PathText(folder), "--prodnr", "1234567890", "--year", "2011", "--now",
                   daysAfterTheFile(0), "import", PathText(flock), "--keep"}),
              0)
        << err.str();
    EXPECT_TRUE(fs::exists(flock));
}

// The import keeps the register it replaces; restore puts it back, by the last import or by an
// archive folder's name, and takes no folder from outside the archive.
TEST_F(CliTest, RestoreUndoesTheLastImport) {
    const std::vector<std::string> common = {"--data",     PathText(folder),   "--prodnr",
                                             "1234567890", "--year",           "2011",
                                             "--now",      daysAfterTheFile(0)};
    auto import = common;
    import.insert(import.end(), {"import", PathText(flock), "--keep"});
    ASSERT_EQ(run(import), 0) << err.str();
    const std::string first = ReadAll(folder / "Sauer.Data");
    std::ofstream(flock, std::ios::binary)
        << "4\t1234567890\t200\t\t\t\t\t\t\t\t01.04.2011\t\t\t\t1\r\n";
    import.push_back("--yes"); // one animal where there were four: asked first
    ASSERT_EQ(run(import), 0) << err.str();
    EXPECT_EQ(out.str().substr(0, 15), "1 dyr lest inn.");

    auto restore = common;
    restore.push_back("restore");
    EXPECT_EQ(run(restore), 0) << err.str();
    EXPECT_EQ(out.str().rfind("Registeret fra \"", 0), 0u) << out.str();
    EXPECT_EQ(ReadAll(folder / "Sauer.Data"), first);

    for (const std::string& outside : {PathText(folder), std::string("../../etc")}) {
        auto named = restore;
        named.push_back(outside);
        EXPECT_EQ(run(named), 1) << outside;
        EXPECT_EQ(err.str().rfind("Fant ikke \"" + outside + "\" blant mappene i arkivet", 0), 0u)
            << err.str();
        for (const char* command : {"report", "upload"}) {
            EXPECT_EQ(run({"--data", PathText(folder), "--herd", "1234567", "--prodnr",
                           "1234567890", command, outside}),
                      1)
                << command;
            EXPECT_NE(err.str().find("blant mappene i arkivet"), std::string::npos) << err.str();
        }
    }
    EXPECT_EQ(ReadAll(folder / "Sauer.Data"), first);
}

// A fetch of another job than the one last sent would read the records by the wrong rules: the
// question, unless --yes.
TEST_F(CliTest, AFetchOfAnotherJobThanTheOneSentAsksFirst) {
    // An empty archive folder with this name is enough to make matings the job last sent; no stick
    // or real send is needed.
    ArchiveFiles(folder, {2011, 5, 1, 12, 0, 0, 0}, "Paringer sendt", {});
    // A mating record has a date in its second field, where a weighing record has the weight, as
    // in 123456700100;075,0;12/05/2011.
    std::ofstream(folder / "Resultat.Txt", std::ios::binary)
        << "123456700044;12/11/2011;123456700099;;\r\n";
    // The job number stands at index 9, which is changed further down; adding an option before it
    // would move it.
    std::vector<std::string> fetch = {
        "--data",        PathText(folder), "--prodnr",      "1234567890", "--herd",
        "1234567",       "--year",         "2011",          "fetch",      "2",
        "--no-transfer", "--out",          PathText(folder)};
    EXPECT_EQ(run(fetch), 1);
    EXPECT_EQ(err.str(), "Siste jobb sendt til staven var \"Paringer (ikke semin)\", men du leser "
                         "inn \"Høstvekt med disponering\". Vil du lese inn likevel? (svar med "
                         "--yes)\n");
    fetch.push_back("--yes");
    // The --yes answers the question but does not make the record fit the job: nothing is left to
    // upload, so the status is still 1 and no upload file is made.
    EXPECT_EQ(run(fetch), 1); // and the mating's record is no weighing
    EXPECT_TRUE(err.str().ends_with("Det var ingen dyr å sende her.\n")) << err.str();
    EXPECT_FALSE(fs::exists(folder / "Dozozez1234567890.Txt"));
    // With job 3, the matings, the fetch matches what was sent. The --yes is taken off again to
    // show that no question comes.
    fetch[9] = "3";
    fetch.pop_back();
    EXPECT_EQ(run(fetch), 0) << err.str();
}

TEST_F(CliTest, StopsAndUsageErrors) {
    EXPECT_EQ(run({"--data", PathText(folder), "list"}), 1);
    EXPECT_EQ(err.str(), "Du må laste ned å lese inn sauer fra flokkreg først.\n");
    EXPECT_EQ(run({"--data", PathText(folder), "--prodnr", "1234567890", "import", "borte.Dat"}),
              1);
    EXPECT_NE(err.str().find("Kunne ikke åpne arkivert innhold i \"borte.Dat\": fila finnes ikke."),
              std::string::npos);
    EXPECT_EQ(run({"--data", PathText(folder), "--prodnr", "1234567890 ", "import", "x.Dat"}), 2);
    EXPECT_NE(err.str().find(NumbersNotPlausibleMessage()), std::string::npos);

    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {},
             {"fly"},
             {"import", PathText(flock)}, // no --prodnr
             {"--year", "totusen", "list"},
             {"--now", "17.12.2026", "list"},
             {"--data"},
             {"--data", "", "list"}, // not quietly the current folder
             {"--data", PathText(folder), "upload", "--out", ""},
             {"--year", "-2147483648", "list"},
             {"--year", "10000", "list"},
             {"list", "--whatever"},
             {"--prodnr", "", "--herd", "1234567", "send", "3"},
             {"--prodnr", " ", "--herd", "1234567", "fetch", "3"},
             {"--prodnr", "1234567890", "--herd", "12", "send", "3"},
             {"--data", PathText(folder), "--prodnr", "1234567890", "--herd", "1234567", "send",
              "4", "--no-transfre"}}) {
        EXPECT_EQ(run(arguments), 2) << (arguments.empty() ? "" : arguments.back());
        EXPECT_NE(err.str().find("Bruk:"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(folder / "Prog.Txt")); // the mistyped option stopped the send
    // A value given a flag: told in Norwegian by the flag's name, and nothing done.
    EXPECT_EQ(run({"--data", PathText(folder), "--prodnr", "1234567890", "--herd", "1234567",
                   "send", "4", "--no-transfer=ja"}),
              2);
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')), "Valget --no-transfer tar ingen verdi.");
    EXPECT_FALSE(fs::exists(folder / "Prog.Txt"));
    EXPECT_EQ(run({"--help"}), 0);
    // Every command explained, in Bokmål as the window: none of Nynorsk's own words.
    const std::string help = out.str();
    for (const char* command : {"import", "restore", "send", "fetch", "list", "report", "upload",
                                "history", "season", "forecast", "pay"})
        EXPECT_NE(help.find("\n  " + std::string(command) + "  "), std::string::npos) << command;
    for (const char* nynorsk : {" val ", " òg ", " ikkje ", " berre ", " frå ", " korleis "})
        EXPECT_EQ(help.find(nynorsk), std::string::npos) << nynorsk;
    EXPECT_EQ(run({"--version"}), 0);
    EXPECT_EQ(run({"--version", "list"}), 2); // never a command left undone unnoticed

    // Standard output that cannot be written (a full disk): a failure, not a success.
    std::ostream nowhere(nullptr);
    EXPECT_EQ(RunCli({"--help"}, PathText(folder), nowhere, err), 1);
    EXPECT_NE(err.str().find("Kunne ikke skrive til standard ut."), std::string::npos);
}

TEST_F(CliTest, SendWritesTheSameJobAsTheWindowAndStartsTheUtility) {
    const std::vector<std::string> base = {"--data", PathText(folder),   "--prodnr", "1234567890",
                                           "--herd", "1234567",          "--year",   "2011",
                                           "--now",  daysAfterTheFile(0)};
    auto import = base;
    import.insert(import.end(), {"import", PathText(flock)});
    ASSERT_EQ(run(import), 0) << err.str();

    auto send = base;
    send.insert(send.end(), {"send", "1", "--sort", "0", "--no-transfer"});
    EXPECT_EQ(run(send), 0) << err.str();
    const auto quoted = [this](const char* name) { return '"' + PathText(folder / name) + '"'; };
    EXPECT_EQ(out.str(), quoted("DIVaze.exe") + " -s " + quoted("Prog.Txt") + " " +
                             quoted("Dyr.txt") + " /nw\n");
    EXPECT_EQ(ReadAll(folder / "Prog.Txt"), ReadAll(FLOKK_STICK_GOLDEN "/Prog-1-0.Txt"));
    EXPECT_EQ(ReadAll(folder / "Dyr.txt"), "123456700103;;;0;V;0;\r\n"
                                           "123456712345;;;0;T;0;\r\n"
                                           "123456723456;;;0;T;0;\r\n");

    send.pop_back();
    std::ofstream(folder / "errors.dat") << "left by the last fetch";
    const std::string written = ReadAll(folder / "Prog.Txt");
    EXPECT_EQ(run(send), 1); // no utility in the folder: nothing is touched
    EXPECT_EQ(err.str(), "Fant ikke overføringsprogrammet \"" + PathText(folder / "DIVaze.exe") +
                             "\". Ingenting er sendt til staven.\n");
    EXPECT_EQ(ReadAll(folder / "errors.dat"), "left by the last fetch");
    EXPECT_EQ(ReadAll(folder / "Prog.Txt"), written);
    fs::remove(folder / "errors.dat");
    fs::copy_file(FLOKK_SIMULATOR, folder / "DIVaze.exe");
    EXPECT_EQ(run(send), 0) << err.str();
    EXPECT_EQ(out.str(), "Staven er nå klar til Andre veginger (hver veiing må leses før neste)\n"
                         "Les tilbake data når du er ferdig.\n");
    EXPECT_EQ(ReadAll(folder / "stick" / "Prog.Txt"), ReadAll(folder / "Prog.Txt"));

    // The utility fails by errors.dat alone: a code it ends with after doing the work changes
    // neither the message nor the exit status, and is noted.
    ASSERT_EQ(RunProgram({folder / "DIVaze.exe", {"--kode", "3"}}).exitCode, 0);
    EXPECT_EQ(run(send), 0) << err.str();
    EXPECT_EQ(out.str().rfind("Staven er nå klar til Andre veginger", 0), 0u);
    EXPECT_EQ(err.str(), "Merk: DIVaze.exe sluttet med kode 3.\n");

    // A pasted line break in a limit or the herd number never reaches the stick's files.
    const std::string sent = ReadAll(folder / "Prog.Txt");
    struct Pasted {
        std::vector<std::string> option;
        int exitCode;
        std::string message;
    };
    for (const Pasted& pasted :
         {Pasted{{"--low", "045,0\r\nEND\r\nMACRO"}, 1, "kan ikke ha semikolon, linjeskift"},
          Pasted{{"--low", "abc"}, 1, "Vektgrense A må være en vekt over 0"},
          Pasted{{"--herd", "1234567;9;9\r\nX"}, 2, NumbersNotPlausibleMessage()}}) {
        auto refused = base;
        refused.insert(refused.end(), {"send", "1", "--sort", "0"});
        refused.insert(refused.end(), pasted.option.begin(), pasted.option.end());
        EXPECT_EQ(run(refused), pasted.exitCode) << pasted.option[1];
        EXPECT_NE(err.str().find(pasted.message), std::string::npos) << err.str();
        EXPECT_EQ(ReadAll(folder / "Prog.Txt"), sent);
    }

    EXPECT_EQ(run({"--data", PathText(folder), "--prodnr", "1", "--herd", "1", "send", "9"}), 2);
    EXPECT_EQ(run({"--data", PathText(folder), "--prodnr", "1", "send", "1"}), 2);
}

// The preview prints how the animals would be sorted, by the send's own rule, and writes nothing.
TEST_F(CliTest, SendPreviewPrintsTheCountsAndWritesNothing) {
    const std::vector<std::string> base = {"--data", PathText(folder),   "--prodnr", "1234567890",
                                           "--herd", "1234567",          "--year",   "2011",
                                           "--now",  daysAfterTheFile(0)};
    auto preview = base;
    preview.insert(preview.end(), {"send", "2", "--sort", "2", "--preview"});
    EXPECT_EQ(run(preview), 1);
    EXPECT_EQ(err.str(), "Du må laste ned å lese inn sauer fra flokkreg først.\n");

    auto import = base;
    import.insert(import.end(), {"import", PathText(flock)});
    ASSERT_EQ(run(import), 0) << err.str();
    EXPECT_EQ(run(preview), 0) << err.str();
    EXPECT_EQ(
        out.str(),
        "Port 1 (værer): 1 · Port 2 (søyer): 2 · Ikke med: 1\n"); // born before 2008, no tag scheme
    preview[preview.size() - 2] = "0";
    EXPECT_EQ(run(preview), 0) << err.str();
    EXPECT_EQ(out.str(), "Vekta velger port for 3 dyr · Ikke med: 1\n"
                         "Ingen veiing i arkivet ennå å vise vektene fra.\n");
    EXPECT_FALSE(fs::exists(folder / "Prog.Txt"));
    EXPECT_FALSE(fs::exists(folder / "Dyr.txt"));

    // What the send refuses, the preview refuses with the send's own words, counting nothing.
    for (const auto& [low, high] :
         {std::pair{"045,0", "044,0"}, {"abc", "072,0"}, {"045,0", "07;2,0"}, {"-5", "072,0"}}) {
        auto send = base;
        send.insert(send.end(),
                    {"send", "2", "--sort", "0", "--low", low, "--high", high, "--no-transfer"});
        ASSERT_EQ(run(send), 1) << low << ' ' << high;
        const std::string refused = err.str();
        auto limited = send;
        limited.back() = "--preview";
        EXPECT_EQ(run(limited), 1) << low << ' ' << high;
        EXPECT_EQ(err.str(), refused);
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_FALSE(fs::exists(folder / "Prog.Txt"));
}

// The port choices the season decides: the ewes by the scanning that counts for the day, in the
// preview's table of each port's animals; a group not known yet stops the send and its preview
// with nothing written; the delivery list's groups need the delivery choices as forecast takes
// them; the numbers and the help come from the window's list.
TEST_F(CliTest, SendsByTheSeasonsGroups) {
    const auto farm = [this](const char* now, std::vector<std::string> words) {
        std::vector<std::string> arguments = with({"--scheme", "2", "--now", now});
        arguments.insert(arguments.end(), words.begin(), words.end());
        return arguments;
    };
    ASSERT_EQ(run(farm("2011-01-01 10:00", {"import", PathText(flock), "--yes"})), 0) << err.str();
    std::ofstream(folder / "Resultat.Txt", std::ios::binary) << "123456700100;2;20/01/2011;\r\n";
    ASSERT_EQ(run(farm("2011-01-21 10:00",
                       {"fetch", "4", "--no-transfer", "--out", PathText(folder), "--yes"})),
              0)
        << err.str();
    std::ofstream(folder / "DIVaze.exe") << "utility";

    EXPECT_EQ(run(farm("2011-02-01 10:00", {"send", "2", "--sort", "1", "--port1", "9", "--port2",
                                            "11", "--port3", "0", "--preview"})),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "Port 1: 1 · Port 2: 1 · Port 3: 2 · Ingen port: 0 · Ikke med: 0\n"
                         "\n"
                         "Port;Valg;Øremerke\n"
                         "1;2 lam;123456700100\n"
                         "2;Ikke skannet;123456723456\n"
                         "3;Resten;123456700103\n"
                         "3;Resten;123456712345\n");

    const struct {
        const char* now;
        std::vector<std::string> options;
        int status;
        const char* message;
    } refusals[] = {
        {"2011-01-10 10:00", {"--port1", "11"}, 1, "ingen skanning for lamminga i 2011"},
        {"2011-09-10 10:00", {"--port1", "5"}, 2, "Valgene etter leveringslista trenger --target"},
        {"2011-09-10 10:00", {"--port1", "5", "--target", "40"}, 1, "ingen lam fra 2011 er veid"},
        {"2011-09-10 10:00", {"--port1", "12"}, 2, "Valget --port1 må være fra 0 til 11."},
    };
    for (const auto& refusal : refusals)
        for (const char* last : {"--preview", "--no-transfer"}) {
            std::vector<std::string> send = {"send", "2", "--sort", "1", "--port2", "0"};
            send.insert(send.end(), refusal.options.begin(), refusal.options.end());
            send.push_back(last);
            EXPECT_EQ(run(farm(refusal.now, send)), refusal.status) << refusal.message;
            EXPECT_NE(err.str().find(refusal.message), std::string::npos) << err.str();
            EXPECT_EQ(out.str(), "");
            EXPECT_FALSE(fs::exists(folder / "Prog.Txt"));
            EXPECT_FALSE(fs::exists(folder / "Dyr.txt"));
        }

    ASSERT_EQ(run({"--help"}), 0);
    EXPECT_NE(out.str().find("            4  Søyer alle\n"
                             "            5  Klar til levering\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("           11  Ikke skannet\n"), std::string::npos);
}

// The send's help names every job kind and sorting mode of their types' lists, in order, each
// with the number JOBB and --sort take, wrapped as the help's other lines are.
TEST_F(CliTest, TheSendsHelpListsEveryJobAndSortingMode) {
    ASSERT_EQ(run({"--help"}), 0);
    const std::string help = out.str();
    // clang-format off
    EXPECT_NE(help.find(
        "           JOBB: 0 vårvekter, 1 andre veiinger, 2 høstvekt med disponering, 3 paringer,\n"
        "           4 skanning lammetall. MODUS: 0 etter vekt, 1 egendefinert, 2 etter kjønn,\n"
        "           3 ingen sortering. --low og --high: vektgrensene A og B (\"045,0\").\n"
        "           --port1 til --port3: valget for porten (under)."),
        std::string::npos) << help;
    // clang-format on
    // The lists on one line, then each item between its head and its end.
    std::string lists = help.substr(help.find("JOBB: "));
    lists = lists.substr(0, lists.find(" --low"));
    for (auto wrap = lists.find("\n"); wrap != std::string::npos; wrap = lists.find("\n"))
        lists.replace(wrap, lists.find_first_not_of(' ', wrap + 1) - wrap, " ");
    const auto items = [&lists](const std::string& head, const std::string& end) {
        const auto from = lists.find(head) + head.size();
        std::vector<std::string> listed;
        std::istringstream list(lists.substr(from, lists.find(end, from) - from));
        for (std::string item; std::getline(list, item, ',');)
            listed.push_back(item.substr(item.find_first_not_of(' ')));
        return listed;
    };
    const auto jobs = items("JOBB: ", ". MODUS: ");
    ASSERT_EQ(jobs.size(), AllJobKinds.size()) << lists;
    for (std::size_t i = 0; i < jobs.size(); ++i)
        EXPECT_TRUE(jobs[i].starts_with(std::to_string(JobKindNumber(AllJobKinds[i])) + " "))
            << jobs[i];
    const auto modes = items("MODUS: ", ".");
    ASSERT_EQ(modes.size(), AllSortingModes.size()) << lists;
    for (std::size_t i = 0; i < modes.size(); ++i)
        EXPECT_TRUE(
            modes[i].starts_with(std::to_string(SortingModeNumber(AllSortingModes[i])) + " "))
            << modes[i];
}

// Nothing but the archive writes into it: an output folder there is wrong usage, and the
// archived upload file stays as it was.
TEST_F(CliTest, NoOutputFolderInTheArchive) {
    const std::vector<std::string> base = {"--data", PathText(folder), "--prodnr", "1234567890",
                                           "--herd", "1234567",        "--year",   "2011"};
    std::ofstream(folder / "Resultat.Txt", std::ios::binary)
        << "123456700100;075,0;12/05/2011;\r\n";
    auto fetch = base;
    fetch.insert(fetch.end(), {"fetch", "0", "--no-transfer", "--out", PathText(folder)});
    ASSERT_EQ(run(fetch), 0) << err.str();
    const fs::path fetched = ArchivedFolders(folder, FetchedFolderEnding).back();
    const std::string archived = ReadAll(fetched / "Dozozez1234567890.Txt");
    std::ofstream(folder / "Resultat.Txt", std::ios::binary)
        << "123456700100;080,0;13/05/2011;\r\n";
    for (const fs::path& into : {fetched, folder / "Arkiv", folder / "Arkiv" / "ny",
                                 folder / "Arkiv" / ".." / "Arkiv" / fetched.filename()}) {
        for (std::vector<std::string> command :
             {std::vector<std::string>{"fetch", "0", "--no-transfer", "--yes"},
              std::vector<std::string>{"upload"}}) {
            command.insert(command.begin(), base.begin(), base.end());
            command.insert(command.end(), {"--out", PathText(into)});
            EXPECT_EQ(run(command), 2) << command[8] << ' ' << into;
            EXPECT_NE(err.str().find("ligger i arkivet"), std::string::npos) << err.str();
        }
    }
    EXPECT_EQ(ReadAll(fetched / "Dozozez1234567890.Txt"), archived);
    EXPECT_EQ(ArchivedFolders(folder, FetchedFolderEnding).size(), 1u);
}

// Goes from reading a result file already in the folder to fetching through the simulator, with no
// register imported at any point. The upload file made on the way is kept to show what a failed
// fetch must leave alone.
TEST_F(CliTest, FetchWritesTheUploadFileAndTellsWhereItIs) {
    const std::vector<std::string> base = {"--data", PathText(folder), "--prodnr", "1234567890",
                                           "--herd", "1234567",        "--year",   "2011"};
    auto fetch = base;
    fetch.insert(fetch.end(), {"fetch", "0", "--no-transfer", "--out", PathText(folder)});
    EXPECT_EQ(run(fetch), 1); // no Resultat.Txt
    EXPECT_EQ(err.str(), "Det var ingen dyr å sende her.\n");

    // Two records, of which the one with 0,4 gives no line in the upload file; hence the count of
    // 1 below.
    std::ofstream(folder / "Resultat.Txt", std::ios::binary)
        << "123456700100;075,0;12/05/2011;\r\n123456799999;0,4;12/05/2011;\r\n";
    EXPECT_EQ(run(fetch), 0) << err.str();
    // Without a register every animal counts as adult, and the user is warned.
    EXPECT_NE(out.str().find("Det er lest inn 1 endringer/registreringer"), std::string::npos);
    // --out put it elsewhere than the desktop: the message says where.
    EXPECT_NE(out.str().find("\nFila du skal hente ligger i mappa \"" + PathText(folder) +
                             "\", og heter:Dozozez1234567890.Txt\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("Siden du mangler dyr"), std::string::npos);
    // The weight is sent in tenths of a kilo without a comma: 075,0 is written as 750.
    EXPECT_EQ(ReadAll(folder / "Dozozez1234567890.Txt"),
              "123456700100;;;;;;;;;750;12/05/2011;;;;;;;;;;;;;;;;;;;;;;;;;;;;;\r\n");

    // Through the simulated utility: a stick without a job is its own error.
    fs::copy_file(FLOKK_SIMULATOR, folder / "DIVaze.exe");
    fetch = base;
    fetch.insert(fetch.end(), {"fetch", "0", "--out", PathText(folder)});
    EXPECT_EQ(run(fetch), 1);
    EXPECT_EQ(err.str(), "Henting gikk ikke bra, intern feilmelding er: Staven har ingen jobb. "
                         "Send en jobb til staven først.\n\n");

    // A utility that crashes half-way is a failed transfer: the half-written records are not
    // read and the last upload file stays. The same for a send.
    auto send = base;
    // Job 4 can be sent without a register, so no import is needed first.
    send.insert(send.end(), {"send", "4"});
    auto fetchScanning = base;
    fetchScanning.insert(fetchScanning.end(), {"fetch", "4", "--out", PathText(folder)});
    ASSERT_EQ(run(send), 0) << err.str();
    // Runs the simulator directly, past the command line, to set up how it behaves the next time
    // the utility is started.
    const auto simulator = [this](const char* word) {
        return RunProgram({folder / "DIVaze.exe", {word}}).exitCode;
    };
    // Does the user's work on the stick, so that there are records to fetch.
    ASSERT_EQ(simulator("--arbeid"), 0);
    const std::string upload = ReadAll(folder / "Dozozez1234567890.Txt");
    for (auto* command : {&fetchScanning, &send}) {
        // Set anew for each command, because the crash applies to one run: the fetch after the
        // loop succeeds without anything being reset.
        ASSERT_EQ(simulator("--krasj"), 0);
        EXPECT_EQ(run(*command), 1);
#ifdef _WIN32
        // A crash is told by exception code on Windows and by signal number elsewhere, so the
        // expected text depends on the platform.
        const char* const how = "(unntak 0xC0000409)";
#else
        const char* const how = "(signal 6)";
#endif
        EXPECT_NE(err.str().find(
                      std::string("gikk ikke bra.\nOverføringsprogrammet stoppet uventet ") + how),
                  std::string::npos)
            << err.str();
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(ReadAll(folder / "Dozozez1234567890.Txt"), upload);
    // The crashed fetch has not used up the records on the stick, so trying again is enough.
    EXPECT_EQ(run(fetchScanning), 0) << err.str(); // the next fetch reads them all
    EXPECT_NE(ReadAll(folder / "Dozozez1234567890.Txt"), upload);
}

#ifndef _WIN32
// A pipe or a device where a file should be would hang a reader or never end: only plain files
// are read, and a register larger than any flock is refused.
TEST_F(CliTest, PipesDevicesAndHugeFilesAreNotRead) {
    // Opening a pipe for reading waits until someone opens it for writing, and nobody does here. A
    // reader that did not check the file type first would hang this test, not fail it.
    ASSERT_EQ(mkfifo((folder / "Sauer.Data").c_str(), 0600), 0);
    EXPECT_EQ(run(with({"list"})), 1);
    ASSERT_EQ(mkfifo((folder / "Resultat.Txt").c_str(), 0600), 0);
    EXPECT_EQ(run(with({"fetch", "4", "--no-transfer", "--out", PathText(folder)})), 1);
    EXPECT_EQ(err.str(), "Det var ingen dyr å sende her.\n");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    // The --yes rules out the question about the file's age as the reason for the stop.
    EXPECT_EQ(run(with({"import", PathText(folder / "pipe"), "--yes"})), 1);

    fs::remove(folder / "Sauer.Data");
    // The link leads to a device that gives zero bytes without end, so the check must look at what
    // the link points to.
    fs::create_symlink("/dev/zero", folder / "Sauer.Data");
    EXPECT_EQ(run(with({"list"})), 1);
    EXPECT_EQ(err.str(), "Du må laste ned å lese inn sauer fra flokkreg først.\n");

    fs::remove(folder / "Sauer.Data");
    std::ofstream(folder / "Sauer.Data", std::ios::binary).close();
    // Growing the empty file to 24 MiB and 24 bytes, 25165848 in all, gives a huge register
    // without writing that much data.
    fs::resize_file(folder / "Sauer.Data", 24u * 1024 * 1024 + 24);
    EXPECT_EQ(run(with({"list"})), 1);
    EXPECT_NE(err.str().find("er større enn det største en flokk kan ha"), std::string::npos)
        << err.str();
}

// A register that is there but cannot be read is named with the reason by every command that
// reads it, never told as one never imported.
TEST_F(CliTest, AnUnreadableRegisterIsNamedWithTheReason) {
    fs::create_directory(folder / "Sauer.Data");
    const std::string said = "Kunne ikke lese fila \"" + PathText(folder / "Sauer.Data") +
                             "\". Det er en mappe med det navnet.\n";
    for (const std::vector<std::string>& command : {std::vector<std::string>{"list"},
                                                    {"send", "2", "--sort", "0", "--preview"},
                                                    {"send", "2", "--no-transfer"},
                                                    {"season", "--missing"}}) {
        EXPECT_EQ(run(with(command)), 1) << command[0];
        EXPECT_EQ(err.str(), said) << command[0];
    }
}

// An archived fetch that cannot be read is named with the reason in Norwegian: the report stops
// with it, and the season is shown with it.
TEST_F(CliTest, AnUnreadableArchivedFetchIsNamedWithTheReason) {
    ASSERT_EQ(run(with({"import", PathText(flock), "--yes"})), 0) << err.str();
    std::ofstream(folder / "Resultat.Txt", std::ios::binary)
        << "123456700103;015,0;12/05/2011;\r\n";
    ASSERT_EQ(run(with({"--now", "2011-05-12 10:00", "fetch", "0", "--no-transfer", "--out",
                        PathText(folder), "--yes"})),
              0)
        << err.str();
    const fs::path fetched = ArchivedFolders(folder, " hentet").back();
    const fs::path results = fetched / "Resultat.Txt";
    const std::string name = "Kunne ikke lese fila \"" + PathText(results) + "\". ";
    struct Case {
        std::function<void()> make;
        std::string said;
        bool failsForRoot; // the system's own user reads past permissions
    };
    const std::vector<Case> cases = {
        {[&] { fs::create_symlink(results, results); },
         name + "Lenkene på veien dit går i ring, eller er for mange.", true},
        {[&] {
             std::ofstream(results, std::ios::binary) << "123456700103;015,0;12/05/2011;\r\n";
             fs::permissions(results, fs::perms::none);
         },
         name + "Du har ikke lov til å lese den.", false},
        {[&] {
             std::ofstream(results, std::ios::binary) << "123456700103;015,0;12/05/2011;\r\n";
             fs::permissions(fetched, fs::perms::none);
         },
         name + "Du har ikke lov til å lese den.", false},
    };
    fs::rename(results, folder / "kept");
    for (const Case& c : cases) {
        c.make();
        if (c.failsForRoot || geteuid() != 0) {
            EXPECT_EQ(run(with({"report", PathText(fetched.filename())})), 1);
            EXPECT_EQ(err.str(), c.said + "\n");
            EXPECT_EQ(run(with({"season"})), 0);
            EXPECT_EQ(err.str(), "Disse hentingene i arkivet kunne ikke leses, og lesingene i "
                                 "dem er ikke med:\n" +
                                     c.said + "\n");
        }
        fs::permissions(fetched, fs::perms::owner_all, fs::perm_options::add);
        fs::remove(results);
    }
}

// What lies in the archive is read the same one way: a pipe or a device put in place of an
// archived file is refused with its name, never waited on or read without end.
TEST_F(CliTest, PipesAndDevicesInTheArchiveAreNotRead) {
    ASSERT_EQ(run(with({"import", PathText(flock), "--yes"})), 0) << err.str();
    fs::copy_file(FLOKK_SIMULATOR, folder / "DIVaze.exe");
    ASSERT_EQ(run(with({"send", "2", "--sort", "0"})), 0) << err.str();
    ASSERT_EQ(RunProgram({folder / "DIVaze.exe", {"--arbeid"}}).exitCode, 0);
    ASSERT_EQ(run(with({"fetch", "2", "--out", PathText(folder)})), 0) << err.str();
    const fs::path fetched = ArchivedFolders(folder, " hentet").back();
    const fs::path sent = ArchivedFolders(folder, " sendt").back();

    struct Case {
        fs::path file;
        bool device; // a link to /dev/zero, else a pipe
        std::vector<std::string> command;
        std::string said;
    };
    const std::string notPlain = "er ikke en vanlig fil";
    const std::vector<Case> cases = {
        {fetched / "Dozozez1234567890.Txt", false, {"upload", "--out", PathText(folder)}, notPlain},
        {fetched / "Resultat.Txt", false, {"report"}, "er ikke en henting i arkivet"},
        {fetched / "Resultat.Txt", false, {"send", "2", "--sort", "0", "--preview"}, notPlain},
        {fetched / "Resultat.Txt", true, {"send", "2", "--sort", "0", "--preview"}, notPlain},
        {sent / "Dyr.txt", false, {"report"}, notPlain},
    };
    for (const Case& c : cases) {
        const fs::path kept = folder / "kept";
        fs::rename(c.file, kept);
        if (c.device)
            fs::create_symlink("/dev/zero", c.file);
        else
            ASSERT_EQ(mkfifo(c.file.c_str(), 0600), 0);
        EXPECT_EQ(run(with(c.command)), 1) << c.command[0] << ' ' << c.file;
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
        fs::remove(c.file);
        fs::rename(kept, c.file);
    }
}

// No command reads a file of the archive through a link: a link put in place of an archived file
// would bring a file from elsewhere (the register of another farm, /etc/passwd) into the
// register, the registry's upload file or a report. Each is refused with the file's name, even
// when the link leads to a copy of the very file it replaced.
TEST_F(CliTest, LinksInTheArchiveAreNotReadByAnyCommand) {
    ASSERT_EQ(run(with({"import", PathText(flock), "--yes", "--keep"})), 0) << err.str();
    ASSERT_EQ(run(with({"import", PathText(flock), "--yes", "--keep"})), 0) << err.str();
    fs::copy_file(FLOKK_SIMULATOR, folder / "DIVaze.exe");
    ASSERT_EQ(run(with({"--now", "2011-09-10 10:00", "send", "2", "--sort", "0"})), 0) << err.str();
    ASSERT_EQ(RunProgram({folder / "DIVaze.exe", {"--arbeid"}}).exitCode, 0);
    ASSERT_EQ(run(with({"--now", "2011-09-10 11:00", "fetch", "2", "--out", PathText(folder)})), 0)
        << err.str();
    const fs::path fetched = ArchivedFolders(folder, " hentet").back();
    const fs::path sent = ArchivedFolders(folder, " sendt").back();
    const fs::path imported = ArchivedFolders(folder, ImportArchiveName).back();
    const std::string tag = ReadAll(fetched / "Resultat.Txt").substr(0, 12);

    struct Case {
        fs::path file;
        std::vector<std::string> command;
    };
    const std::vector<Case> cases = {
        {imported / "Sauer.Data", {"restore"}},
        {fetched / "Dozozez1234567890.Txt", {"upload", "--out", PathText(folder)}},
        {fetched / "Resultat.Txt", {"report"}},
        {sent / "Dyr.txt", {"report"}},
        {fetched / "Resultat.Txt", {"history", tag}},
        {fetched / "Resultat.Txt", {"season"}},
        {fetched / "Resultat.Txt", {"season", "--missing", "--scheme", "2"}},
        {fetched / "Resultat.Txt", {"send", "2", "--sort", "0", "--preview"}},
        {fetched / "Resultat.Txt", {"forecast", "--date", "2011-09-20", "--target", "40"}},
        // The report of a new fetch is made against the last send and the earlier weighings.
        {fetched / "Resultat.Txt",
         {"fetch", "2", "--no-transfer", "--out", PathText(folder), "--yes"}},
        {sent / "Dyr.txt", {"fetch", "2", "--no-transfer", "--out", PathText(folder), "--yes"}},
    };
    for (const Case& c : cases) {
        const fs::path elsewhere = folder / "elsewhere";
        fs::rename(c.file, elsewhere);
        fs::create_symlink(elsewhere, c.file);
        const std::string registerBefore = ReadAll(folder / "Sauer.Data");
        if (c.command[0] == "fetch")
            fs::copy_file(elsewhere, folder / "Resultat.Txt", fs::copy_options::overwrite_existing);
        run(with(c.command));
        // A fetch that uploaded tells what its archive could not do beside what it did.
        EXPECT_NE((err.str() + out.str())
                      .find("\"" + PathText(c.file) + "\" er en lenke til en annen fil"),
                  std::string::npos)
            << c.command[0] << ' ' << c.file << '\n'
            << err.str();
        EXPECT_EQ(ReadAll(folder / "Sauer.Data"), registerBefore) << c.command[0];
        fs::remove(c.file);
        fs::rename(elsewhere, c.file);
    }
}
#endif

// Each kind of file is read one way, at the fetch and from the archive alike: a read-back or a
// send's list saved again as UTF-16 without a mark, or ended with a DOS end-of-file mark, reads
// as the plain file does in the fetch, the report, the season and an animal's history.
TEST_F(CliTest, ArchivedFilesAreReadAsTheyWereAtTheFetch) {
    const auto utf16 = [](const std::string& text) {
        std::string bytes;
        for (const char c : text)
            bytes += std::string{c, '\0'};
        return bytes;
    };
    ASSERT_EQ(run(with({"import", PathText(flock), "--yes"})), 0) << err.str();
    fs::copy_file(FLOKK_SIMULATOR, folder / "DIVaze.exe");
    ASSERT_EQ(run(with({"--now", "2011-09-10 10:00", "send", "2", "--sort", "0"})), 0) << err.str();
    ASSERT_EQ(RunProgram({folder / "DIVaze.exe", {"--arbeid"}}).exitCode, 0);
    ASSERT_EQ(run(with({"--now", "2011-09-10 11:00", "fetch", "2", "--out", PathText(folder)})), 0)
        << err.str();
    const fs::path fetched = ArchivedFolders(folder, " hentet").back();
    const fs::path sent = ArchivedFolders(folder, " sendt").back();
    const std::string results = ReadAll(fetched / "Resultat.Txt");
    const std::string sentTags = ReadAll(sent / "Dyr.txt");
    const std::string tag = results.substr(0, 12);
    const auto shown = [&] {
        std::string text;
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"report"}, {"season"}, {"history", tag}}) {
            EXPECT_EQ(run(with(command)), 0) << command[0] << err.str();
            text += out.str() + err.str();
        }
        return text;
    };
    std::ofstream(fetched / "Resultat.Txt", std::ios::binary) << results;
    const std::string plain = shown();
    EXPECT_NE(plain.find("Lest: 3, sendt: 3"), std::string::npos) << plain;
    const struct {
        const char* what;
        std::string results, sentTags;
    } cases[] = {
        {"read-back in UTF-16", utf16(results), sentTags},
        {"send's list in UTF-16", results, utf16(sentTags)},
        {"send's list with an end-of-file mark", results, sentTags + "\x1A"},
    };
    for (const auto& c : cases) {
        std::ofstream(fetched / "Resultat.Txt", std::ios::binary) << c.results;
        std::ofstream(sent / "Dyr.txt", std::ios::binary) << c.sentTags;
        EXPECT_EQ(shown(), plain) << c.what;
    }

    std::ofstream(folder / "Resultat.Txt", std::ios::binary) << utf16(results);
    ASSERT_EQ(run(with({"--now", "2011-09-10 12:00", "fetch", "2", "--no-transfer", "--out",
                        PathText(folder), "--yes"})),
              0)
        << err.str();
    EXPECT_NE(out.str().find("Lest: 3, sendt: 3"), std::string::npos) << out.str();
}

// An animal number that holds a semicolon or a line end (a register written by hand) stays one
// field of one row in every table the command line prints: it comes in double quotes.
TEST_F(CliTest, AnAnimalNumberNeverSplitsARowOfATable) {
    const auto record = [](const std::string& number) {
        std::string bytes(TsauRecordSize, '\0');
        bytes[0] = static_cast<char>(number.size());
        bytes.replace(1, number.size(), number);
        bytes[8] = static_cast<char>(2011 & 0xFF); // born 2011: a lamb of the season
        bytes[9] = static_cast<char>(2011 >> 8);
        bytes[16] = 2; // an ewe lamb
        return bytes;
    };
    std::ofstream(folder / "Sauer.Data", std::ios::binary)
        << record("01;345") << record("01\n345") << record("01\r345");
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"list"},
          {"season", "--missing"},
          {"forecast", "--date", "2011-09-20", "--target", "40"}}) {
        run(with(command));
        const std::string text = out.str();
        // The number, or the tag made of it (forecast), in quotes: the rows stay apart.
        for (const char* quoted : {";345\"", "\n345\""})
            EXPECT_NE(text.find(quoted), std::string::npos) << command[0] << ": " << text;
        if (command[0] != "list") {
            EXPECT_EQ(text.find("\n01;"), std::string::npos) << command[0] << ": " << text;
            EXPECT_EQ(text.find("\n345"), text.find("\n345\"")) << command[0] << ": " << text;
        }
    }
    // The stick's list has no quotes: such a number is refused, by the preview too, and the
    // last send's files stay as they were.
    std::ofstream(folder / "Dyr.txt", std::ios::binary) << "the last send's";
    for (const char* last : {"--no-transfer", "--preview"}) {
        EXPECT_EQ(run(with({"send", "1", "--sort", "3", last})), 1) << last;
        EXPECT_EQ(err.str(), "Dyret med nummer \"01;345\" i registeret har semikolon, linjeskift "
                             "eller andre styretegn i nummeret, og kan ikke sendes til staven. Les "
                             "inn flokkfila fra Flokkreg på nytt. Ingenting er sendt.\n")
            << last;
    }
    EXPECT_EQ(ReadAll(folder / "Dyr.txt"), "the last send's");
    EXPECT_FALSE(fs::exists(folder / "Prog.Txt"));
}

// A fetch killed while it wrote the upload file leaves its temporary file beside it: the next
// fetch, one that finds nothing to send included, or upload clears it, however new; the
// farmer's own files of like names stay.
TEST_F(CliTest, AFetchOrUploadClearsWhatAKilledOneLeft) {
    const fs::path out = folder / "ut";
    fs::create_directory(out);
    const fs::path leftover = out / "Dozozez1234567890.Txt.tmp651330";
    const fs::path own = out / "Dozozez1234567890.Txt.tmp.bak";
    std::ofstream(own) << "the farmer's";
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"123456700103;015,0;12/05/2011;\r\n",
         {"fetch", "0", "--no-transfer", "--out", PathText(out), "--yes"}},
        {"", {"upload", "--out", PathText(out)}},
        {"x;;;\r\n", {"fetch", "0", "--no-transfer", "--out", PathText(out), "--yes"}},
    };
    for (const auto& [results, command] : cases) {
        std::ofstream(leftover, std::ios::binary) << std::string(100000, 'x');
        if (!results.empty())
            std::ofstream(folder / "Resultat.Txt", std::ios::binary) << results;
        run(with(command));
        EXPECT_FALSE(fs::exists(leftover)) << command[0] << ' ' << results << err.str();
        EXPECT_TRUE(fs::exists(own));
    }
}

// The season from the archive: an animal's weighings, the year's fetches, and the animals no
// weighing of the year read.
TEST_F(CliTest, HistoryAndSeason) {
    ASSERT_EQ(run(with({"--now", daysAfterTheFile(0), "import", PathText(flock)})), 0) << err.str();
    fetch("0", "2011-05-12 10:00",
          "123456723456;050,0;12/05/2011;\r\n"
          "123456700103;015,0;12/05/2011;\r\n");
    fetch("1", "2011-06-21 10:00", "123456700103;030,0;21/06/2011;\r\n");

    struct Case {
        std::vector<std::string> words;
        int status;
        std::string out, err;
    } cases[] = {
        {{"history", "123456700103"},
         0,
         "Dato;Jobb;Vekt lest;Vekt sendt;Dager siden;Tilvekst g/dag;Merknad\n"
         "12/05/2011;Vårvekter;015,0;15,0;;;\n"
         "21/06/2011;Andre veginger;030,0;30,0;40;375;\n",
         ""},
        {{"history", "123456700999"}, 1, "", NoHistoryMessage() + "\n"},
        {{"season"},
         0,
         "Dato;Jobb;Lest;Rettet;Hoppet over;Lam veid;Voksne veid;Snitt lam kg;Snitt voksne "
         "kg;Tilvekst lam g/dag\n"
         "12.05.2011;Vårvekter;2;0;0;1;1;15,0;50,0;\n"
         "21.06.2011;Andre veginger;1;0;0;1;0;30,0;;375\n",
         ""},
        {{"season", "--year", "2010"},
         0,
         "Dato;Jobb;Lest;Rettet;Hoppet over;Lam veid;Voksne veid;Snitt lam kg;Snitt voksne "
         "kg;Tilvekst lam g/dag\n",
         ""},
        {{"season", "--missing", "--scheme", "2"},
         0,
         "Nummer;Øremerke;Født;Sist lest;Vekt sist\n"
         "000100;123456700100;2000;;\n"
         "012345;123456712345;2011;;\n",
         ""},
        {{"season", "--missing"},
         0,
         "Nummer;Øremerke;Født;Sist lest;Vekt sist\n"
         "012345;123456712345;2011;;\n",
         "1 dyr født før 2008 er ikke sett etter: velg merketype for dem først.\n"},
        {{"season", "--missing", "--year", "2012"},
         0,
         "Nummer;Øremerke;Født;Sist lest;Vekt sist\n"
         "000103;123456700103;2011;21.06.2011;30,0\n"
         "012345;123456712345;2011;;\n"
         "123456;123456723456;2010;12.05.2011;50,0\n",
         "1 dyr født før 2008 er ikke sett etter: velg merketype for dem først.\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(with(c.words)), c.status) << c.words[0] << " " << c.words.back();
        EXPECT_EQ(out.str(), c.out) << c.words[0] << " " << c.words.back();
        EXPECT_EQ(err.str(), c.err) << c.words[0] << " " << c.words.back();
    }
    EXPECT_EQ(run(with({"history"})), 2);
    fs::remove(folder / "Sauer.Data");
    EXPECT_EQ(run(with({"season", "--missing"})), 1);
    EXPECT_EQ(err.str(), std::string(RegisterMissingMessage()) + "\n");
}

// The delivery list of a day: a lamb weighed twice, one weighed only at the autumn weighing, and
// the choices that move them, as a table of the command's words.
TEST_F(CliTest, Forecast) {
    ASSERT_EQ(run(with({"--now", daysAfterTheFile(0), "import", PathText(flock)})), 0) << err.str();
    fetch("1", "2011-07-10 10:00", "123456700103;020,0;10/07/2011;\r\n");
    fetch("1", "2011-08-19 10:00", "123456700103;032,0;19/08/2011;\r\n");
    fetch("2", "2011-08-24 10:00", "123456712345;040,0;24/08/2011;\r\n");

    const std::string heading = "Øremerke;Kjønn;Sist veid;Vekt sist;Tilvekst "
                                "g/dag;Lav;Prognose;Høy;Slakt;Pristrinn;Gruppe;Merknad\n";
    const auto counts = [](const char* ready, const char* maybe, const char* not_) {
        return std::string("\nGruppe;Antall\nfor tung;0\nklar;") + ready + "\nkanskje;" + maybe +
               "\nikke klar;" + not_ +
               "\ntaper seg – sjekk lammet;0\nikke sett sist;0\npåsett;0\nvei på nytt;0\naldri "
               "veid;0\n";
    };
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string out;
    } cases[] = {
        {{"--date", "2011-08-29", "--target", "40"},
         0,
         heading +
             "123456712345;T;24.08.2011;40,0;225;41,0;44,0;47,0;18,5;18,1–24,0;klar;kjenn på "
             "holdet\n"
             "123456700103;V;19.08.2011;32,0;300;30,7;35,0;39,3;15,1;15,1–16,0;ikke klar;\n" +
             counts("1", "0", "1")},
        {{"--date", "2011-08-29", "--target-ewe", "38,5", "--target-ram", "30", "--steps", "14 18",
          "--after-gathering", "sluttforing"},
         0,
         heading +
             "123456712345;T;24.08.2011;40,0;400;41,9;44,9;47,8;18,8;18,0–;klar;kjenn på holdet\n"
             "123456700103;V;19.08.2011;32,0;300;30,7;35,0;39,3;15,1;14,0–17,9;klar;kjenn på "
             "holdet\n" +
             counts("2", "0", "0")},
        // The autumn weighing off aftermath; the ram lamb weighed before the gathering.
        {{"--date", "2011-08-29", "--target", "16", "--carcass", "--breed", "spael", "--grazing",
          "--after-gathering", "rett-etter-sanking"},
         0,
         heading +
             "123456712345;T;24.08.2011;40,0;50;37,3;40,3;43,2;15,7;15,1–16,0;kanskje;kjenn på "
             "holdet\n"
             "123456700103;V;19.08.2011;32,0;300;30,7;35,0;39,3;14,0;13,1–15,0;ikke klar;\n" +
             counts("0", "1", "1")},
        // The season named: a January day for the lambs of 2011, weighed too long ago (and no
        // lamb weighed lately to go by: the ram lamb's own gain toward the feeding chosen).
        {{"--date", "2012-01-10", "--target", "40", "--year", "2011"},
         0,
         heading + "123456700103;V;19.08.2011;32,0;292;;;;;;vei på nytt;sist veid for over 42 "
                   "dager siden\n"
                   "123456712345;T;24.08.2011;40,0;225;;;;;;vei på nytt;sist veid for over 42 "
                   "dager siden\n"
                   "\nGruppe;Antall\nfor tung;0\nklar;0\nkanskje;0\nikke klar;0\ntaper seg – "
                   "sjekk lammet;0\nikke sett sist;0\npåsett;0\nvei på nytt;2\naldri veid;0\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words = {"forecast"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        EXPECT_EQ(run(with(words)), c.status) << c.words.back();
        EXPECT_EQ(out.str(), c.out) << c.words.back();
        EXPECT_EQ(err.str(), "") << c.words.back();
    }
    for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
             {"forecast", "--target", "40"},
             {"forecast", "--date", "29.08.2011", "--target", "40"},
             {"forecast", "--date", "2011-08-29"},
             {"forecast", "--date", "2011-08-29", "--target-ewe", "40"},
             {"forecast", "--date", "2011-08-29", "--target", "førti"},
             {"forecast", "--date", "2011-08-29", "--target", "40", "--after-gathering", "beite"},
             {"forecast", "--date", "2011-08-29", "--target", "40", "--breed", "dala"},
             {"forecast", "--date", "2011-08-29", "--target", "40", "--steps", "13,1 x"},
             {"forecast", "--date", "2011-08-29", "--target", "40", "--steps", "15-13"},
             {"forecast", "--date", "2012-07-01", "--target", "40", "--year", "2011"},
         }) {
        EXPECT_EQ(run(with(wrong)), 2) << wrong.back();
        EXPECT_NE(err.str().find("Bruk:"), std::string::npos) << wrong.back();
    }
    fs::remove(folder / "Sauer.Data");
    EXPECT_EQ(run(with({"forecast", "--date", "2011-08-29", "--target", "40"})), 1);
    EXPECT_EQ(err.str(), std::string(RegisterMissingMessage()) + "\n");
}

// What the day's lambs pay by week: the tables' shape, the note of what they leave out, and a
// price table typed with a garbled line giving the defaults with a note naming the file.
TEST_F(CliTest, Pay) {
    ASSERT_EQ(run(with({"--now", daysAfterTheFile(0), "import", PathText(flock)})), 0) << err.str();
    fetch("1", "2011-07-10 10:00", "123456700103;020,0;10/07/2011;\r\n");
    fetch("1", "2011-08-19 10:00", "123456700103;032,0;19/08/2011;\r\n");
    fetch("2", "2011-08-24 10:00", "123456712345;040,0;24/08/2011;\r\n");
    const std::vector<std::string> words{"pay", "--date", "2011-08-29", "--target", "40"};

    ASSERT_EQ(run(with(words)), 0) << err.str();
    const std::string byDefault = out.str();
    EXPECT_EQ(err.str(), PayLeavesOutNote() + "\n");
    std::istringstream lines(byDefault);
    std::vector<std::string> table;
    for (std::string line; std::getline(lines, line);)
        table.push_back(line);
    ASSERT_EQ(table.size(), 3u + 1 + 5 + 1 + 4u) << byDefault;
    EXPECT_EQ(table[0], "Øremerke;Kjønn;Gruppe;Kr nå;Kr om 1 uke;Kr om 2 uker;Kr om 3 uker;Beste "
                        "uke;Når klar");
    // The heavier ewe lamb first, as the list; the ram lamb's forecast ends 42 days after the 19th.
    EXPECT_TRUE(table[1].starts_with("123456712345;T;klar;")) << table[1];
    EXPECT_TRUE(table[2].starts_with("123456700103;V;ikke klar;")) << table[2];
    EXPECT_EQ(table[4], "Uke;Dag;Lam;Kr;Best");
    EXPECT_TRUE(table[5].starts_with("35;29.08.2011;2;")) << table[5];
    EXPECT_TRUE(table[8].starts_with("38;19.09.2011;2;")) << table[8];
    EXPECT_EQ(table[10], "Uke;Klar");
    EXPECT_EQ(table.back(), "vei på nytt;1"); // the ram lamb, short of 40 kg by the 30th

    const fs::path prices = folder / "priser.txt";
    std::ofstream(prices) << "gruppe 13,1-24,0 0\ngruppe 24,1 -3\nuke 35 80\n";
    std::vector<std::string> typed = words;
    typed.insert(typed.end(), {"--prices", PathText(prices)});
    EXPECT_EQ(run(with(typed)), 0);
    EXPECT_EQ(out.str(), byDefault);
    EXPECT_EQ(err.str(),
              UnreadablePayTableNote(PathText(prices), 2) + "\n" + PayLeavesOutNote() + "\n");

    std::ofstream(prices) << "gruppe 13,1-24,0 0\nuke 35 80\n";
    EXPECT_EQ(run(with(typed)), 0);
    EXPECT_NE(out.str(), byDefault);
    EXPECT_EQ(err.str(),
              StepsWithoutPayNote(DefaultPriceTable(),
                                  *PayTableFromText("gruppe 13,1-24,0 0\nuke 35 80").table) +
                  "\n" + PayLeavesOutNote() + "\n");

    fs::remove(prices);
    EXPECT_EQ(run(with(typed)), 1);
    EXPECT_EQ(run(with({"pay", "--target", "40"})), 2);
    fs::remove(folder / "Sauer.Data");
    EXPECT_EQ(run(with(words)), 1);
}
