#include "results/ReadBackReport.h"

#include "results/AdultTest.h"
#include "results/ResultRecord.h"
#include "results/TagTable.h"

#include "stick/JobKinds.h"

#include "common/Archive.h"
#include "common/DateText.h"
#include "common/DateValue.h"
#include "common/SaveFile.h"
#include "common/TextCodec.h"
#include "common/TextFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <unordered_map>

namespace flokk {

namespace {

// Below this share of the last weight an animal has not lost weight, it was misread.
constexpr double FarBelowShare = 0.8;
// More than this a day no lamb gains.
constexpr double MostGramsPerDay = 600;

bool IsWeighing(int jobKind) {
    return jobKind >= 0 && jobKind <= 2;
}

// The day of a date as the stick writes it ("20/05/2026"); none for a text that is no date.
std::optional<std::int64_t> StickDay(std::string_view text) {
    try {
        const DateValue day = TextToDate(text);
        return day == 0 ? std::nullopt
                        : std::optional<std::int64_t>(static_cast<std::int64_t>(day));
    } catch (const InvalidDateError&) {
        return std::nullopt;
    }
}

// A number with a decimal comma, appended.
void AppendNumber(std::string& text, double value, int decimals) {
    const double scale = decimals == 1 ? 10 : 1;
    long long scaled = std::llround(value * scale);
    if (scaled < 0) {
        text += '-';
        scaled = -scaled;
    }
    text += std::to_string(decimals == 1 ? scaled / 10 : scaled);
    if (decimals == 1) {
        text += ',';
        text += static_cast<char>('0' + scaled % 10);
    }
}

std::string Number(double value, int decimals) {
    std::string text;
    AppendNumber(text, value, decimals);
    return text;
}

void Add(WeightFigures& figures, double weight) {
    figures.lightest = figures.count ? std::min(figures.lightest, weight) : weight;
    figures.heaviest = figures.count ? std::max(figures.heaviest, weight) : weight;
    figures.mean = (figures.mean * figures.count + weight) / (figures.count + 1);
    ++figures.count;
}

// What happened to the record (UTF-8): the weight as read is the stick's text, converted.
std::string OutcomeText(const ReportRecord& record) {
    if (!record.skipped.empty())
        return "hoppet over: " + std::string(record.skipped);
    if (!record.corrected)
        return "sendt som lest";
    std::string text = "rettet fra " + Win1252ToUtf8(record.weightRead) + " til ";
    AppendNumber(text, *record.weightSent, 1);
    return text;
}

// The cells of a record's row in order. Each goes to the sink with whether it holds the stick's
// own bytes (Windows-1252) or our text (UTF-8); nothing is joined across the two.
template <typename Sink> void RecordCells(const ReportRecord& record, Sink&& cell) {
    std::string number;
    const auto numberCell = [&](std::optional<double> value, int decimals) {
        number.clear();
        if (value)
            AppendNumber(number, *value, decimals);
        cell(number, false);
    };
    cell(record.tag, true);
    cell(record.date, true);
    cell(record.birthYear ? std::to_string(*record.birthYear) : "ukjent", false);
    cell(record.birthYear ? (record.lamb ? "lam" : "voksen") : "", false);
    cell(record.weightRead, true);
    numberCell(record.weightSent, 1);
    cell(OutcomeText(record), false);
    numberCell(record.previous ? std::optional<double>(record.previous->kilograms) : std::nullopt,
               1);
    const auto day = record.previous ? StickDay(record.date) : std::nullopt;
    cell(day ? std::to_string(*day - record.previous->day) : "", false);
    numberCell(record.gramsPerDay, 0);
    cell(record.doubt, false);
}

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

std::string FiguresText(const char* who, const WeightFigures& figures) {
    if (figures.count == 0)
        return std::string(who) + ": ingen\n";
    return std::string(who) + ": " + std::to_string(figures.count) + ", snitt " +
           Number(figures.mean, 1) + " kg, lettest " + Number(figures.lightest, 1) +
           " kg, tyngst " + Number(figures.heaviest, 1) + " kg\n";
}

} // namespace

void ForEachReportRecord(int jobKind, std::istream& results, const AdultTest& adults, int thisYear,
                         const std::vector<std::string>& sentTags, const WeightHistory& history,
                         ReadBackReport& report,
                         const std::function<void(const ReportRecord&)>& onRecord) {
    report.jobKind = jobKind;
    // Everything known of a tag in one place, so that each record costs one lookup.
    struct TagState {
        std::uint32_t timesRead = 0;
        std::uint32_t previous = 0; // in earlier, counted from 1; 0: none
    };
    TagTable<TagState> tags(std::max(history.size(), sentTags.size()));
    std::vector<const EarlierWeight*> earlierWeights;
    earlierWeights.reserve(history.size());
    for (const auto& [tag, weight] : history) {
        earlierWeights.push_back(&weight);
        tags[tag].previous = static_cast<std::uint32_t>(earlierWeights.size());
    }
    AcceptedRecord accepted;
    ForEachTextLine(results, [&](std::string_view line) {
        const std::string_view whole = line;
        const RecordCheck check = CheckResultRecord(jobKind, line, adults, accepted);
        ReportRecord record;
        ++report.read;
        record.tag = accepted.tag;
        record.date = accepted.date;
        record.birthYear = check.birthYearLooked ? check.birthYear : adults.BirthYear(record.tag);
        record.lamb = record.birthYear && *record.birthYear >= thisYear;
        record.skipped = check.skipped;
        TagState& state = tags[record.tag];
        if (IsWeighing(jobKind)) {
            // The weight field as read: the second field.
            const std::size_t first = whole.find(';');
            const std::size_t second =
                first == std::string_view::npos ? first : whole.find(';', first + 1);
            if (second != std::string_view::npos)
                record.weightRead = whole.substr(first + 1, second - first - 1);
            if (record.skipped.empty()) {
                record.weightSent = static_cast<double>(accepted.weight);
                record.corrected = accepted.weight != check.weightRead;
                Add(record.lamb ? report.lambs : report.adults, *record.weightSent);
                if (state.previous != 0) {
                    const EarlierWeight* earlier = earlierWeights[state.previous - 1];
                    record.previous = *earlier;
                    const auto day = StickDay(record.date);
                    if (day && *day > earlier->day)
                        record.gramsPerDay = (*record.weightSent - earlier->kilograms) * 1000 /
                                             static_cast<double>(*day - earlier->day);
                    if (*record.weightSent < earlier->kilograms * FarBelowShare)
                        record.doubt =
                            "mye lettere enn sist (" + Number(earlier->kilograms, 1) + " kg)";
                    else if (record.lamb && record.gramsPerDay &&
                             *record.gramsPerDay > MostGramsPerDay)
                        record.doubt = "tilvekst over " + Number(MostGramsPerDay, 0) + " g per dag";
                }
            }
        }
        if (record.skipped.empty()) {
            ++report.taken;
            report.corrected += record.corrected;
        } else {
            ++report.skipped;
        }
        if (!record.tag.empty()) {
            if (++state.timesRead == 2)
                report.readTwice.push_back(record.tag);
            if (!record.birthYear && state.timesRead == 1)
                report.unknown.push_back(record.tag);
        }
        onRecord(record);
    });
    for (const std::string& tag : sentTags)
        if (const TagState* found = tags.find(tag); !found || found->timesRead == 0)
            report.notReadBack.push_back(tag);
}

ReadBackReport BuildReadBackReport(int jobKind, std::istream& results, const AdultTest& adults,
                                   int thisYear, const std::vector<std::string>& sentTags,
                                   const WeightHistory& history) {
    ReadBackReport report;
    ForEachReportRecord(
        jobKind, results, adults, thisYear, sentTags, history, report,
        [&report](const ReportRecord& record) { report.records.push_back(record); });
    return report;
}

std::vector<std::string> SentTags(std::istream& animalFile) {
    std::vector<std::string> tags;
    ForEachTextLine(animalFile, [&tags](std::string_view line) {
        const std::string_view tag = line.substr(0, line.find(';'));
        if (!tag.empty())
            tags.emplace_back(tag);
    });
    return tags;
}

void AddToHistory(WeightHistory& history, int jobKind, std::istream& results,
                  const AdultTest& adults) {
    if (!IsWeighing(jobKind))
        return;
    AcceptedRecord accepted;
    ForEachTextLine(results, [&](std::string_view line) {
        if (!ReadResultRecord(jobKind, line, adults, accepted))
            return;
        if (const auto day = StickDay(accepted.date))
            history[accepted.tag] = {*day, static_cast<double>(accepted.weight)};
    });
}

namespace {

namespace fs = std::filesystem;

// The job kind of an archived folder, from its name; -1 for none.
int ArchivedJobKind(const fs::path& folder, bool fetched) {
    for (int kind = 0; kind <= 4; ++kind)
        if (IsArchivedAs(folder, JobArchiveName(kind, fetched)))
            return kind;
    return -1;
}

// What the report of an archived fetch is made against: the last send of its job kind and the
// weighings archived before it.
struct ArchivedContext {
    int jobKind = -1;
    std::vector<std::string> sent;
    WeightHistory history;
};

ArchivedContext ContextOf(const fs::path& dataFolder, const fs::path& fetchFolder,
                          const AdultTest& adults) {
    ArchivedContext context;
    context.jobKind = ArchivedJobKind(fetchFolder, true);
    if (context.jobKind < 0 || !fs::is_regular_file(fetchFolder / "Resultat.Txt"))
        throw std::runtime_error("\"" + PathText(fetchFolder) + "\" er ikke en henting i arkivet.");
    // Only what was archived before this fetch counts.
    const std::vector<fs::path> archived = ArchivedFolders(dataFolder, "");
    const auto self =
        std::find_if(archived.begin(), archived.end(), [&fetchFolder](const fs::path& folder) {
            return folder.filename() == fetchFolder.filename();
        });
    fs::path lastSend;
    for (auto folder = archived.begin(); folder != self; ++folder) {
        if (const int kind = ArchivedJobKind(*folder, true); kind >= 0) {
            std::ifstream earlier(*folder / "Resultat.Txt", std::ios::binary);
            if (earlier)
                AddToHistory(context.history, kind, earlier, adults);
        } else if (ArchivedJobKind(*folder, false) == context.jobKind) {
            lastSend = *folder;
        }
    }
    if (!lastSend.empty()) {
        std::ifstream animals(lastSend / "Dyr.txt", std::ios::binary);
        if (animals)
            context.sent = SentTags(animals);
    }
    return context;
}

} // namespace

ReadBackReport ReportOfArchivedFetch(const fs::path& dataFolder, const fs::path& fetchFolder,
                                     const AdultTest& adults, int thisYear) {
    const ArchivedContext context = ContextOf(dataFolder, fetchFolder, adults);
    std::ifstream results(fetchFolder / "Resultat.Txt", std::ios::binary);
    return BuildReadBackReport(context.jobKind, results, adults, thisYear, context.sent,
                               context.history);
}

ReadBackReport ReportOfArchivedFetch(const fs::path& dataFolder, const fs::path& fetchFolder,
                                     const std::string& dyhold, const std::string& prodNr8,
                                     int thisYear) {
    bool found = false;
    std::size_t animals = 0;
    const AdultTest adults =
        RegisterAdultTest(dataFolder / "Sauer.Data", dyhold, prodNr8, thisYear, found, animals);
    return ReportOfArchivedFetch(dataFolder, fetchFolder, adults, thisYear);
}

void WriteArchivedReport(const fs::path& dataFolder, const fs::path& fetchFolder,
                         const AdultTest& adults, int thisYear, ReadBackReport& counts) {
    const ArchivedContext context = ContextOf(dataFolder, fetchFolder, adults);
    std::ifstream results(fetchFolder / "Resultat.Txt", std::ios::binary);
    SaveFileWriter writer(fetchFolder / ReportFileName);
    WriteReportCsv(context.jobKind, results, adults, thisYear, context.sent, context.history,
                   counts, [&writer](std::string_view piece) { writer.write(piece); });
    writer.commit();
}

fs::path LastArchivedFetch(const fs::path& dataFolder) {
    const auto fetches = ArchivedFolders(dataFolder, " hentet");
    return fetches.empty() ? fs::path() : fetches.back();
}

fs::path WriteUploadFileAgain(const fs::path& fetchFolder, const fs::path& outFolder) {
    std::error_code error;
    for (fs::directory_iterator entry(fetchFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!PathText(entry->path().filename()).starts_with("Dozozez"))
            continue;
        const fs::path target = outFolder / entry->path().filename();
        CopyFileWhole(entry->path(), target);
        return target;
    }
    throw std::runtime_error("Det er ingen fil til Flokkreg i \"" + PathText(fetchFolder) + "\".");
}

std::string UploadWrittenAgainMessage(const fs::path& file) {
    return "Fila til Flokkreg er skrevet på nytt: " + PathText(file);
}

std::vector<std::string> ReportColumns() {
    return {"Øremerke", "Dato",         "Født",        "Lam/voksen",     "Vekt lest", "Vekt sendt",
            "Utfall",   "Forrige vekt", "Dager siden", "Tilvekst g/dag", "Merknad"};
}

std::vector<ReportRow> ReportRows(const ReadBackReport& report) {
    const std::set<std::string> twice(report.readTwice.begin(), report.readTwice.end());
    std::vector<ReportRow> rows;
    rows.reserve(report.records.size() + report.notReadBack.size());
    for (const ReportRecord& record : report.records) {
        ReportRow row;
        RecordCells(record, [&row](std::string_view text, bool stick) {
            row.cells.push_back(stick ? Win1252ToUtf8(text) : std::string(text));
        });
        row.corrected = record.corrected;
        row.skipped = !record.skipped.empty();
        row.doubtful = !record.doubt.empty();
        row.readTwice = twice.count(record.tag) > 0;
        row.unknown = !record.birthYear;
        rows.push_back(std::move(row));
    }
    for (const std::string& tag : report.notReadBack) {
        ReportRow row;
        row.cells.assign(ReportColumns().size(), "");
        row.cells[0] = Win1252ToUtf8(tag);
        row.cells[6] = "ikke lest tilbake";
        row.notReadBack = true;
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

// The spreadsheet's text in Windows-1252: the stick's bytes as they are, our text converted.
class CsvText {
  public:
    std::string text;

    void ours(std::string_view utf8) {
        if (IsAscii(utf8))
            text += utf8;
        else
            text += Utf8ToWin1252(utf8);
    }
    void header() {
        bool first = true;
        for (const std::string& column : ReportColumns()) {
            text += first ? "" : ";";
            ours(column);
            first = false;
        }
        text += "\r\n";
    }
    void row(const ReportRecord& record) {
        bool first = true;
        RecordCells(record, [&](std::string_view cell, bool stick) {
            if (!first)
                text += ';';
            first = false;
            if (stick)
                text += cell;
            else
                ours(cell);
        });
        text += "\r\n";
    }
    void lists(const ReadBackReport& report) {
        const auto list = [this](const char* heading, const std::vector<std::string>& tags) {
            for (const std::string& tag : tags) {
                ours(heading);
                text += ";" + tag + "\r\n";
            }
        };
        text += "\r\n";
        list("Ikke lest tilbake", report.notReadBack);
        list("Lest flere ganger", report.readTwice);
        list("Ukjent øremerke", report.unknown);
    }
};

} // namespace

std::string ReportCsv(const ReadBackReport& report) {
    CsvText csv;
    csv.text.reserve(report.records.size() * 64);
    csv.header();
    for (const ReportRecord& record : report.records)
        csv.row(record);
    csv.lists(report);
    return std::move(csv.text);
}

void WriteReportCsv(int jobKind, std::istream& results, const AdultTest& adults, int thisYear,
                    const std::vector<std::string>& sentTags, const WeightHistory& history,
                    ReadBackReport& counts, const std::function<void(std::string_view)>& write) {
    CsvText csv;
    csv.header();
    ForEachReportRecord(jobKind, results, adults, thisYear, sentTags, history, counts,
                        [&](const ReportRecord& record) {
                            csv.row(record);
                            if (csv.text.size() > (1 << 16)) { // written in large pieces
                                write(csv.text);
                                csv.text.clear();
                            }
                        });
    csv.lists(counts);
    write(csv.text);
}

std::string ReportSummary(const ReadBackReport& report) {
    return "Lest: " + std::to_string(report.read) + ", sendt: " + std::to_string(report.taken) +
           ", rettet: " + std::to_string(report.corrected) +
           ", hoppet over: " + std::to_string(report.skipped) +
           ", ikke lest tilbake: " + std::to_string(report.notReadBack.size()) +
           ", lest flere ganger: " + std::to_string(report.readTwice.size()) +
           ", ukjente: " + std::to_string(report.unknown.size()) + ".";
}

std::string ReportText(const ReadBackReport& report) {
    std::string text = ReportSummary(report) + "\n";
    if (IsWeighing(report.jobKind)) {
        text += FiguresText("Lam", report.lambs);
        text += FiguresText("Voksne", report.adults);
    }
    for (const ReportRecord& record : report.records)
        if (record.corrected || !record.skipped.empty() || !record.doubt.empty())
            text += Win1252ToUtf8(record.tag) + ": " + OutcomeText(record) +
                    (record.doubt.empty() ? "" : " (" + record.doubt + ")") + "\n";
    const auto list = [&text](const char* heading, const std::vector<std::string>& tags) {
        if (tags.empty())
            return;
        text += heading;
        for (const std::string& tag : tags)
            text += " " + Win1252ToUtf8(tag);
        text += "\n";
    };
    list("Ikke lest tilbake:", report.notReadBack);
    list("Lest flere ganger:", report.readTwice);
    list("Ukjente øremerker:", report.unknown);
    return text;
}

} // namespace flokk
