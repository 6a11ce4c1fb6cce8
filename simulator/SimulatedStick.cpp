/*
 * Plays the part of a handheld stick whose whole memory is one folder, so its state carries over
 * between runs of the program. A load checks the job script and animal file, stores them and
 * empties the results. The barn work then combines the stored fields and animals into record
 * lines, which a fetch copies out. Small flag files beside them carry requests to a later
 * transfer: some are deleted when taken, while the delay stays. Work, recording and fetching need
 * a loaded job first, because they read the files that loading creates.
 */
#include "SimulatedStick.h"

#include "common/FieldText.h"
#include "common/PathText.h"
#include "common/SaveFile.h"
#include "common/TextFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>

namespace flokk::simulator {

namespace fs = std::filesystem;

namespace {

// CheckScript compares the headings it finds with this whole list, so a missing, repeated or
// misplaced section fails just as a wrong order does.
const std::vector<std::string> Sections = {"HEADER", "TABLE", "GLOBAL",       "MESSAGE",
                                           "MACRO",  "MENU",  "START_SCREEN", "WARNING"};

std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    const auto last = line.find_last_not_of(" \t");
    return line.substr(first, last - first + 1);
}

std::size_t Semicolons(const std::string& line) {
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), ';'));
}

// A file that cannot be read becomes an exception here, so callers can use the lines without
// checking.
std::vector<std::string> ReadLines(const fs::path& file) {
    auto lines = ReadTextFileLines(file);
    if (!lines)
        throw std::runtime_error("Fant ikke fila \"" + PathText(file) + "\".");
    return *lines;
}

// Each line gets its own line end, the last one too; an empty list gives an empty file, which load
// uses to clear old results.
void WriteLines(const fs::path& file, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    SaveFile(file, text);
}

// Each value must be closed by its own semicolon: "a;b;" gives a and b, while "a;b" gives only a.
// The loop ends because each cut takes a semicolon out of the local copy of the line.
std::vector<std::string> Split(std::string line) {
    std::vector<std::string> fields;
    while (line.find(';') != std::string::npos)
        fields.push_back(CutBeforeSemicolon(line));
    return fields;
}

// The weighing crate of a script: its gate rule (the crate line's ninth argument) and the
// GLOBAL entries it compares with.
struct Crate {
    int rule = -1; // none: no crate line
    std::string first, second;
};

// Takes the text after "0:" and "1:" within GLOBAL as the two comparison values, so "0:40" gives
// "40". Without a crate line the rule stays -1, and work then notes no gates.
Crate CrateOf(const std::vector<std::string>& script) {
    Crate crate;
    bool global = false;
    for (const std::string& raw : script) {
        const std::string line = Trimmed(raw);
        if (line == "GLOBAL")
            global = true;
        else if (line == "END")
            global = false;
        else if (global && line.rfind("0:", 0) == 0)
            crate.first = line.substr(2);
        else if (global && line.rfind("1:", 0) == 0)
            crate.second = line.substr(2);
        else if (line.rfind("WSS(", 0) == 0) {
            std::vector<std::string> arguments;
            std::string argument;
            // An argument is stored when its comma or closing parenthesis arrives. In
            // "WSS(a,b,c,d,e,f,g,h,2)" the ninth, at index 8, is "2", so the rule becomes 2.
            for (const char c : line.substr(4)) {
                if (c == ',' || c == ')') {
                    arguments.push_back(argument);
                    argument.clear();
                } else {
                    argument += c;
                }
            }
            if (arguments.size() > 8)
                crate.rule = std::atoi(arguments[8].c_str());
        }
    }
    return crate;
}

// The stick writes a decimal comma but atof in the C locale expects a point: "045,3" becomes 45.3.
// Text that does not start with a number gives 0.
double Kilograms(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return std::atof(text.c_str());
}

// The port the crate opens for a record: by weight against the two GLOBAL weights, by the sex
// letters they hold, or by the animal's own PORT from Dyr.txt.
int GateOf(const Crate& crate, std::map<std::string, std::string>& value) {
    switch (crate.rule) {
    case 0: {
        // Both limits belong to the middle port. With limits 40 and 50, 39,9 goes to port 1, 40,0
        // and 50,0 to port 2, and 50,1 to port 3.
        const double weight = Kilograms(value.count("AVEKT") ? value["AVEKT"] : value["VEKT"]);
        return weight < Kilograms(crate.first) ? 1 : weight <= Kilograms(crate.second) ? 2 : 3;
    }
    case 1:
        return value["KJONN"] == crate.first ? 1 : value["KJONN"] == crate.second ? 2 : 0;
    case 2:
        // An animal sent without a port gives empty text, which atoi turns into 0, the same value
        // as no port.
        return std::atoi(value["PORT"].c_str());
    default:
        return 0;
    }
}

} // namespace

std::optional<std::string> CheckScript(const std::vector<std::string>& lines) {
    std::vector<std::string> found;
    bool inTable = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Trimmed(lines[i]);
        if (std::find(Sections.begin(), Sections.end(), line) != Sections.end()) {
            found.push_back(line);
            inTable = line == "TABLE";
            continue;
        }
        if (line == "END") {
            inTable = false;
            continue;
        }
        // Seven semicolons with the last one at the end of the line mean seven closed values. The
        // test for an empty line must come first, since back() needs at least one character.
        if (inTable && !line.empty() && !line.starts_with("//") &&
            (Semicolons(line) != 7 || line.back() != ';'))
            return "Feil i jobbfila, linje " + std::to_string(i + 1) +
                   ": et felt i TABLE må ha sju verdier.";
    }
    if (found != Sections)
        return std::string("Feil i jobbfila: seksjonene står ikke i rett rekkefølge.");
    return std::nullopt;
}

// The order matters to callers: column k of an animal line belongs to field k here, and records
// are written in this same order.
std::vector<std::string> TableFields(const std::vector<std::string>& lines) {
    std::vector<std::string> fields;
    bool inTable = false;
    for (const auto& raw : lines) {
        const std::string line = Trimmed(raw);
        if (line == "TABLE")
            inTable = true;
        else if (line == "END")
            inTable = false;
        else if (inTable && !line.empty() && !line.starts_with("//"))
            fields.push_back(line.substr(0, line.find(';')));
    }
    return fields;
}

// The count comes from the job's own TABLE, so three fields require a line like "a;b;c;". Empty
// lines are passed over but still counted in the reported line number.
std::optional<std::string> CheckAnimalFile(const std::vector<std::string>& lines,
                                           std::size_t fieldCount) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        if (Semicolons(lines[i]) != fieldCount || lines[i].back() != ';')
            return "Feil i dyrefila, linje " + std::to_string(i + 1) + ": ventet " +
                   std::to_string(fieldCount) + " felt.";
    }
    return std::nullopt;
}

SimulatedStick::SimulatedStick(fs::path folder) : m_folder(std::move(folder)) {}

// Only the existence of the flag file counts; its content is not read.
void SimulatedStick::disconnect() {
    fs::create_directories(m_folder);
    std::ofstream(m_folder / "frakoblet") << "1";
}

void SimulatedStick::requestCrash() {
    fs::create_directories(m_folder);
    std::ofstream(m_folder / "krasj") << "1";
}

// The removal is both test and reset: it returns true only when a file was deleted, so one request
// crashes one transfer. The error argument keeps a failed removal from throwing.
bool SimulatedStick::takeCrashRequest() {
    std::error_code error;
    return fs::remove(m_folder / "krasj", error);
}

void SimulatedStick::requestExitCode(int code) {
    fs::create_directories(m_folder);
    std::ofstream(m_folder / "kode") << code;
}

// With no file to read, code keeps its 0. The temporary stream closes at the end of its statement,
// before the removal, which matters because Windows refuses to delete a file that is open this
// way.
int SimulatedStick::takeExitCode() {
    int code = 0;
    std::ifstream(m_folder / "kode") >> code;
    std::error_code error;
    fs::remove(m_folder / "kode", error);
    return code;
}

void SimulatedStick::fetchPartly(const fs::path& resultFile, std::size_t records) const {
    const auto lines = ReadLines(m_folder / "records.txt");
    std::ofstream out(resultFile, std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i < lines.size() && i <= records; ++i)
        out << (i < records ? lines[i] + "\r\n" : lines[i].substr(0, lines[i].size() / 2));
}

void SimulatedStick::setTransferSeconds(unsigned seconds) {
    fs::create_directories(m_folder);
    std::ofstream(m_folder / "treg") << seconds;
}

// Unlike the crash and exit code requests, this file stays after reading, so the delay lasts until
// another value is set. No file means 0.
unsigned SimulatedStick::transferSeconds() const {
    unsigned seconds = 0;
    std::ifstream(m_folder / "treg") >> seconds;
    return seconds;
}

// Clears the flag before throwing, so the transfer after the failed one gets through. It can be
// const because it changes the folder and no member.
void SimulatedStick::failIfDisconnected() const {
    std::error_code error;
    if (fs::exists(m_folder / "frakoblet", error)) {
        fs::remove(m_folder / "frakoblet", error);
        throw std::runtime_error("Ingen lesestav er koplet til. Kople til staven og prøv igjen.");
    }
}

// Every check comes before the first write, so a refused job leaves the previous job and its
// records as they were.
void SimulatedStick::load(const fs::path& script, const std::optional<fs::path>& animals) {
    failIfDisconnected();
    const auto scriptLines = ReadLines(script);
    if (auto fault = CheckScript(scriptLines))
        throw std::runtime_error(*fault);
    std::vector<std::string> animalLines;
    if (animals) {
        animalLines = ReadLines(*animals);
        if (auto fault = CheckAnimalFile(animalLines, TableFields(scriptLines).size()))
            throw std::runtime_error(*fault);
    }
    fs::create_directories(m_folder);
    WriteLines(m_folder / "Prog.Txt", scriptLines);
    // Written even without animals, so that none from the previous job remain and work finds a
    // file to read.
    WriteLines(m_folder / "Dyr.txt", animalLines);
    WriteLines(m_folder / "records.txt", {});
    WriteLines(m_folder / "porter.txt", {});
}

std::vector<std::pair<std::string, int>> SimulatedStick::gatesTaken() const {
    std::vector<std::pair<std::string, int>> gates;
    for (std::string line : ReadLines(m_folder / "porter.txt")) {
        const std::string tag = CutBeforeSemicolon(line);
        gates.emplace_back(tag, std::atoi(line.c_str()));
    }
    return gates;
}

// The records stay on the stick, so the same result can be fetched again until a new job is
// loaded.
void SimulatedStick::fetch(const fs::path& resultFile) const {
    failIfDisconnected();
    std::error_code error;
    if (!fs::exists(m_folder / "Prog.Txt", error))
        throw std::runtime_error("Staven har ingen jobb. Send en jobb til staven først.");
    WriteLines(resultFile, ReadLines(m_folder / "records.txt"));
}

KnownWeights ReadKnownWeights(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("Fant ikke vektene i " + PathText(file) + ".");
    KnownWeights known;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t first = line.find(';');
        const std::size_t second = line.find(';', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            continue;
        // A later line with the same tag replaces the earlier one.
        known[line.substr(0, first)] = {line.substr(first + 1, second - first - 1),
                                        line.substr(second + 1)};
    }
    return known;
}

std::size_t SimulatedStick::work(std::size_t count, unsigned seed, const std::string& today,
                                 const KnownWeights& known) {
    const auto script = ReadLines(m_folder / "Prog.Txt");
    const auto fields = TableFields(script);
    const auto animals = ReadLines(m_folder / "Dyr.txt");
    // The same seed, job and arguments give the same new records. An extra call to pick, or a
    // changed order of calls, shifts every value drawn after it.
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto has = [&](const char* name) {
        return std::find(fields.begin(), fields.end(), name) != fields.end();
    };
    const bool weighing = has("VEKT") || has("AVEKT");
    if (count == 0)
        count = weighing && !animals.empty() ? animals.size() : 5;

    // New records are added after those already there, so working twice on one job keeps both
    // rounds.
    auto records = ReadLines(m_folder / "records.txt");
    const Crate crate = CrateOf(script);
    std::vector<std::string> gates;
    if (crate.rule >= 0 && weighing)
        gates = ReadLines(m_folder / "porter.txt");
    for (std::size_t i = 0; i < count; ++i) {
        std::map<std::string, std::string> value;
        if (!animals.empty()) {
            // A count above the number of animals starts over: with three animals, the fourth
            // record is for the first one again.
            const auto columns = Split(animals[i % animals.size()]);
            for (std::size_t k = 0; k < std::min(columns.size(), fields.size()); ++k)
                value[fields[k]] = columns[k];
        } else {
            char tag[24]; // room for any int, which is all the compiler can tell of pick()
            std::snprintf(tag, sizeof tag, "1234567%05d", 1 + pick(99999));
            value["EID"] = tag;
        }
        value["DATOV"] = today;
        // A known weighing brings its own date, which replaces the one set just above, and draws
        // no random numbers for the weight.
        if (const auto weighed = known.find(value["EID"]); weighing && weighed != known.end()) {
            value[has("AVEKT") ? "AVEKT" : "VEKT"] = weighed->second.weight;
            value["DATOV"] = weighed->second.date;
        } else if (weighing) {
            // A weight of "###,#"; now and then the decimal point lands one place off.
            int tenths = 150 + pick(600);
            if (pick(6) == 0)
                tenths *= 10;
            // 453 tenths become "045,3"; when multiplied by ten, 4530 become "453,0".
            char weight[16];
            std::snprintf(weight, sizeof weight, "%03d,%d", tenths / 10, tenths % 10);
            value[has("AVEKT") ? "AVEKT" : "VEKT"] = weight;
        }
        if (has("VER")) {
            char ram[24];
            std::snprintf(ram, sizeof ram, "7654321%05d", 1 + pick(99999));
            if (pick(3) == 0)
                value["VERT"] = std::to_string(100000000 + pick(899999999));
            else
                value["VER"] = ram;
        }
        if (has("ANT"))
            value["ANT"] = pick(8) == 0 ? "" : std::to_string(pick(5));
        std::string record;
        // A field without a value is added as empty text, so each record keeps as many columns as
        // TABLE has fields. Values whose names are not in TABLE are left out.
        for (const auto& field : fields)
            record += value[field] + ";";
        records.push_back(record);
        if (crate.rule >= 0 && weighing)
            gates.push_back(value["EID"] + ";" + std::to_string(GateOf(crate, value)) + ";");
    }
    WriteLines(m_folder / "records.txt", records);
    if (crate.rule >= 0 && weighing)
        WriteLines(m_folder / "porter.txt", gates);
    return count;
}

// Writes given readings instead of made-up ones, and leaves porter.txt alone, so gatesTaken does
// not show them.
std::size_t SimulatedStick::record(const std::vector<Reading>& readings, const std::string& today) {
    const auto fields = TableFields(ReadLines(m_folder / "Prog.Txt"));
    std::map<std::string, std::vector<std::string>> sent; // by tag
    // The first column serves as the tag, so the job's TABLE must start with the tag field. If a
    // tag occurs twice, emplace keeps the first line.
    for (const std::string& line : ReadLines(m_folder / "Dyr.txt"))
        if (auto columns = Split(line); !columns.empty())
            sent.emplace(columns[0], std::move(columns));
    auto records = ReadLines(m_folder / "records.txt");
    for (const Reading& reading : readings) {
        std::map<std::string, std::string> value;
        if (const auto found = sent.find(reading.tag); found != sent.end())
            for (std::size_t k = 0; k < std::min(found->second.size(), fields.size()); ++k)
                value[fields[k]] = found->second[k];
        // Set after the sent columns are copied, so that the reading wins over what the job held.
        // A tag the job does not know still gets a record, with its other fields empty.
        value["EID"] = reading.tag;
        value["DATOV"] = today;
        value[std::find(fields.begin(), fields.end(), "AVEKT") != fields.end() ? "AVEKT" : "VEKT"] =
            reading.weight;
        if (!reading.keepMark.empty())
            value["LIV"] = reading.keepMark;
        std::string record;
        for (const auto& field : fields)
            record += value[field] + ";";
        records.push_back(record);
    }
    WriteLines(m_folder / "records.txt", records);
    return readings.size();
}

} // namespace flokk::simulator
