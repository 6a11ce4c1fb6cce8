#include "results/ReadBackReport.h"

#include "results/AdultTest.h"
#include "results/ReportNumbers.h"
#include "results/ResultRecord.h"
#include "results/TagTable.h"
#include "results/UploadFile.h"

#include "stick/JobKind.h"

#include "common/Archive.h"
#include "common/DataFolderFiles.h"
#include "common/DateText.h"
#include "common/FileProblem.h"
#include "common/InputFile.h"
#include "common/IntText.h"
#include "common/PathText.h"
#include "common/RealText.h"
#include "common/SaveFile.h"
#include "common/TextCodec.h"
#include "common/TextFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <stdexcept>

namespace flokk {

namespace {

// What happened to the record (UTF-8): the weight as read is the stick's text, converted.
template <typename Record> void AppendOutcome(std::string& text, const Record& record) {
    if (!record.skipped.empty()) {
        text += SkippedPrefix;
        text += record.skipped;
    } else if (!record.corrected) {
        text += SentAsReadText;
    } else {
        text += "rettet fra ";
        text += Win1252ToUtf8(record.weightRead);
        text += " til ";
        AppendNumber(text, *record.weightSent, 1);
    }
}

template <typename Record> std::string OutcomeText(const Record& record) {
    std::string text;
    AppendOutcome(text, record);
    return text;
}

// What a cell holds: the stick's own bytes (Windows-1252), our text in plain ASCII (the numbers
// and most words), or our text that may not be (UTF-8). Nothing is joined across the kinds.
enum class CellText { Stick, Ascii, Ours };

// The cells of a record's row in order, to the sink with their kind. An outcome that is more
// than a word is made in scratch.
template <typename Record, typename Sink>
void RecordCells(const Record& record, std::string& scratch, Sink&& cell) {
    char number[NumberBytes];
    const auto numberCell = [&](char* end) {
        cell(std::string_view(number, static_cast<std::size_t>(end - number)), CellText::Ascii);
    };
    const auto optionalNumber = [&](std::optional<double> value, int decimals) {
        numberCell(value ? WriteNumber(number, *value, decimals) : number);
    };
    cell(std::string_view(record.tag), CellText::Stick);
    cell(std::string_view(record.date), CellText::Stick);
    if (record.birthYear)
        numberCell(WriteInteger(number, *record.birthYear));
    else
        cell(std::string_view("ukjent"), CellText::Ascii);
    cell(std::string_view(record.birthYear ? (record.lamb ? "lam" : "voksen") : ""),
         CellText::Ascii);
    cell(std::string_view(record.weightRead), CellText::Stick);
    optionalNumber(record.weightSent, 1);
    if (record.skipped.empty() && !record.corrected) {
        cell(std::string_view(SentAsReadText), CellText::Ascii);
    } else {
        scratch.clear();
        AppendOutcome(scratch, record);
        cell(std::string_view(scratch), CellText::Ours);
    }
    optionalNumber(
        record.previous ? std::optional<double>(record.previous->kilograms) : std::nullopt, 1);
    numberCell(record.daysSince ? WriteInteger(number, *record.daysSince) : number);
    optionalNumber(record.gramsPerDay, 0);
    cell(std::string_view(record.doubt), CellText::Ours);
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
           NumberText(figures.mean, 1) + " kg, lettest " + NumberText(figures.lightest, 1) +
           " kg, tyngst " + NumberText(figures.heaviest, 1) + " kg\n";
}

} // namespace

ReadBackReport BuildReadBackReport(JobKind jobKind, std::istream& results, const AdultTest& adults,
                                   int thisYear, const SentTags& sentTags,
                                   const WeightHistory& history) {
    ReadBackReport report;
    ForEachReportRecord(
        jobKind, results, adults, thisYear, sentTags, history, report,
        [&report](const ReportRecordView& record) { report.records.emplace_back(record); });
    return report;
}

void AddToHistory(WeightHistory& history, JobKind jobKind, std::istream& results,
                  const AdultTest& adults) {
    if (!IsWeighing(jobKind))
        return;
    AcceptedRecord accepted;
    ForEachTextLine(results, [&](std::string_view line) {
        if (!ReadResultRecord(jobKind, line, adults, accepted))
            return;
        if (const auto day = StickDay(accepted.date))
            history.set(accepted.tag, {*day, static_cast<double>(accepted.weight)});
    });
}

namespace fs = std::filesystem;

namespace {

// What the report of an archived fetch is made against: the last send of its job kind and the
// weighings archived before it.
struct ArchivedContext {
    JobKind jobKind = JobKind::SpringWeighing;
    SentTags sent;
    WeightHistory history;
};

AdultTest AdultsOfRegister(const fs::path& dataFolder, const Farm& farm) {
    bool found = false;
    std::size_t animals = 0;
    return RegisterAdultTest(dataFolder / RegisterFileName, farm.dyhold, farm.prodNr8,
                             farm.thisYear, found, animals);
}

// The tags that lead the records of a read-back; none when it cannot be read.
TagTable TagsOfResults(const fs::path& file) {
    TagTable tags;
    InputFile results(file);
    if (results)
        ForEachTextLine(results, [&tags](std::string_view line) {
            if (const std::size_t semicolon = line.find(';'); semicolon != std::string_view::npos)
                tags.add(line.substr(0, semicolon));
        });
    return tags;
}

// The earlier weights of the fetch's own tags, from the newest weighing back: a tag's last weight
// is in the newest weighing that has one, so an archive of many weighings is read only as far back
// as its tags need, and only their records are read whole.
void AddEarlierWeights(const fs::path& dataFolder,
                       const std::vector<std::pair<std::string, JobKind>>& weighings,
                       const fs::path& fetchResults, const AdultTest& adults,
                       WeightHistory& history) {
    const TagTable wanted = TagsOfResults(fetchResults);
    std::vector<bool> weighed(wanted.size());
    std::size_t left = wanted.size();
    std::vector<std::size_t> foundHere;
    AcceptedRecord accepted;
    for (auto weighing = weighings.rbegin(); weighing != weighings.rend() && left > 0; ++weighing) {
        InputFile earlier(ArchivedFolderOf(dataFolder, weighing->first) / ResultFileName);
        if (!earlier)
            continue;
        foundHere.clear();
        ForEachTextLine(earlier, [&](std::string_view line) {
            const std::optional<std::size_t> number = wanted.find(line.substr(0, line.find(';')));
            if (!number || weighed[*number] ||
                !ReadResultRecord(weighing->second, line, adults, accepted))
                return;
            if (const auto day = StickDay(accepted.date)) {
                history.set(accepted.tag, {*day, static_cast<double>(accepted.weight)});
                foundHere.push_back(*number); // the last in the file counts
            }
        });
        for (const std::size_t number : foundHere)
            if (!weighed[number]) {
                weighed[number] = true;
                --left;
            }
    }
}

// Only what was archived before the fetch counts: the folders listed before its own, all of them
// for a fetch whose folder is still being made. Of those, the fetches and this job's sends.
ArchivedContext ContextBefore(const fs::path& dataFolder, const fs::path& fetchFolder,
                              JobKind jobKind, const AdultTest& adults) {
    ArchivedContext context;
    context.jobKind = jobKind;
    const std::vector<std::string> archived =
        ArchivedFolderNamesBefore(dataFolder, fetchFolder, [jobKind](std::string_view name) {
            const fs::path folder = PathFromText(std::string(name));
            return ArchivedJobKind(folder, true) || ArchivedJobKind(folder, false) == jobKind;
        });
    std::string lastSend;
    std::vector<std::pair<std::string, JobKind>> weighings;
    for (const std::string& name : archived) {
        if (const std::optional<JobKind> kind = ArchivedJobKind(PathFromText(name), true)) {
            if (IsWeighing(*kind))
                weighings.emplace_back(name, *kind);
        } else {
            lastSend = name;
        }
    }
    AddEarlierWeights(dataFolder, weighings, fetchFolder / ResultFileName, adults, context.history);
    if (!lastSend.empty())
        context.sent = SentTags::OfFile(ArchivedFolderOf(dataFolder, lastSend) / AnimalFileName);
    return context;
}

ArchivedContext ContextOf(const fs::path& dataFolder, const fs::path& fetchFolder,
                          const AdultTest& adults) {
    const std::optional<JobKind> jobKind = ArchivedJobKind(fetchFolder, true);
    const fs::path results = fetchFolder / ResultFileName;
    std::error_code error;
    const fs::file_status status = fs::status(results, error);
    if (error && status.type() != fs::file_type::not_found)
        throw std::runtime_error(UnreadableFileMessage(results, error));
    if (!jobKind || !fs::is_regular_file(status))
        throw std::runtime_error("\"" + PathText(fetchFolder) + "\" er ikke en henting i arkivet.");
    return ContextBefore(dataFolder, fetchFolder, *jobKind, adults);
}

// The fetch's read-back, which ContextOf found there: one that cannot be opened is named with
// why, never reported as one that read nothing.
void RequireOpen(const InputFile& results, const fs::path& file) {
    if (!results)
        throw std::runtime_error(UnreadableFileMessage(file, results.openError()));
}

} // namespace

ReadBackReport ReportOfArchivedFetch(const fs::path& dataFolder, const fs::path& fetchFolder,
                                     const AdultTest& adults, int thisYear) {
    const ArchivedContext context = ContextOf(dataFolder, fetchFolder, adults);
    InputFile results(fetchFolder / ResultFileName);
    RequireOpen(results, fetchFolder / ResultFileName);
    return BuildReadBackReport(context.jobKind, results, adults, thisYear, context.sent,
                               context.history);
}

ReadBackReport ReportOfArchivedFetch(const fs::path& dataFolder, const fs::path& fetchFolder,
                                     const Farm& farm) {
    return ReportOfArchivedFetch(dataFolder, fetchFolder, AdultsOfRegister(dataFolder, farm),
                                 farm.thisYear);
}

void WriteArchivedReport(const fs::path& dataFolder, const fs::path& folderBeingMade,
                         JobKind jobKind, const AdultTest& adults, int thisYear,
                         ReadBackReport& counts) {
    const ArchivedContext context = ContextBefore(dataFolder, folderBeingMade, jobKind, adults);
    InputFile results(folderBeingMade / ResultFileName);
    RequireOpen(results, folderBeingMade / ResultFileName);
    WriteReportFile(folderBeingMade / ReportFileName, context.jobKind, results, adults, thisYear,
                    context.sent, context.history, counts);
}

fs::path LastArchivedFetch(const fs::path& dataFolder) {
    // A folder named like a fetch of no job the program knows was not made by it.
    return LastArchivedFolder(dataFolder, FetchedFolderEnding, [](const fs::path& folder) {
        return ArchivedJobKind(folder, true).has_value();
    });
}

fs::path WriteUploadFileAgain(const fs::path& fetchFolder, const fs::path& outFolder) {
    std::error_code error;
    for (fs::directory_iterator entry(fetchFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!PathText(entry->path().filename()).starts_with(UploadFilePrefix))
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

namespace {

// What each cell of a record's row sorts by, in the order of ReportColumns.
std::vector<std::optional<double>> RecordOrder(const ReportRecord& record) {
    const auto number = [](auto value) -> std::optional<double> {
        if (!value)
            return std::nullopt;
        return static_cast<double>(*value);
    };
    std::optional<double> read;
    if (const Extended weight = TextToReal(record.weightRead);
        !record.weightRead.empty() && std::isfinite(static_cast<double>(weight)))
        read = static_cast<double>(weight);
    return {std::nullopt,
            number(StickDay(record.date)),
            number(record.birthYear),
            std::nullopt,
            read,
            record.weightSent,
            std::nullopt,
            record.previous ? std::optional<double>(record.previous->kilograms) : std::nullopt,
            number(record.daysSince),
            record.gramsPerDay,
            std::nullopt};
}

} // namespace

ReportRow RowOfCells(std::vector<std::string> cells) {
    ReportRow row;
    for (const std::string& cell : cells) {
        std::optional<double> order;
        if (const auto date = IsoTextToDate(cell)) {
            order = DateTimeToValue(*date);
        } else if (const auto shown = ShownTextToDate(cell)) {
            order = DateTimeToValue(*shown);
        } else if (cell.find('/') != std::string::npos) {
            if (const auto day = StickDay(cell))
                order = static_cast<double>(*day);
        } else if (!cell.empty() && cell.find_first_not_of("-0123456789,") == std::string::npos &&
                   cell.find('-', 1) == std::string::npos) { // a minus leads a number
            if (const Extended value = TextToReal(cell); std::isfinite(static_cast<double>(value)))
                order = static_cast<double>(value);
        }
        row.order.push_back(order);
    }
    row.cells = std::move(cells);
    return row;
}

std::vector<ReportRow> ReportRows(const ReadBackReport& report) {
    std::set<std::string, std::less<>> twice;
    for (const std::string_view tag : report.readTwice)
        twice.emplace(tag);
    std::vector<ReportRow> rows;
    rows.reserve(report.records.size() + report.notReadBack.size());
    std::string scratch;
    for (const ReportRecord& record : report.records) {
        ReportRow row;
        RecordCells(record, scratch, [&row](std::string_view text, CellText kind) {
            row.cells.push_back(kind == CellText::Stick ? Win1252ToUtf8(text) : std::string(text));
        });
        row.order = RecordOrder(record);
        row.corrected = record.corrected;
        row.skipped = !record.skipped.empty();
        row.doubtful = !record.doubt.empty();
        row.readTwice = twice.count(record.tag) > 0;
        row.unknown = !record.birthYear;
        rows.push_back(std::move(row));
    }
    for (const std::string_view tag : report.notReadBack) {
        ReportRow row;
        row.cells.assign(ReportColumns().size(), "");
        row.order.assign(ReportColumns().size(), std::nullopt);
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
    CsvText() = default;
    // Hands the text to write in large pieces as it grows, the lists' too.
    explicit CsvText(const std::function<void(std::string_view)>& write) : m_write(&write) {}

    std::string_view written() const { return m_text; }
    void clear() { m_text.clear(); }
    std::string take() { return std::move(m_text); }

    void header() {
        bool first = true;
        for (const std::string& column : ReportColumns()) {
            if (!first)
                put(";");
            ours(column);
            first = false;
        }
        put("\r\n");
    }
    template <typename Record> void row(const Record& record) {
        bool first = true;
        RecordCells(record, m_scratch, [&](std::string_view cell, CellText kind) {
            if (!first)
                put(';');
            first = false;
            if (kind == CellText::Ours)
                ours(cell);
            else
                put(cell);
        });
        put('\r');
        put('\n');
    }
    // Written when large, with a writer.
    void flushLarge() {
        if (m_write && m_text.size() > (1 << 16)) {
            (*m_write)(m_text);
            m_text.clear();
        }
    }
    void lists(const ReadBackReport& report) {
        const auto list = [this](const char* heading, const TagList& tags) {
            for (const std::string_view tag : tags) {
                ours(heading);
                put(";");
                put(tag);
                put("\r\n");
                flushLarge();
            }
        };
        put("\r\n");
        list(NotReadBackHeading, report.notReadBack);
        list(ReadTwiceHeading, report.readTwice);
        list(UnknownTagHeading, report.unknown);
        for (const NeighbourHerd& herd : report.neighbours)
            for (const std::string_view tag : herd.tags) {
                put(NeighboursHeading);
                put(";");
                put(herd.herd);
                put(";");
                put(tag);
                put("\r\n");
                flushLarge();
            }
    }

  private:
    void put(std::string_view piece) { m_text += piece; }
    void put(char c) { m_text += c; }
    void ours(std::string_view utf8) {
        if (IsAscii(utf8))
            put(utf8);
        else
            put(Utf8ToWin1252(utf8));
    }

    std::string m_text;
    std::string m_scratch;
    const std::function<void(std::string_view)>* m_write = nullptr;
};

} // namespace

std::string ReportCsv(const ReadBackReport& report) {
    CsvText csv;
    csv.header();
    for (const ReportRecord& record : report.records)
        csv.row(record);
    csv.lists(report);
    return csv.take();
}

void WriteReportCsv(JobKind jobKind, std::istream& results, const AdultTest& adults, int thisYear,
                    const SentTags& sentTags, const WeightHistory& history, ReadBackReport& counts,
                    const std::function<void(std::string_view)>& write) {
    CsvText csv(write);
    csv.header();
    ForEachReportRecord(jobKind, results, adults, thisYear, sentTags, history, counts,
                        [&](const ReportRecordView& record) {
                            csv.row(record);
                            csv.flushLarge();
                        });
    csv.lists(counts);
    write(csv.written());
}

void WriteReportFile(const fs::path& file, JobKind jobKind, std::istream& results,
                     const AdultTest& adults, int thisYear, const SentTags& sentTags,
                     const WeightHistory& history, ReadBackReport& counts) {
    SaveFileWriter writer(file);
    WriteReportCsv(jobKind, results, adults, thisYear, sentTags, history, counts,
                   [&writer](std::string_view piece) { writer.write(piece); });
    writer.commit();
}

std::string ReportSummary(const ReadBackReport& report) {
    return "Lest: " + std::to_string(report.read) + ", sendt: " + std::to_string(report.taken) +
           ", rettet: " + std::to_string(report.corrected) +
           ", hoppet over: " + std::to_string(report.skipped) +
           ", ikke lest tilbake: " + std::to_string(report.notReadBack.size()) +
           ", lest flere ganger: " + std::to_string(report.readTwice.size()) +
           ", ukjente: " + std::to_string(report.unknown.size()) + ".";
}

void WriteReportTextOfArchivedFetch(std::ostream& out, const fs::path& dataFolder,
                                    const fs::path& fetchFolder, const Farm& farm) {
    const int thisYear = farm.thisYear;
    const AdultTest adults = AdultsOfRegister(dataFolder, farm);
    const ArchivedContext context = ContextOf(dataFolder, fetchFolder, adults);
    const auto pass = [&](ReadBackReport& report, ReportLists lists,
                          const std::function<void(const ReportRecordView&)>& onRecord) {
        InputFile results(fetchFolder / ResultFileName);
        RequireOpen(results, fetchFolder / ResultFileName);
        ForEachReportRecord(context.jobKind, results, adults, thisYear, context.sent,
                            context.history, report, onRecord, lists);
    };
    // Two passes, the counts first, so that a large read-back is never held whole.
    ReadBackReport report;
    pass(report, ReportLists::Made, [](const ReportRecordView&) {});
    out << ReportSummary(report) << "\n";
    if (IsWeighing(report.jobKind))
        out << FiguresText("Lam", report.lambs) << FiguresText("Voksne", report.adults);
    ReadBackReport again; // its records alone
    pass(again, ReportLists::Left, [&out](const ReportRecordView& record) {
        if (!record.corrected && record.skipped.empty() && record.doubt.empty())
            return;
        out << Win1252ToUtf8(record.tag) << ": " << OutcomeText(record);
        if (!record.doubt.empty())
            out << " (" << record.doubt << ")";
        out << "\n";
    });
    const auto list = [&out](const char* heading, const TagList& tags) {
        if (tags.empty())
            return;
        out << heading << ':';
        for (const std::string_view tag : tags)
            out << ' ' << Win1252ToUtf8(tag);
        out << "\n";
    };
    list(NotReadBackHeading, report.notReadBack);
    list(ReadTwiceHeading, report.readTwice);
    list(UnknownTagsHeading, report.unknown);
    for (const std::string& line : NeighbourLines(report.neighbours))
        out << NeighboursHeading << ", " << line << "\n";
}

} // namespace flokk
