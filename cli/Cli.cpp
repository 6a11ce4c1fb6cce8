/*
 * Turns a command line into one action on the data folder, its archive or the stick, with results
 * on one stream, most notes and complaints on another, and an exit status of 0, 1 or 2. RunCli
 * calls RunCommand, where Parse sorts the words into Options; after checks these fill a Context
 * (folder, farm, moment), and the command's name picks the function to run. Wrong usage travels as
 * a UsageError up to RunCommand, which answers with the usage and status 2, while other standard
 * exceptions give 1. RunCommand must set the program-wide start year before a command runs,
 * because Import reads it back. CliWrittenForm reads the language choice from the raw words itself
 * and does not depend on Parse.
 */
#include "cli/Cli.h"

#include "cli/HelpLists.h"

#include "common/DataFolderFiles.h"
#include "common/DateText.h"
#include "common/DateValue.h"
#include "common/FileProblem.h"
#include "common/InputFile.h"
#include "common/IntText.h"
#include "common/LastImportText.h"
#include "common/LocalTime.h"
#include "common/PathText.h"
#include "common/ProgramVersion.h"
#include "common/TableCell.h"
#include "common/TextCodec.h"
#include "common/Translate.h"
#include "farm/DayNumber.h"
#include "farm/JobKind.h"
#include "register/FlockImport.h"
#include "register/RegisterRestore.h"
#include "register/Tdyra.h"
#include "results/FinishFetch.h"
#include "results/ReadBackReport.h"
#include "season/AnimalHistory.h"
#include "season/ArchivedFetches.h"
#include "season/DeliveryList.h"
#include "season/DeliveryPay.h"
#include "season/Season.h"
#include "season/SeasonDecisions.h"
#include "season/WeightsToday.h"
#include "stick/PortChoice.h"
#include "stick/SendJob.h"
#include "stick/SendOutcomeMessage.h"
#include "stick/SortingPreview.h"
#include "stick/TransferNames.h"

#include "common/Archive.h"
#include "common/FarmNumbers.h"
#include "common/FolderLock.h"
#include "common/RunProgram.h"
#include "common/ShellFolder.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

namespace flokk {

namespace {

namespace fs = std::filesystem;

// The texts' lines here as they are printed.
// clang-format off
std::string Usage() {
    // Printed first by --help, and again under the message of a UsageError. The text is kept by
    // hand: an option or command registered in Parse does not show up here by itself.
    return Tr("Cli",
    "Bruk:\n"
    "  flokkregorv-cli [VALG] import FLOKKFIL [--yes] [--keep]\n"
    "  flokkregorv-cli [VALG] restore [ARKIVMAPPE]\n"
    "  flokkregorv-cli [VALG] send JOBB [--sort MODUS] [--low TEKST] [--high TEKST]\n"
    "                               [--port1 N] [--port2 N] [--port3 N] [--no-transfer]\n"
    "                               [--preview] [LEVERINGSVALG]\n"
    "  flokkregorv-cli [VALG] fetch JOBB [--no-transfer] [--out MAPPE] [--yes]\n"
    "  flokkregorv-cli [VALG] list\n"
    "  flokkregorv-cli [VALG] report [ARKIVMAPPE]\n"
    "  flokkregorv-cli [VALG] upload [ARKIVMAPPE] [--out MAPPE]\n"
    "  flokkregorv-cli [VALG] history ØREMERKE\n"
    "  flokkregorv-cli [VALG] season [--missing]\n"
    "  flokkregorv-cli [VALG] forecast --date ÅÅÅÅ-MM-DD [--target KG] [--target-ewe KG]\n"
    "                               [--target-ram KG] [--carcass] [--after-gathering VALG]\n"
    "                               [--breed kvit|spael] [--grazing] [--steps \"KG-KG ...\"]\n"
    "  flokkregorv-cli [VALG] pay --date ÅÅÅÅ-MM-DD [--prices FIL] og valgene til forecast\n"
    "  flokkregorv-cli --help | --version\n"
    "Valg: --data MAPPE  --prodnr TEKST  --herd TEKST  --scheme N  --year ÅÅÅÅ\n"
    "      --now \"ÅÅÅÅ-MM-DD tt:mm\"  --malform nb|nn\n");
}

// What --help prints after the usage: each command and option in a sentence, a text for each
// command, so that a change to one leaves the others' translations be.
std::string Explanation() {
    // The pieces are joined in printing order. The text for send is split around JobAndSortingHelp
    // and PortChoiceHelp, so the pieces before and after those calls must stay where they are to
    // read as one entry.
    return "\n" + Tr("Cli", "Kommandoer:\n") +
        Tr("Cli",
    "  import   Leser flokkfila fra Flokkreg inn i registeret (Sauer.Data) og sletter fila.\n"
    "           --yes: les også en fil som er eldre enn seks dager, eller som gir langt færre\n"
    "           dyr enn registeret har nå. --keep: behold fila.\n") +
        Tr("Cli",
    "  restore  Legger tilbake registeret fra før siste innlesing, eller fra arkivmappa.\n") +
        Tr("Cli",
    "  send     Lager jobben til staven (Prog.Txt, og Dyr.txt ved veiing) og sender den.\n") +
        JobAndSortingHelp() +
        Tr("Cli",
    "           --port1 til --port3: valget for porten (under). --preview: vis bare hvor\n"
    "           dyra går, og dyra i hver port, uten å skrive noe. --no-transfer: skriv\n"
    "           filene uten å sende. Valgene etter leveringslista tar LEVERINGSVALG som\n"
    "           forecast (--target med flere), for dagen i --now.\n") +
        PortChoiceHelp() +
        Tr("Cli",
    "  fetch    Henter det staven har lest, retter vektene og skriver fila til Flokkreg\n"
    "           (på skrivebordet, eller i --out). --no-transfer: bruk Resultat.Txt som\n"
    "           ligger i datamappa. --yes: hent selv om det var en annen jobb som ble sendt.\n") +
        Tr("Cli",
    "  list     Viser dyra i registeret.\n") +
        Tr("Cli",
    "  report   Viser hva en henting i arkivet gjorde, post for post (siste henting om\n"
    "           ingen mappe er nevnt).\n") +
        Tr("Cli",
    "  upload   Skriver fila til Flokkreg på nytt fra en henting i arkivet (på\n"
    "           skrivebordet, eller i --out).\n") +
        Tr("Cli",
    "  history  Viser alle veiingene av et dyr i arkivet, eldste først, med tilveksten.\n") +
        Tr("Cli",
    "  season   Viser alle hentingene i året (--year) side om side. --missing: dyra i\n"
    "           registeret som ingen veiing i året har lest, med siste lesing.\n") +
        Tr("Cli",
    "  forecast  Viser hva hvert lam i registeret veier på dagen (--date), ut fra veiingene\n"
    "            etter høstveiinga, og om det er klart til slakt: for tung, klar, kanskje,\n"
    "            ikke klar, taper seg, ikke sett sist, påsett, vei på nytt, aldri veid.\n"
    "            --target: målet i kg for alle lam, --target-ewe og --target-ram for\n"
    "            søyelam og værlam. --carcass: målet er slaktevekt, ikke levende vekt.\n"
    "            --after-gathering: tilveksten etter høstveiinga til noen lam er veid igjen,\n"
    "            rett-etter-sanking (50 g), innmark (225 g, standard) eller sluttforing\n"
    "            (400 g). --breed: kvit sau (standard) eller spælsau. --grazing:\n"
    "            høstveiinga ble gjort etter etterbeite, ikke rett fra sanking. --steps:\n"
    "            vektgruppene i kg slakt (standard \"13,1-15,0 15,1-16,0 16,1-18,0 18,1-24,0\").\n"
    "            Sesongen er --year, ellers året til --date (året før fram til juli);\n"
    "            dagen kan ligge fram til 30. juni året etter.\n") +
        Tr("Cli",
    "  pay      Viser hva hvert lam som kan slaktes ventes å gi i oppgjør levert uka til\n"
    "           --date og hver av de tre neste, ut fra prognosen og pristabellen, og den\n"
    "           uka som gir mest; så summene per uke og hvor mange lam som når målet hver\n"
    "           uke. --prices: pristabellen i en fil, en linje for hver vektgruppe\n"
    "           (\"gruppe 16,1-18,0 -1,00\": kr/kg mot beste gruppe), \"under\" og \"over\"\n"
    "           gruppene, \"grunntilskudd 13,0 5,60\", \"uke 35 82,00\" og\n"
    "           \"endring -2,30 til uke 40\". Ellers som forecast.\n") +
        "\n" +
        Tr("Cli",
    "Valg:\n"
    "  --data    datamappa (standard: mappa til programmet)\n"
    "  --prodnr  produsentnummeret, --herd dyreholdsnummeret\n"
    "  --scheme  merketypen for dyr født før 2008: -1 ingen valgt, 0 til 2\n"
    "  --year    sesongen (årets lam); --now klokka, for alderen til flokkfila\n"
    "  --malform bokmål (nb) eller nynorsk (nn). Uten valget gjelder den første av LC_ALL,\n"
    "            LC_MESSAGES og LANG som har en verdi (nn_NO.UTF-8 gir nynorsk), ellers\n"
    "            bokmål\n") +
        "\n" +
        Tr("Cli",
    "Avslutter med 0 når jobben er gjort, 1 når den stoppet med en melding, 2 ved feil bruk.\n");
}
// clang-format on

struct Options {
    // Keyed by the name with its dashes. An option given as an empty text is present here with an
    // empty value, which is not the same as absent; callers that must tell the two apart use
    // count().
    std::map<std::string, std::string> values; // --name value
    // A flag given twice may stand here twice; has() merely looks for one, so it makes no
    // difference.
    std::vector<std::string> flags;            // --name
    // Empty when no command was given. Otherwise words[0] is the command's name and words[1], if
    // there is one, its operand.
    std::vector<std::string> words;            // command and its operands
    // The fallback stands in for an absent option only: with --low given as an empty text the
    // result is empty, not the default limit.
    std::string value(const std::string& name, const std::string& fallback = "") const {
        const auto found = values.find(name);
        return found == values.end() ? fallback : found->second;
    }
    bool has(const std::string& flag) const {
        return std::find(flags.begin(), flags.end(), flag) != flags.end();
    }
};

// A type of its own so that RunCommand can tell wrong usage (status 2, with the usage printed)
// from a job that failed (status 1). It is also a std::exception, so its handler has to come
// before the general one.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The text after "what: " in one of CLI11's messages, which names the option or the words.
std::string Named(const CLI::Error& error) {
    // Two message forms are met. "--sort: 1 required TEXT missing" has a colon, and what stands
    // before it is the name, "--sort". "JOBB is required" has none, and the first word is taken,
    // "JOBB".
    const std::string what = error.what();
    const auto colon = what.find(": ");
    return colon == std::string::npos ? what.substr(0, what.find(' ')) : what.substr(0, colon);
}

// CLI11 reads the words: commands, their operands, which options belong where, and what it does
// not know. Values are checked afterwards, with Norwegian messages.
Options Parse(const std::vector<std::string>& arguments) {
    // Declared before the app because the callbacks registered below hold a reference to it and
    // fill it while the app parses.
    Options options;
    CLI::App app("flokkregorv-cli");
    // Left on, CLI11's own help flag would throw from parse, and the last handler below would
    // report it as wrong usage. Turned off, --help is an ordinary flag that RunCommand answers.
    app.set_help_flag(); // the help is ours, in Norwegian
    // Registers an option that takes a value, on the app or on one command. The callback runs
    // later, during parse, so the name is captured as a copy; the loop variable it came from is
    // gone by then. Options of the same name on different commands write to the same key, which
    // lets the commands share the code that reads them.
    const auto text = [&options](CLI::App& on, const std::string& name) {
        on.add_option_function<std::string>(name, [&options, name](const std::string& value) {
              options.values[name] = value;
          })->multi_option_policy(CLI::MultiOptionPolicy::TakeLast); // the last one given counts
    };
    // The counterpart for options without a value: being there is what counts, and the name is
    // noted in flags.
    const auto flag = [&options](CLI::App& on, const std::string& name) {
        on.add_flag_callback(name, [&options, name] { options.flags.push_back(name); });
    };
    // These sit on the app itself and not on a command, so they are known whichever command is
    // given, or with none.
    for (const char* name :
         {"--data", "--prodnr", "--herd", "--scheme", "--year", "--now", "--malform"})
        text(app, name);
    flag(app, "--help");
    flag(app, "--version");

    // One variable takes the operand of whichever command is given. That works because a command
    // has at most one operand and no more than one command is accepted; a command with two would
    // need another variable.
    std::string operand;
    // Named as the usage names them: a missing one is told by that name.
    const std::string job = Tr("Cli", "JOBB");
    CLI::App* import = app.add_subcommand("import");
    import->add_option(Tr("Cli", "FLOKKFIL"), operand)->required();
    flag(*import, "--yes");
    flag(*import, "--keep");
    CLI::App* restore = app.add_subcommand("restore");
    // Not required, unlike the operand of import, send, fetch and history: restore, report and
    // upload have a choice of their own when no folder is named.
    restore->add_option("ARKIVMAPPE", operand);
    CLI::App* send = app.add_subcommand("send");
    send->add_option(job, operand)->required();
    for (const char* name : {"--sort", "--low", "--high", "--port1", "--port2", "--port3"})
        text(*send, name);
    flag(*send, "--no-transfer");
    flag(*send, "--preview");
    // The delivery choices, for the ports that take lambs by the delivery list.
    for (const char* name :
         {"--target", "--target-ewe", "--target-ram", "--after-gathering", "--breed", "--steps"})
        text(*send, name);
    flag(*send, "--carcass");
    flag(*send, "--grazing");
    CLI::App* fetch = app.add_subcommand("fetch");
    fetch->add_option(job, operand)->required();
    text(*fetch, "--out");
    flag(*fetch, "--no-transfer");
    flag(*fetch, "--yes");
    CLI::App* list = app.add_subcommand("list");
    CLI::App* report = app.add_subcommand("report");
    report->add_option("ARKIVMAPPE", operand);
    CLI::App* upload = app.add_subcommand("upload");
    upload->add_option("ARKIVMAPPE", operand);
    text(*upload, "--out");
    CLI::App* history = app.add_subcommand("history");
    history->add_option(Tr("Cli", "ØREMERKE"), operand)->required();
    CLI::App* season = app.add_subcommand("season");
    flag(*season, "--missing");
    CLI::App* forecast = app.add_subcommand("forecast");
    // That --date must be given is not said here; ForecastChoicesOf checks it. The remaining names
    // are those DeliveryChoicesOf reads, and an option it learns to read must be registered for
    // send, forecast and pay alike.
    for (const char* name : {"--date", "--target", "--target-ewe", "--target-ram",
                             "--after-gathering", "--breed", "--steps"})
        text(*forecast, name);
    flag(*forecast, "--carcass");
    flag(*forecast, "--grazing");
    CLI::App* pay = app.add_subcommand("pay");
    for (const char* name : {"--date", "--target", "--target-ewe", "--target-ram",
                             "--after-gathering", "--breed", "--steps", "--prices"})
        text(*pay, name);
    flag(*pay, "--carcass");
    flag(*pay, "--grazing");
    // Zero is allowed so that --help and --version can stand alone; RunCommand tells the user when
    // a command is missing. The limit of one protects the shared operand.
    app.require_subcommand(0, 1);
    for (CLI::App* command :
         {import, restore, send, fetch, list, report, upload, history, season, forecast, pay})
        command->fallthrough(); // the common options may follow the command too

    // parse takes its words from the back of the vector and uses it up, so it gets a turned copy
    // and the caller's arguments stay as they were.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend()); // as CLI11 takes them
    try {
        // The callbacks have filled options when this returns. The handlers go from the particular
        // error types to ParseError, their common base; placed first, that one would catch them
        // all and the precise messages would be lost.
        app.parse(reversed);
    } catch (const CLI::ExtrasError& error) {
        // A mistyped option must not let a command run as if it were not there.
        // Named in the order typed: CLI11 was handed them back to front.
        const std::string what = error.what();
        // The leftover words follow the first ": " of the message. They are split at blanks and
        // joined again from the last to the first: typed as "--foo bar" they are listed as "bar
        // --foo" and told as "--foo bar".
        std::istringstream listed(what.substr(what.find(": ") + 2));
        std::vector<std::string> words{std::istream_iterator<std::string>(listed), {}};
        std::string typed;
        for (auto word = words.rbegin(); word != words.rend(); ++word)
            typed += (typed.empty() ? "" : " ") + *word;
        throw UsageError(Fill(Tr("Cli", "Ukjent valg eller ord: %1"), typed));
    } catch (const CLI::ArgumentMismatch& error) {
        // Met when an option that takes a value ends the line without one, as in "list --data".
        throw UsageError(Fill(Tr("Cli", "Valget %1 mangler en verdi."), Named(error)));
    } catch (const CLI::RequiredError& error) {
        // The operands are registered under translated names, so the name cut from CLI11's message
        // can go straight into the Norwegian one.
        throw UsageError(Fill(Tr("Cli", "Kommandoen mangler %1."), Named(error)));
    } catch (const CLI::ConversionError& error) {
        // Only a flag's value fails to convert ("--yes=ja"): every other value is read as text.
        const std::string what = error.what();
        // "Could not convert: --yes = ja" has its colon at position 17 and " = " at 24. The name
        // starts at 19 and is 24 - 17 - 2 = 5 characters long: "--yes".
        const auto colon = what.find(": ");
        const std::string named = colon == std::string::npos
                                      ? what
                                      : what.substr(colon + 2, what.find(" = ") - colon - 2);
        throw UsageError(Fill(Tr("Cli", "Valget %1 tar ingen verdi."), named));
    } catch (const CLI::ParseError& error) {
        throw UsageError(Fill(Tr("Cli", "Feil bruk: %1"), error.what()));
    }
    // Gives the commands that were met in parsing, so the loop runs once, or not at all when no
    // command was typed.
    for (CLI::App* command : app.get_subcommands()) {
        options.words.push_back(command->get_name());
        // The operand is added when it has text, and for commands outside this list even when
        // empty. So report and upload without a folder leave words at one entry, which
        // ArchivedFetch takes as "the last fetch", and so does a folder typed as an empty text.
        // restore and season get an empty second word.
        if (!operand.empty() || (command != list && command != report && command != upload &&
                                 command != forecast && command != pay))
            options.words.push_back(operand);
    }
    return options;
}

// The whole text must be the number. "12" uses 2 of 2 characters and passes; "12a" uses 2 of 3 and
// is refused. stoi itself takes leading blanks and a sign.
int WholeNumber(const std::string& text, const std::string& option) {
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        // Reached when there are no digits or the number does not fit an int. Zero characters used
        // marks the failure, since a value of 0 is a valid answer.
        used = 0;
    }
    // The test for zero is needed besides the comparison: for an empty text both used and the size
    // are 0, and they would agree.
    if (used == 0 || used != text.size())
        throw UsageError(Fill(Tr("Cli", "Valget %1 må være et heltall."), option));
    return value;
}

// "YYYY-MM-DD hh:mm" as a date value.
DateValue ParseNow(const std::string& text) {
    int year = 0;
    unsigned month = 0, day = 0, hour = 0, minute = 0;
    char rest = 0;
    // The %c at the end is there to fail. "2024-09-01 10:30" fills five fields and stops; one more
    // character, even a blank, fills a sixth and the text is refused. Leading zeros are not
    // demanded, so "2024-9-1 8:05" is read too. sscanf knows nothing of calendars, hence the tests
    // of the date, hour and minute.
    if (std::sscanf(text.c_str(), "%d-%u-%u %u:%u%c", &year, &month, &day, &hour, &minute, &rest) !=
            5 ||
        !IsValidDate(year, month, day) || hour > 23 || minute > 59)
        throw UsageError(Tr("Cli", "--now må skrives \"ÅÅÅÅ-MM-DD tt:mm\"."));
    // Seconds and below are set to zero, as the option has no place for them.
    return DateTimeToValue({year, month, day, hour, minute, 0, 0});
}

// Messages keep the window's carriage returns; a terminal wants line breaks.
std::string ForTerminal(std::string text) {
    // A bare carriage return would send the cursor back to the start of the line, and the next
    // line of the message would be written over the one before. Characters are exchanged one for
    // one, so the length stays the same.
    for (char& c : text)
        if (c == '\r')
            c = '\n';
    return text;
}

// What a command needs besides its own options. RunCommand fills it once, and the commands get it
// as const, so a change one of them makes for its season goes into a copy.
struct Context {
    // The folder from --data, or the program's own folder.
    fs::path data;
    // Its numbers were turned from UTF-8 into Windows-1252 before FarmOf got them. They may be
    // empty: commands that need them check for themselves.
    Farm farm;
    // One moment for the whole run, so that the parts of a command that use the time agree on it.
    DateValue now = 0;
};

// A whole number option within a range; absent gives the fallback.
int Choice(const Options& options, const std::string& name, int low, int high, int fallback) {
    // The fallback is handed back without being held against low and high, so it may lie outside
    // them as a sign of "not given".
    const auto found = options.values.find(name);
    if (found == options.values.end())
        return fallback;
    // Both ends are allowed: with 1900 to 9999 for --year, 1900 passes and 1899 is refused.
    const int value = WholeNumber(found->second, name);
    if (value < low || value > high)
        throw UsageError(Fill(Tr("Cli", "Valget %1 må være fra %2 til %3."), name, low, high));
    return value;
}

// A question the window asks, and how to answer it here.
std::string NeedsYes(const std::string& question) {
    // No answer is read from the terminal. The caller prints this and stops with status 1, and the
    // user gives the command again with --yes.
    return Fill(Tr("Cli", "%1 (svar med --yes)"), question);
}

// For showing a command line to a person: a text with a blank, a tab or a quotation mark is set in
// quotes. Transfer does not use it; it hands the Command itself to RunProgram.
std::string Quoted(const std::string& text) {
    return text.find_first_of(" \t\"") == std::string::npos ? text : "\"" + text + "\"";
}

// Questions can come at two points: one before the file is imported, and one from inside the
// import, which arrives as an exception. --yes answers both.
int Import(const Options& options, const Context& context, std::ostream& out, std::ostream& err) {
    if (options.words.size() != 2)
        throw UsageError(Tr("Cli", "import trenger navnet på flokkfila."));
    // The herd number is not asked for, unlike in send and fetch, which go through JobOperand.
    if (!options.values.count("--prodnr"))
        throw UsageError(Tr("Cli", "import trenger --prodnr."));
    // Done before TextToInt below makes a number of the text, so an implausible number is told as
    // wrong usage and the file is left alone.
    if (!ProducerNumberIsPlausible(context.farm.prodNr))
        throw UsageError(NumbersNotPlausibleMessage());
    const fs::path flockFile = PathFromText(options.words[1]);
    if (const auto question = QuestionBeforeImport(flockFile, context.now))
        if (!options.has("--yes")) {
            err << NeedsYes(*question) << "\n";
            return 1;
        }
    ImportOutcome outcome;
    try {
        // StartYear() gives back what RunCommand set with SetStartYear, so the import depends on
        // that call having been made first. --yes is passed on here as well, so that the question
        // caught below is not raised when it is already answered.
        outcome = ImportFlockFile(flockFile, TextToInt(context.farm.prodNr),
                                  {context.farm.thisYear, StartYear()},
                                  context.data / RegisterFileName, options.has("--keep"),
                                  ValueToDateTime(context.now), options.has("--yes"));
    } catch (const FewerAnimalsQuestion& question) {
        // Caught here and not left to RunCommand so that the message can tell the user about
        // --yes.
        err << NeedsYes(question.what()) << "\n";
        return 1;
    }
    // The time shown is the flock file's own, from the outcome, not the moment of the import.
    out << Fill(Tr("Cli", "%1 dyr lest inn. %2"), outcome.animals, LastImportText(outcome.fileTime))
        << "\n";
    return 0;
}

int Restore(const Options& options, const Context& context, std::ostream& out) {
    // With no folder typed the name is passed on empty, and RestoreRegister makes the choice of
    // what to put back. --now decides the time it is given.
    const RestoreOutcome outcome =
        RestoreRegister(context.data, options.words.size() > 1 ? options.words[1] : "",
                        ValueToDateTime(context.now));
    out << RestoredMessage(outcome) << "\n";
    return 0;
}

// Starts the transfer utility and waits; the window's messages after it. 0 when the transfer went
// through (exitCode then holds the utility's own code, which the window does not read), else the
// exit status of the command.
int Transfer(const Command& command, const std::string& jobName, TransferKind kind, JobKind jobKind,
             const Context& context, std::ostream& out, std::ostream& err, int& exitCode) {
    // Three steps: run the utility to its end, let EndOfTransfer judge the data folder it left
    // behind, and print the messages that gives. Send and Fetch differ only in the command, the
    // job's name and the kind they pass in.
    ProgramEnd end;
    try {
        end = RunProgram(command);
    } catch (const ProgramStartError& error) {
        // The utility never ran, so exitCode keeps the value the caller gave it and the data
        // folder is not judged.
        err << WentWrongMessage(jobName) << "\n" << ForTerminal(error.what()) << "\n";
        return 1;
    }
    // Handed out before the result is judged, so it is set even when 1 is returned. Both callers
    // leave on a status other than 0 and use the code only after a transfer that went through.
    exitCode = end.exitCode;
    // A crash is passed as its text, and as an empty text when there was none. The exit code is
    // left out of the call, so it cannot change the result.
    const TransferEnd transferEnd =
        EndOfTransfer(kind, jobKind, end.crashed ? end.crash : std::string(), context.data);
    using Outcome = TransferEnd::Outcome;
    // The messages of one transfer go together to one stream: to out when it went well, else to
    // err.
    for (const auto& message : transferEnd.messages)
        // The utility's error text ends with its own line end.
        (transferEnd.wentWell() ? out : err)
            << ForTerminal(message) << (transferEnd.outcome == Outcome::UtilityError ? "" : "\n");
    return transferEnd.wentWell() ? 0 : 1;
}

// The utility tells of a failure by errors.dat alone (and a crash is one); the code it ends with
// means nothing by that agreement, so the job went as its messages and files say. A script is
// still told of it.
void NoteExitCode(int exitCode, std::ostream& err) {
    // Callers start their exitCode at 0, so a fetch with --no-transfer, where nothing was run,
    // prints nothing here.
    if (exitCode != 0)
        err << Fill(Tr("Cli", "Merk: DIVaze.exe sluttet med kode %1."), exitCode) << "\n";
}

// Where the upload file goes (UTF-8): --out, or the desktop; never into the archive, whose
// files are never replaced.
std::string OutputFolder(const Options& options, const Context& context) {
    // The desktop is looked up even when --out is given, because the fallback is worked out before
    // value() is called.
    const std::string folder = options.value("--out", DesktopFolder());
    // The archive test is for a folder the user named; the desktop is taken as it is. Fetch calls
    // this before it locks the folder or starts the utility, so a refused folder costs no
    // transfer.
    if (options.values.count("--out") && IsInArchive(context.data, PathFromText(folder)))
        throw UsageError(OutputInArchiveMessage(PathFromText(folder)));
    return folder;
}

// Used for the text of messages, while JobKindFromNumber decides what is accepted. It holds as
// long as the last entry of AllJobKinds has the highest number; in another order the messages
// would name a wrong upper end.
int LastJobNumber() {
    return JobKindNumber(AllJobKinds.back());
}

// The job kind a send or fetch names, with the numbers those commands need.
JobKind JobOperand(const Options& options, const std::string& command) {
    // The checks go from the operand's presence to the farm's numbers and then to the job's
    // number, so a missing --herd is told before an unknown job.
    if (options.words.size() != 2)
        throw UsageError(
            Fill(Tr("Cli", "%1 trenger en jobb fra 0 til %2."), command, LastJobNumber()));
    // Asks whether the options were given at all. A number given as an empty text gets past this
    // and is left to the plausibility check below.
    if (!options.values.count("--prodnr") || !options.values.count("--herd"))
        throw UsageError(Fill(Tr("Cli", "%1 trenger --prodnr og --herd."), command));
    // The same check as the window's before it lets the user leave the settings page.
    if (!NumbersArePlausible(Utf8ToWin1252(options.value("--prodnr")),
                             Utf8ToWin1252(options.value("--herd"))))
        throw UsageError(NumbersNotPlausibleMessage());
    // Two refusals are possible: WholeNumber throws for a text that is not a number, and the
    // result is empty for a number that belongs to no job.
    const std::optional<JobKind> jobKind =
        JobKindFromNumber(WholeNumber(options.words[1], Tr("Cli", "JOBB")));
    if (!jobKind)
        throw UsageError(Fill(Tr("Cli", "JOBB må være fra 0 til %1."), LastJobNumber()));
    return *jobKind;
}

// How the animals would go through the crate, and for a sorting by weight the weights it meets
// on the day (a lamb weighed long ago at its forecast) against the limits; nothing is written.
int PreviewSend(const SendRequest& request, DateValue now, std::ostream& out, std::ostream& err) {
    // Gives nothing when there is no register, and then the preview stops with status 1 before it
    // has printed anything.
    const auto preview = PreviewSorting(request);
    if (!preview) {
        err << RegisterMissingMessage() << "\n";
        return 1;
    }
    out << SortingPreviewText(*preview) << "\n";
    // The table of animals in each port belongs to sorting by the user's own choice, the weights
    // below to sorting by weight. At most one of the two is printed, and neither for a job without
    // weighing.
    if (request.sortingMode == SortingMode::ByOwnChoice && IsWeighing(request.jobKind))
        out << "\n" << PortAnimalsTable(*preview);
    if (request.sortingMode == SortingMode::ByWeight && IsWeighing(request.jobKind)) {
        // Only the day is filled in; the other choices keep their defaults. The weights are held
        // against the two limits of the request, so no target is asked for here.
        ForecastChoices today;
        today.day = DayOf(now);
        out << WeightsTodayText(WeightsForSortingToday(request, preview->tags, today),
                                request.lowLimit, request.highLimit)
            << "\n";
    }
    return 0;
}

// Declared ahead because Send needs it, while its definition stands with the other functions for
// forecast.
ForecastChoices DeliveryChoicesOf(const Options& options, DayNumber day,
                                  const std::string& noTargets);

int Send(const Options& options, const Context& context, std::ostream& out, std::ostream& err) {
    // The request is made complete before the preview branches off, so a preview and a real send
    // are worked out from the same choices.
    SendRequest request;
    request.jobKind = JobOperand(options, "send");
    // The range keeps out numbers below ByWeight and above None, and the fallback is None, so the
    // result can be read without a test. This rests on the numbers between those two belonging to
    // modes; a mode added outside them needs new bounds here.
    request.sortingMode = *SortingModeFromNumber(
        Choice(options, "--sort", SortingModeNumber(SortingMode::ByWeight),
               SortingModeNumber(SortingMode::None), SortingModeNumber(SortingMode::None)));
    // The limits stay texts and are not checked here; they are only turned into Windows-1252, like
    // the farm's numbers.
    request.lowLimit = Utf8ToWin1252(options.value("--low", DefaultLowLimit));
    request.highLimit = Utf8ToWin1252(options.value("--high", DefaultHighLimit));
    // A port that is not mentioned gets the number for "no choice" through the fallback. The range
    // is taken from the first and last of AllPortChoices, which must therefore have the lowest and
    // the highest number.
    const auto port = [&options](const char* name) {
        return PortChoiceFromNumber(Choice(options, name, PortChoiceNumber(AllPortChoices.front()),
                                           PortChoiceNumber(AllPortChoices.back()),
                                           NoPortChoiceNumber));
    };
    request.portChoice = {port("--port1"), port("--port2"), port("--port3")};
    request.farm = context.farm;
    request.dataFolder = context.data;
    // Forecasts are brought in only for a request that needs them. Delivery targets are asked for
    // in the inner case alone, so a send that does not use the delivery list works without
    // --target.
    if (NeedsSeasonDecisions(request)) {
        ForecastChoices today;
        today.day = DayOf(context.now);
        if (NeedsDeliveryList(request))
            today = DeliveryChoicesOf(options, today.day,
                                      Tr("Cli", "Valgene etter leveringslista trenger --target, "
                                                "eller --target-ewe og --target-ram."));
        // Done before the preview and before PrepareSend, so both see the ports with the season's
        // decisions worked in.
        request = WithSeasonDecisions(request, today);
    }
    request.startsUtility = !options.has("--no-transfer");
    // Must leave before the lock and before PrepareSend: a preview neither holds the folder nor
    // writes the job's files.
    if (options.has("--preview"))
        return PreviewSend(request, context.now, out, err);

    // Held until the utility has loaded the stick: no other program changes the job meanwhile.
    const FolderLock lock(context.data);
    // Writes the job and gives the command that will send it. The stop message is looked at first,
    // so a job that could not be made is never transferred.
    const SendOutcome outcome = PrepareSend(request);
    if (const auto stop = SendStopMessage(outcome, context.data)) {
        err << *stop << "\n";
        return 1;
    }
    if (options.has("--no-transfer")) {
        // The files are written by now. The command that would have sent them is printed on one
        // line, with quotes where a path has blanks.
        out << Quoted(PathText(outcome.transfer.program));
        for (const auto& argument : outcome.transfer.arguments)
            out << " " << Quoted(argument);
        out << "\n";
        return 0;
    }
    int exitCode = 0;
    // A transfer that failed ends here, so the archive below receives only jobs the transfer has
    // let through.
    if (const int status = Transfer(outcome.transfer, SendJobName(), TransferKind::Send,
                                    request.jobKind, context, out, err, exitCode))
        return status;
    NoteExitCode(exitCode, err);
    // The stick is loaded by this point. A problem with the archive copy is therefore told on err,
    // but the status stays 0, as the job itself is done.
    if (const auto problem =
            ArchiveSend(context.data, request.jobKind, ValueToDateTime(context.now)))
        err << ForTerminal(*problem) << "\n";
    return 0;
}

// Whatever can be refused or asked is settled first; then the folder is locked, the utility is run
// unless --no-transfer is given, and FinishFetch treats the result file.
int Fetch(const Options& options, const Context& context, std::ostream& out, std::ostream& err) {
    FinishFetchRequest request;
    request.jobKind = JobOperand(options, "fetch");
    request.dataFolder = context.data;
    request.farm = context.farm;
    request.uploadFolder = OutputFolder(options, context);
    // Decided by whether --out was given, not by comparing paths: the desktop named with --out
    // counts as a chosen folder.
    request.uploadFolderIsDesktop = !options.values.count("--out");
    request.now = ValueToDateTime(context.now);
    // Asked before the lock and the transfer, so that answering no by leaving out --yes has
    // changed nothing.
    if (!options.has("--yes"))
        if (const auto question = OtherJobThanSentQuestion(context.data, request.jobKind)) {
            err << NeedsYes(*question) << "\n";
            return 1;
        }
    int exitCode = 0;
    const FolderLock lock(context.data); // until the records are read and uploaded
    if (!options.has("--no-transfer")) {
        // The state of the result file must be noted before the utility runs, since the transfer
        // may replace the file. Taken afterwards, it could no longer show whether the file is a
        // new one. With --no-transfer it keeps its default.
        request.before = ResultFileStamp::InDataFolder(context.data);
        if (const int status =
                Transfer(FetchCommand(context.data), FetchJobName(), TransferKind::Fetch,
                         request.jobKind, context, out, err, exitCode))
            return status;
    }
    // The number of uploaded records decides both the stream for the messages and the status. A
    // fetch that uploads none counts as a failure with status 1, even when the transfer itself
    // went through; its summary is still printed on out.
    const FetchReport report = FinishFetch(request);
    for (const auto& message : report.messages)
        (report.uploaded > 0 ? out : err) << ForTerminal(message) << "\n";
    if (!report.summary.empty())
        out << report.summary << "\n";
    NoteExitCode(exitCode, err);
    return report.uploaded > 0 ? 0 : 1;
}

int List(const Context& context, std::ostream& out, std::ostream& err) {
    // Read by a person, its columns set by blanks; the heading keeps their widths.
    const std::string heading = Tr("Cli", "Nummer  Født  Kjønn  Liv  Indeks");
    bool headed = false; // the heading only once a register is found
    // The heading waits for the first animal, so that a missing register leaves out empty and
    // gives only the message on err. A register without animals comes out of the loop with found
    // true and headed false, and gets its heading below.
    const bool found =
        ForEachRegisterAnimal(context.data / RegisterFileName, [&](const TsauO& sheep) {
            if (!headed)
                out << heading << "\n";
            headed = true;
            const char liv = sheep.Liv();
            // The widths are those of the heading's words with their two blanks: "Nummer" 6 + 2 =
            // 8, "Født" 6, "Kjønn" 7, "Liv" 5. setw holds for the next field alone, while left
            // stays in force. The register's texts are Windows-1252 and must be turned into UTF-8
            // for printing; a Liv of 0 is shown as a dash.
            out << std::left << std::setw(8) << SemicolonField(Win1252ToUtf8(sheep.Nummer()))
                << std::setw(6) << sheep.Sau.FodAr << std::setw(7) << sheep.Kjon() << std::setw(5)
                << (liv == 0 ? std::string("-") : Win1252ToUtf8(std::string(1, liv)))
                << sheep.Oind() << "\n";
        });
    if (!found) {
        err << RegisterMissingMessage() << "\n";
        return 1;
    }
    if (!headed)
        out << heading << "\n";
    return 0;
}

// The archived fetch an operand names, or the last one.
fs::path ArchivedFetch(const Options& options, const Context& context) {
    // More than one word means a folder was named, because Parse leaves out an empty operand for
    // report and upload.
    if (options.words.size() > 1)
        return ArchivedFolderNamed(context.data, options.words[1]);
    const fs::path last = LastArchivedFetch(context.data);
    // A plain runtime error and not a UsageError: the command was typed correctly, so it ends with
    // status 1 and without the usage.
    if (last.empty())
        throw std::runtime_error(NoArchivedFetchMessage());
    return last;
}

int Report(const Options& options, const Context& context, std::ostream& out) {
    const fs::path folder = ArchivedFetch(options, context);
    // Tells which fetch is reported, which the user cannot know when none was named. It is printed
    // only after the folder has been found.
    out << PathText(folder.filename()) << "\n";
    WriteReportTextOfArchivedFetch(out, context.data, folder, context.farm);
    return 0;
}

int Upload(const Options& options, const Context& context, std::ostream& out) {
    // Both folders are settled, in whichever order the compiler picks, before the call starts. A
    // fetch that is not found or an --out inside the archive therefore stops the command before a
    // file is written.
    const fs::path written = WriteUploadFileAgain(ArchivedFetch(options, context),
                                                  PathFromText(OutputFolder(options, context)));
    out << UploadWrittenAgainMessage(written) << "\n";
    return 0;
}

int History(const Options& options, const Context& context, std::ostream& out, std::ostream& err) {
    // Written as read: an animal read a great many times is never held whole.
    bool any = false;
    std::vector<std::string> unreadable;
    // The column names are printed with the first reading, so an animal without readings leaves
    // out empty. Parse has made sure that there is a second word, the tag, which is turned into
    // Windows-1252 for the search.
    ForEachHistoryReading(
        context.data, Utf8ToWin1252(options.words.at(1)), context.farm,
        [&](const HistoryReading& reading) {
            if (!any)
                out << SemicolonLine(HistoryTextColumns());
            any = true;
            out << SemicolonLine(HistoryTextCells(reading));
        },
        &unreadable);
    // Fetches that could not be read are told whether or not other readings were found. They do
    // not change the status, which depends on at least one reading.
    if (!any)
        err << NoHistoryMessage() << "\n";
    if (!unreadable.empty())
        err << UnreadableFetchesNote(unreadable) << "\n";
    return any ? 0 : 1;
}

int SeasonCommand(const Options& options, const Context& context, std::ostream& out,
                  std::ostream& err) {
    // Written as read: a large archive's rows are never held.
    const bool fetches = !options.has("--missing");
    // Printed before anything is read, so a year without fetches gives the heading alone and
    // status 0.
    if (fetches)
        out << SeasonTextHeading();
    // The same pass serves both forms of the command. The callback prints the fetches as they
    // come, or keeps quiet with --missing, where the overview returned at the end is what counts.
    const SeasonOverview season =
        SeasonOf({context.data, context.farm}, [&](const SeasonFetch& fetch) {
            if (fetches)
                out << SeasonTextLine(fetch);
        });
    if (!season.unreadable.empty())
        err << UnreadableFetchesNote(season.unreadable) << "\n";
    // The list of fetches does not need the register, so this return stands before the test for
    // it.
    if (fetches)
        return 0;
    if (!season.registerFound) {
        err << RegisterMissingMessage() << "\n";
        return 1;
    }
    out << NotSeenText(season);
    // Animals the search could not cover are counted on err, so that the list on out is not taken
    // for the whole register.
    if (season.withoutTag > 0)
        err << NotLookedForMessage(season.withoutTag) << "\n";
    return 0;
}

double Kilograms(const std::string& text, const std::string& option) {
    // Reads the text as the user writes it, with or without a decimal comma; the option's name is
    // passed along for the message alone.
    const std::optional<double> kilograms = KilogramsFromText(text);
    if (!kilograms)
        throw UsageError(
            Fill(Tr("Cli", "Valget %1 må være en vekt i kg, som 45 eller 45,5."), option));
    return *kilograms;
}

// One of an option's named values; absent gives the fallback.
template <typename Value>
Value OneOf(const Options& options, const std::string& option,
            const std::vector<std::pair<std::string, Value>>& names, Value fallback) {
    // The names must match exactly, capital letters included. The list of known names is built up
    // in the same loop and used only when none matched.
    const auto found = options.values.find(option);
    if (found == options.values.end())
        return fallback;
    std::string known; // "a, b eller c"
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].first == found->second)
            return names[i].second;
        // With three names the text grows as "rett-etter-sanking", then "rett-etter-sanking,
        // innmark", and the last one gives "rett-etter-sanking, innmark eller sluttforing". Two
        // names skip the comma: "kvit eller spael".
        if (i == 0)
            known = names[i].first;
        else if (i + 1 < names.size())
            known += ", " + names[i].first;
        else
            known = Fill(Tr("Cli", "%1 eller %2"), known, names[i].first);
    }
    throw UsageError(Fill(Tr("Cli", "Valget %1 må være %2."), option, known));
}

// The delivery choices of forecast's options for a day; noTargets: what a missing target is told.
ForecastChoices DeliveryChoicesOf(const Options& options, DayNumber day,
                                  const std::string& noTargets) {
    ForecastChoices choices;
    choices.day = day;
    // --target serves both sexes, and the particular options go before it: --target 45
    // --target-ram 48 gives 45 for ewe lambs and 48 for ram lambs. --target-ewe alone leaves the
    // ram's target empty and is refused.
    const std::string both = options.value("--target");
    const std::string ewe = options.value("--target-ewe", both);
    const std::string ram = options.value("--target-ram", both);
    if (ewe.empty() || ram.empty())
        throw UsageError(noTargets);
    choices.targets.kind = options.has("--carcass") ? TargetKind::Carcass : TargetKind::Live;
    choices.targets.ewe = Kilograms(ewe, "--target-ewe");
    choices.targets.ram = Kilograms(ram, "--target-ram");
    // The defaults for feeding and breed are those ForecastChoices starts with, passed in as
    // fallbacks, so they are kept in one place.
    choices.afterGathering =
        OneOf<AfterGathering>(options, "--after-gathering",
                              {{"rett-etter-sanking", AfterGathering::JustGathered},
                               {"innmark", AfterGathering::Infield},
                               {"sluttforing", AfterGathering::FinishingFeed}},
                              choices.afterGathering);
    choices.breed = OneOf<Breed>(
        options, "--breed", {{"kvit", Breed::KvitSau}, {"spael", Breed::Spael}}, choices.breed);
    choices.weighedFrom =
        options.has("--grazing") ? WeighedFrom::AftermathGrazing : WeighedFrom::Gathering;
    // Asks whether the option was given, so an empty --steps is read like any other text and not
    // passed over. The table it gives replaces the default one as a whole.
    if (options.values.count("--steps")) {
        const auto prices = PriceTableFromText(options.value("--steps"));
        if (!prices)
            throw UsageError(Tr("Cli", "Valget --steps må være vektgrupper i kg slakt, lettest "
                                       "først, som \"13,1-15,0 15,1-16,0 16,1-24,0\"."));
        choices.prices = *prices;
    }
    return choices;
}

ForecastChoices ForecastChoicesOf(const Options& options) {
    // A date that is left out and one that cannot be read are told with the same message.
    const auto date = IsoTextToDate(options.value("--date"));
    if (!date)
        throw UsageError(Tr("Cli", "forecast trenger --date ÅÅÅÅ-MM-DD."));
    return DeliveryChoicesOf(
        options, DayOf(*date),
        Tr("Cli", "forecast trenger --target, eller --target-ewe og --target-ram."));
}

// The day's delivery season (--year, else the day's own) and the farmer's choices; a day outside
// the season is wrong usage.
ForecastRequest DeliveryRequestOf(const Options& options, const Context& context) {
    // The choices must be read first, as the season may be found from their day. The farm is a
    // copy, so the year set below stays within this request.
    ForecastRequest request{context.data, context.farm, ForecastChoicesOf(options)};
    if (!options.values.count("--year"))
        request.farm.thisYear = DeliverySeasonOf(request.choices.day);
    const int season = request.farm.thisYear;
    // Both end days are allowed. For season 2024 the message names 01.01.2024 to 30.06.2025, so
    // 2025-03-10 can be used with --year 2024. The test also catches a --year that does not go
    // with the date.
    if (request.choices.day < FirstDeliveryDay(season) ||
        request.choices.day > LastDeliveryDay(season))
        throw UsageError(Fill(Tr("Cli", "Lammene fra %1 leveres fra 01.01.%1 til 30.06.%2: "
                                        "velg en dag innenfor, eller en annen --year."),
                              season, season + 1));
    return request;
}

// The delivery list of the day's season: its lambs and their forecasts, then the counts.
int Forecast(const Options& options, const Context& context, std::ostream& out, std::ostream& err) {
    const ForecastRequest request = DeliveryRequestOf(options, context);
    // Filled in by SeasonFlockOf, as is the list of unreadable fetches. The notes go to err before
    // the register is tested, so they are seen even when the command stops there.
    bool registerFound = false;
    std::vector<std::string> unreadable;
    // Flat: a flock of any size in little more than its weighings.
    const SeasonFlock lambs = SeasonFlockOf(request, registerFound, unreadable);
    if (!unreadable.empty())
        err << UnreadableFetchesNote(unreadable) << "\n";
    if (!registerFound) {
        err << RegisterMissingMessage() << "\n";
        return 1;
    }
    // Written as reckoned: a large flock's list is never held whole.
    const DeliveryCounts counts = WriteDeliveryText(lambs, request.choices, out);
    // The counts are made while the list is being written, which is why they can only follow it.
    out << "\n" << DeliveryCountsText(counts);
    return 0;
}

// The farmer's price table from --prices; the defaults, with a note, when it cannot be read.
PayTable PayTableOf(const Options& options, std::ostream& err) {
    // Two kinds of trouble are kept apart below. A file that cannot be read throws and ends the
    // command with status 1; a file that is read but is no price table gives a note, and the
    // reckoning goes on with the default table.
    if (!options.values.count("--prices"))
        return DefaultPayTable();
    const fs::path file = PathFromText(options.value("--prices"));
    InputFile in(file, 1 << 20);
    if (!in.is_open())
        throw std::runtime_error(CouldNotReadMessage(file));
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    if (in.bad())
        throw std::runtime_error(CouldNotReadMessage(file));
    const PayTableReading reading = PayTableFromText(text);
    if (reading.table)
        return *reading.table;
    // The note names the file and the line that stopped the reading, so that the user sees the
    // result does not rest on the given prices.
    err << UnreadablePayTableNote(PathText(file), reading.garbledLine) << "\n";
    return DefaultPayTable();
}

// What each lamb of the day's list pays by week, the totals per week and the lambs ready by week.
int Pay(const Options& options, const Context& context, std::ostream& out, std::ostream& err) {
    // Made before the price table is read, so that wrong usage is told before any file is opened.
    const ForecastRequest request = DeliveryRequestOf(options, context);
    const PayTable table = PayTableOf(options, err);
    // Gives the list and the pay together. The list carries the signs of trouble, and those are
    // looked at before the pay is printed.
    const DeliveryListAndPay made = DeliveryPayOf(request, table);
    if (!made.list.unreadable.empty())
        err << UnreadableFetchesNote(made.list.unreadable) << "\n";
    if (!made.list.registerFound) {
        err << RegisterMissingMessage() << "\n";
        return 1;
    }
    // The weight groups of the choices and those of the price table come from separate options and
    // need not agree. An empty text means there is nothing to tell.
    if (const std::string steps = StepsWithoutPayNote(request.choices.prices, table);
        !steps.empty())
        err << steps << "\n";
    // Printed on err with every result, so that out holds nothing but the three tables.
    err << PayLeavesOutNote() << "\n";
    out << PayText(made.pay) << "\n" << PayWeeksText(made.pay) << "\n" << ReadyWeeksText(made.pay);
    return 0;
}

int RunCommand(const std::vector<std::string>& arguments, const std::string& programFolder,
               std::ostream& out, std::ostream& err) {
    // Everything from the parsing on stands inside the try, since Parse too reports by throwing
    // UsageError.
    try {
        const Options options = Parse(arguments);
        // Only tells of a wrong code. CliWrittenForm passes over such a code without a word, so
        // the user would otherwise not learn that the choice had no effect.
        if (options.values.count("--malform") &&
            !WrittenFormFromCode(options.values.at("--malform")))
            throw UsageError(Tr("Cli", "Valget --malform må være nb (bokmål) eller nn (nynorsk)."));
        // "list --help" is refused here and does not run the list. With both flags and no command,
        // --help is answered, as it is tested first.
        if ((options.has("--help") || options.has("--version")) && !options.words.empty())
            throw UsageError(Tr("Cli", "--help og --version tas uten kommando."));
        if (options.has("--help")) {
            out << Usage() << Explanation();
            return 0;
        }
        if (options.has("--version")) {
            out << "flokkregorv-cli " << ProgramVersion << "\n";
            return 0;
        }
        if (options.words.empty())
            throw UsageError(Tr("Cli", "Ingen kommando."));

        // An empty folder would quietly be the current one.
        for (const char* folder : {"--data", "--out"})
            if (options.values.count(folder) && options.values.at(folder).empty())
                throw UsageError(Fill(Tr("Cli", "Valget %1 må nevne en mappe."), folder));

        Context context;
        context.data = PathFromText(options.value("--data", programFolder));
        // Read once, so that the year and the moment cannot fall on different sides of a new year.
        const CalendarDateTime clock = LocalNow();
        // Without --year the season is the clock's year; --now sets the moment alone and does not
        // move the year. The 0 given to Choice is never used, since it is called only when --year
        // is there. For --scheme the lower end of the range is the number for no choice, which is
        // also the fallback.
        context.farm = FarmOf(
            Utf8ToWin1252(options.value("--prodnr")), Utf8ToWin1252(options.value("--herd")),
            options.values.count("--year") ? Choice(options, "--year", 1900, 9999, 0) : clock.year,
            TagSchemeFromNumber(Choice(options, "--scheme", TagSchemeNumber(std::nullopt),
                                       TagSchemeNumber(TagScheme::HerdAndFive),
                                       TagSchemeNumber(std::nullopt))));
        // Sets program-wide state and so must come before the commands below, which do not set it
        // themselves.
        SetStartYear(context.farm.thisYear);
        context.now = options.values.count("--now") ? ParseNow(options.values.at("--now"))
                                                    : DateTimeToValue(clock);

        // There is a word here, as an empty list was refused above. The name is one Parse
        // registered, so a new command needs both a registration there and a branch here; without
        // the branch it would end in the error at the bottom.
        const std::string& command = options.words[0];
        if (command == "import")
            return Import(options, context, out, err);
        if (command == "restore")
            return Restore(options, context, out);
        if (command == "send")
            return Send(options, context, out, err);
        if (command == "fetch")
            return Fetch(options, context, out, err);
        if (command == "list")
            return List(context, out, err);
        if (command == "report")
            return Report(options, context, out);
        if (command == "upload")
            return Upload(options, context, out);
        if (command == "history")
            return History(options, context, out, err);
        if (command == "season")
            return SeasonCommand(options, context, out, err);
        if (command == "forecast")
            return Forecast(options, context, out, err);
        if (command == "pay")
            return Pay(options, context, out, err);
        throw UsageError(Fill(Tr("Cli", "Ukjent kommando: %1"), command));
    } catch (const UsageError& error) {
        // This handler must stand before the one for std::exception, which would catch UsageError
        // as well and give status 1 without the usage.
        err << error.what() << "\n" << Usage();
        return 2;
    } catch (const std::exception& error) {
        err << ForTerminal(ErrorMessage(error)) << "\n";
        return 1;
    }
}

// The value of the last --malform (or --malform=), as CLI11 takes the last one given.
std::optional<std::string> MalformValue(const std::vector<std::string>& arguments) {
    // Knows both ways of writing the option. The joined form is cut after its 10 characters, so
    // "--malform=nn" gives "nn".
    constexpr std::string_view joined = "--malform=";
    std::optional<std::string> value;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The step to the next word also keeps the value from being looked at as an option itself.
        // A --malform at the very end has no value and is passed over here; Parse reports it.
        // Later ones replace earlier ones: "--malform nb list --malform=nn" gives "nn".
        if (argument == "--malform" && i + 1 < arguments.size())
            value = arguments[++i];
        else if (argument.starts_with(joined))
            value = argument.substr(joined.size());
    }
    return value;
}

} // namespace

WrittenForm CliWrittenForm(const std::vector<std::string>& arguments, const LocaleVariables& locale,
                           std::optional<WrittenForm> stored) {
    // A code that is not known falls through to the stored choice and the locale, so the message
    // RunCommand gives about it is still written in a form that exists.
    if (const auto value = MalformValue(arguments))
        if (const auto form = WrittenFormFromCode(*value))
            return *form;
    return WrittenFormOf(stored, locale);
}

// A full disk or a closed pipe behind standard output is a failure, not a success.
int RunCli(const std::vector<std::string>& arguments, const std::string& programFolder,
           std::ostream& out, std::ostream& err) {
    const int status = RunCommand(arguments, programFolder, out, err);
    // Written text may still lie in the buffer, and a full disk shows only when it is pushed out.
    // Without the flush the test below could pass too early.
    out.flush();
    // The stream keeps its error state, so this also catches a write that failed halfway through
    // the command. The status becomes 1 whatever the command had returned.
    if (!out) {
        err << Tr("Cli", "Kunne ikke skrive til standard ut.") << "\n";
        return 1;
    }
    return status;
}

} // namespace flokk
