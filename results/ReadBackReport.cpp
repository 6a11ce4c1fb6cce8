/*
 * Builds the report of a read-back and shows it as table rows, as a CSV file or as text. For an
 * archived fetch, ContextOf or ContextBefore first gathers what the records are judged against:
 * the tags last sent and the earlier weights. ForEachReportRecord then walks the results, hands
 * over one record at a time and fills in the counts and lists of a ReadBackReport. RecordCells
 * lays out a record's columns for both the rows and the CSV, so the two cannot drift apart. Lists
 * and summaries come after the records, since the counts are complete only then.
 */
#include "results/ReadBackReport.h"

#include "results/ReportNumbers.h"
#include "results/ResultRecord.h"
#include "results/TagBirthYears.h"
#include "results/TagTable.h"
#include "results/UploadFile.h"
#include "results/WeighingNorms.h"

#include "farm/JobKind.h"

#include "common/Archive.h"
#include "common/DataFolderFiles.h"
#include "common/DateText.h"
#include "common/FileProblem.h"
#include "common/InputFile.h"
#include "common/IntText.h"
#include "common/PathText.h"
#include "common/RealText.h"
#include "common/SaveFile.h"
#include "common/TableCell.h"
#include "common/TextCodec.h"
#include "common/TextFile.h"
#include "common/Translate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <set>
#include <stdexcept>

namespace flokk {

namespace {

// The words of a record's cells beside those of ReadBackReport.h.
constexpr const char* UnknownYear = FLOKK_TEXT("ReadBackReport", "ukjent");
constexpr const char* LambWord = FLOKK_TEXT("ReadBackReport", "lam");
constexpr const char* AdultWord = FLOKK_TEXT("ReadBackReport", "voksen");
constexpr const char* CorrectedFrom = FLOKK_TEXT("ReadBackReport", "rettet fra %1 til %2");
constexpr const char* NotReadBackOutcome = FLOKK_TEXT("ReadBackReport", "ikke lest tilbake");

// What a cell holds: the stick's own bytes (Windows-1252), our text in plain ASCII (the numbers
// and most words), or our text that may not be (UTF-8). Nothing is joined across the kinds.
enum class CellText { Stick, Ascii, Ours };

// The reasons records were left out, as the farmer reads them: a read-back gives only a few,
// each looked up once.
class ShownReasons {
  public:
    // The reference given stays good when more reasons are added, because a deque does not move
    // its elements when it grows at the end. A vector here would leave earlier references
    // dangling.
    const std::string& of(std::string_view reason) {
        for (const auto& [bokmal, shown] : m_known)
            if (bokmal == reason)
                return shown;
        return m_known.emplace_back(std::string(reason), ShownSkipReason(reason)).second;
    }

  private:
    std::deque<std::pair<std::string, std::string>> m_known;
};

// The words of a record's cells: Rapport.csv keeps them in Bokmål (it is data), the window and
// the terminal show them as the farmer reads them, looked up once for the whole report.
struct ReportWords {
    // Words sets this together with kind and doubts; the three must agree, or a cell would be
    // converted as the wrong kind of text.
    bool shown = false;
    CellText kind = CellText::Ascii; // of the words: in Bokmål they are plain ASCII
    std::string unknown, lamb, adult, sentAsRead, skippedPrefix, correctedFrom, notReadBack;
    DoubtWords doubts;
    ShownReasons reasons;

    // The view points either into reasons or at the text passed in, so it lasts no longer than
    // that one. It is not const because the first use of a reason stores its shown form.
    std::string_view reason(std::string_view skipped) {
        return shown ? std::string_view(reasons.of(skipped)) : skipped;
    }
};

// With shown false nothing is looked up, and the words stay the Bokmål constants themselves.
ReportWords Words(bool shown) {
    const auto word = [shown](const char* bokmal) {
        return shown ? Tr("ReadBackReport", bokmal) : std::string(bokmal);
    };
    ReportWords words;
    words.shown = shown;
    words.kind = shown ? CellText::Ours : CellText::Ascii;
    words.unknown = word(UnknownYear);
    words.lamb = word(LambWord);
    words.adult = word(AdultWord);
    words.sentAsRead = word(SentAsReadText);
    words.skippedPrefix = word(SkippedPrefix);
    words.correctedFrom = word(CorrectedFrom);
    words.notReadBack = word(NotReadBackOutcome);
    words.doubts = shown ? DoubtWords::Shown() : DoubtWords::Bokmal();
    return words;
}

// What happened to the record (UTF-8): the weight as read is the stick's text, converted.
template <typename Record>
void AppendOutcome(std::string& text, const Record& record, ReportWords& words) {
    // A skipped record is told as skipped even if its weight was also corrected. A corrected one
    // that was not skipped must have a weightSent, which is read here without a test. A weight
    // read as 455 and sent as 45.5 fills %1 with the text 455 as the stick wrote it, and %2 with
    // the number at one decimal.
    if (!record.skipped.empty()) {
        text += words.skippedPrefix;
        text += words.reason(record.skipped);
    } else if (!record.corrected) {
        text += words.sentAsRead;
    } else {
        text += Fill(words.correctedFrom, Win1252ToUtf8(record.weightRead),
                     NumberText(*record.weightSent, 1));
    }
}

template <typename Record> std::string OutcomeText(const Record& record, ReportWords& words) {
    std::string text;
    AppendOutcome(text, record, words);
    return text;
}

// The record's doubt in the words given.
template <typename Record> std::string DoubtText(const Record& record, const ReportWords& words) {
    return words.shown ? ShownDoubt(record.doubt, words.doubts) : std::string(record.doubt);
}

// The cells of a record's row in order, to the sink with their kind. An outcome that is more
// than a word is made in scratch.
template <typename Record, typename Sink>
void RecordCells(const Record& record, ReportWords& words, std::string& scratch, Sink&& cell) {
    // One buffer serves all the number cells of the row, and scratch is reused from row to row.
    // The sink must therefore copy or write out a cell before it returns.
    char number[NumberBytes];
    const auto numberCell = [&](char* end) {
        cell(std::string_view(number, static_cast<std::size_t>(end - number)), CellText::Ascii);
    };
    // A missing value passes the start of the buffer as its end, which makes an empty cell. The
    // cell is still given, so the columns after it keep their places.
    const auto optionalNumber = [&](std::optional<double> value, int decimals) {
        numberCell(value ? WriteNumber(number, *value, decimals) : number);
    };
    cell(std::string_view(record.tag), CellText::Stick);
    cell(std::string_view(record.date), CellText::Stick);
    if (record.birthYear)
        numberCell(WriteInteger(number, *record.birthYear));
    else
        cell(std::string_view(words.unknown), words.kind);
    // Without a birth year the column before says unknown, and this one stays empty rather than
    // guess between lamb and adult.
    cell(record.birthYear ? std::string_view(record.lamb ? words.lamb : words.adult)
                          : std::string_view(),
         words.kind);
    cell(std::string_view(record.weightRead), CellText::Stick);
    optionalNumber(record.weightSent, 1);
    // The plain outcome is passed on as it is, without building a text in scratch.
    if (record.skipped.empty() && !record.corrected) {
        cell(std::string_view(words.sentAsRead), words.kind);
    } else {
        scratch.clear();
        AppendOutcome(scratch, record, words);
        // The built outcome is UTF-8, and a reason or translated word in it may hold letters
        // outside ASCII, so it cannot go as Ascii.
        cell(std::string_view(scratch), CellText::Ours);
    }
    // The previous weight, the days and the daily gain are tested one by one, so one of them may
    // be empty while another is filled.
    optionalNumber(
        record.previous ? std::optional<double>(record.previous->kilograms) : std::nullopt, 1);
    numberCell(record.daysSince ? WriteInteger(number, *record.daysSince) : number);
    optionalNumber(record.gramsPerDay, 0);
    if (words.shown && !record.doubt.empty())
        cell(std::string_view(DoubtText(record, words)), CellText::Ours);
    else
        cell(std::string_view(record.doubt), CellText::Ours);
}

// The cast matters where char is signed: a byte such as 0xE5 would otherwise be negative and pass
// as ASCII.
bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// A group with no weights gets its own sentence, so that no mean or extremes are printed for it.
std::string FiguresText(const std::string& who, const WeightFigures& figures) {
    if (figures.count == 0)
        return Fill(Tr("ReadBackReport", "%1: ingen"), who) + "\n";
    return Fill(Tr("ReadBackReport", "%1: %2, snitt %3 kg, lettest %4 kg, tyngst %5 kg"), who,
                figures.count, NumberText(figures.mean, 1), NumberText(figures.lightest, 1),
                NumberText(figures.heaviest, 1)) +
           "\n";
}

} // namespace

// Each record view is turned into a ReportRecord and kept, so memory grows with the read-back.
// WriteReportCsv and WriteReportTextOfArchivedFetch go through the same records without keeping
// them.
ReadBackReport BuildReadBackReport(JobKind jobKind, std::istream& results,
                                   const TagBirthYears& adults, int thisYear,
                                   const SentTags& sentTags, const WeightHistory& history) {
    ReadBackReport report;
    ForEachReportRecord(
        jobKind, results, adults, thisYear, sentTags, history, report,
        [&report](const ReportRecordView& record) { report.records.emplace_back(record); });
    return report;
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

// Whether the register was found and how many animals it holds are dropped; a caller that must
// tell the user has to call RegisterTagBirthYears itself.
TagBirthYears AdultsOfRegister(const fs::path& dataFolder, const Farm& farm) {
    bool found = false;
    std::size_t animals = 0;
    return RegisterTagBirthYears(dataFolder / RegisterFileName, farm, found, animals);
}

// The tags that lead the records of a read-back; none when it cannot be read.
TagTable TagsOfResults(const fs::path& file) {
    // The records are not checked here, so the tag of a record refused later is in the table too.
    // That only makes the search for earlier weights look for one tag more.
    TagTable tags;
    ArchivedFile results(file);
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
                       const fs::path& fetchResults, const TagBirthYears& adults,
                       WeightHistory& history) {
    // Each wanted tag has a number in the table; weighed tells by that number which tags have
    // their weight, and left counts those still without one. When left reaches zero, no older file
    // is opened.
    const TagTable wanted = TagsOfResults(fetchResults);
    std::vector<bool> weighed(wanted.size());
    std::size_t left = wanted.size();
    std::vector<std::size_t> foundHere;
    AcceptedRecord accepted;
    for (auto weighing = weighings.rbegin(); weighing != weighings.rend() && left > 0; ++weighing) {
        // A weighing that cannot be opened is passed over, and its tags are looked for in older
        // ones.
        ArchivedFile earlier(ArchivedFolderOf(dataFolder, weighing->first) / ResultFileName);
        if (!earlier)
            continue;
        foundHere.clear();
        ForEachTextLine(earlier, [&](std::string_view line) {
            // A line without a semicolon is looked up whole, since substr with npos takes
            // everything. The cheap lookup comes first, so lines of other animals are not parsed.
            const std::optional<std::size_t> number = wanted.find(line.substr(0, line.find(';')));
            if (!number || weighed[*number] ||
                !ReadResultRecord(weighing->second, line, adults, accepted))
                return;
            // A record whose date gives no day sets nothing and leaves its tag open for an older
            // weighing.
            if (const auto day = StickDay(accepted.date)) {
                history.set(accepted.tag, {*day, static_cast<double>(accepted.weight)});
                foundHere.push_back(*number); // the last in the file counts
            }
        });
        // Tags are marked only after the whole file is read; marking them at once would make the
        // first record of a tag count instead of the last. A tag read twice stands twice in
        // foundHere, and the test lets it lower left by one, not two.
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
                              JobKind jobKind, const TagBirthYears& adults) {
    ArchivedContext context;
    context.jobKind = jobKind;
    const std::vector<std::string> archived =
        ArchivedFolderNamesBefore(dataFolder, fetchFolder, [jobKind](std::string_view name) {
            const fs::path folder = PathFromText(std::string(name));
            // Fetches of any job are let through, because every kind of weighing can give earlier
            // weights. Sends are let through only for this job.
            return ArchivedJobKind(folder, true) || ArchivedJobKind(folder, false) == jobKind;
        });
    std::string lastSend;
    std::vector<std::pair<std::string, JobKind>> weighings;
    for (const std::string& name : archived) {
        if (const std::optional<JobKind> kind = ArchivedJobKind(PathFromText(name), true)) {
            if (IsWeighing(*kind))
                weighings.emplace_back(name, *kind);
        } else {
            // The filter leaves only this job's sends for this branch. Each overwrites the one
            // before, so the last name in the list is the one kept.
            lastSend = name;
        }
    }
    AddEarlierWeights(dataFolder, weighings, fetchFolder / ResultFileName, adults, context.history);
    // Without an earlier send, the sent tags stay as they are when default-made.
    if (!lastSend.empty())
        context.sent = SentTags::OfFile(ArchivedFolderOf(dataFolder, lastSend) / AnimalFileName);
    return context;
}

// For a folder that already has its archive name: the job kind is read from the name, and the
// folder must hold a plain result file.
ArchivedContext ContextOf(const fs::path& dataFolder, const fs::path& fetchFolder,
                          const TagBirthYears& adults) {
    const std::optional<JobKind> jobKind = ArchivedJobKind(fetchFolder, true);
    const fs::path results = fetchFolder / ResultFileName;
    std::error_code error;
    const fs::file_status status = fs::status(results, error);
    // A missing file also sets the error, but it belongs to the message below that this is no
    // fetch. Other errors mean the file could not be looked at, and are reported with their cause.
    if (error && status.type() != fs::file_type::not_found)
        throw std::runtime_error(UnreadableFileMessage(results, error));
    if (!jobKind || !fs::is_regular_file(status))
        throw std::runtime_error(Fill(Tr("ReadBackReport", "\"%1\" er ikke en henting i arkivet."),
                                      PathText(fetchFolder)));
    return ContextBefore(dataFolder, fetchFolder, *jobKind, adults);
}

// The fetch's read-back, which ContextOf found there: one that cannot be opened is named with
// why, never reported as one that read nothing.
void RequireOpen(const InputFile& results, const fs::path& file) {
    // Must be called before the records are read, as a stream that failed to open would look like
    // an empty file.
    if (!results)
        throw std::runtime_error(UnreadableFileMessage(file, results.openError()));
}

} // namespace

// The context is made before the results are opened, so a folder that is no fetch is refused with
// its own message. Throws runtime_error for that, and when the results cannot be opened.
ReadBackReport ReportOfArchivedFetch(const fs::path& dataFolder, const fs::path& fetchFolder,
                                     const TagBirthYears& adults, int thisYear) {
    const ArchivedContext context = ContextOf(dataFolder, fetchFolder, adults);
    ArchivedFile results(fetchFolder / ResultFileName);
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
                         JobKind jobKind, const TagBirthYears& adults, int thisYear,
                         ReadBackReport& counts) {
    // The job kind is passed in rather than read from the folder, since a folder still being made
    // does not have its final name. The results must already have been copied into it.
    const ArchivedContext context = ContextBefore(dataFolder, folderBeingMade, jobKind, adults);
    ArchivedFile results(folderBeingMade / ResultFileName);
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
    // The error_code forms stop the loop instead of throwing, so a folder that cannot be read ends
    // in the same message as one without an upload file. The first matching entry is taken, in
    // whatever order the file system lists them.
    for (fs::directory_iterator entry(fetchFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!PathText(entry->path().filename()).starts_with(UploadFilePrefix))
            continue;
        const fs::path target = outFolder / entry->path().filename();
        CopyArchivedFile(entry->path(), target);
        return target;
    }
    throw std::runtime_error(Fill(Tr("ReadBackReport", "Det er ingen fil til Flokkreg i \"%1\"."),
                                  PathText(fetchFolder)));
}

std::string UploadWrittenAgainMessage(const fs::path& file) {
    return Fill(Tr("ReadBackReport", "Fila til Flokkreg er skrevet på nytt: %1"), PathText(file));
}

// The word must be one of the Bokmål texts under ReadBackReport, as it serves as the key for the
// translation.
std::string ReportWord(const char* word) {
    return Tr("ReadBackReport", word);
}

std::string NoArchivedFetchMessage() {
    return Tr("ReadBackReport", "Det er ingen henting i arkivet ennå.");
}

namespace {

// Rapport.csv's headings; the window's are these as the farmer reads them.
constexpr const char* Columns[] = {
    FLOKK_TEXT("ReadBackReport", "Øremerke"),    FLOKK_TEXT("ReadBackReport", "Dato"),
    FLOKK_TEXT("ReadBackReport", "Født"),        FLOKK_TEXT("ReadBackReport", "Lam/voksen"),
    FLOKK_TEXT("ReadBackReport", "Vekt lest"),   FLOKK_TEXT("ReadBackReport", "Vekt sendt"),
    FLOKK_TEXT("ReadBackReport", "Utfall"),      FLOKK_TEXT("ReadBackReport", "Forrige vekt"),
    FLOKK_TEXT("ReadBackReport", "Dager siden"), FLOKK_TEXT("ReadBackReport", "Tilvekst g/dag"),
    FLOKK_TEXT("ReadBackReport", "Merknad")};

} // namespace

// The same number and order as the cells RecordCells gives; a column added to one must be added to
// the other and to RecordOrder.
std::vector<std::string> ReportColumns() {
    std::vector<std::string> columns;
    for (const char* column : Columns)
        columns.push_back(Tr("ReadBackReport", column));
    return columns;
}

namespace {

// What each cell of a record's row sorts by, in the order of ReportColumns.
std::vector<std::optional<double>> RecordOrder(const ReportRecord& record) {
    // Tests whether there is a value, not whether it is zero: 0 days since the last weighing sorts
    // as the number 0, while a missing count has no order.
    const auto number = [](auto value) -> std::optional<double> {
        if (!value)
            return std::nullopt;
        return static_cast<double>(*value);
    };
    // Sorts by the weight as the stick wrote it, before any correction. An empty field, or one
    // that does not give a finite number, has no order.
    std::optional<double> read;
    if (const Extended weight = TextToReal(record.weightRead);
        !record.weightRead.empty() && std::isfinite(static_cast<double>(weight)))
        read = static_cast<double>(weight);
    // Columns without a number here are the tag, lamb or adult, the outcome and the remark, which
    // have only their text to sort by.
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

// Makes a row from finished texts alone, so what a cell sorts by is worked out from its form.
// Dates are tried before numbers, and what fits no form gets no order.
ReportRow RowOfCells(std::vector<std::string> cells) {
    ReportRow row;
    for (const std::string& cell : cells) {
        std::optional<double> order;
        if (const auto date = IsoTextToDate(cell)) {
            order = DateTimeToValue(*date);
        } else if (const auto shown = ShownTextToDate(cell)) {
            order = DateTimeToValue(*shown);
        } else if (cell.find('/') != std::string::npos) {
            // The day number is on the same scale as DateTimeToValue, so dates in the stick's form
            // and in the other two forms sort together.
            if (const auto day = StickDay(cell))
                order = static_cast<double>(*day);
        } else if (!cell.empty() && cell.find_first_not_of("-0123456789,") == std::string::npos &&
                   cell.find('-', 1) == std::string::npos) { // a minus leads a number
            if (const Extended value = TextToReal(cell); std::isfinite(static_cast<double>(value)))
                order = static_cast<double>(value);
        }
        // Added for every cell, also when empty, so that order and cells keep the same length.
        row.order.push_back(order);
    }
    row.cells = std::move(cells);
    return row;
}

std::vector<ReportRow> ReportRows(const ReadBackReport& report) {
    // Gathered in a set first, so that each record needs one search instead of a walk through the
    // whole list.
    std::set<std::string, std::less<>> twice;
    for (const std::string_view tag : report.readTwice)
        twice.emplace(tag);
    std::vector<ReportRow> rows;
    rows.reserve(report.records.size() + report.notReadBack.size());
    ReportWords words = Words(true);
    std::string scratch;
    for (const ReportRecord& record : report.records) {
        ReportRow row;
        RecordCells(record, words, scratch, [&row](std::string_view text, CellText kind) {
            // The text must be copied here, as the view may point into a buffer that the next cell
            // overwrites.
            row.cells.push_back(kind == CellText::Stick ? Win1252ToUtf8(text) : std::string(text));
        });
        // In the form of every other window; Rapport.csv keeps the stick's.
        if (const std::optional<std::int64_t> day = StickDay(record.date))
            row.cells[1] = ShownDate(ValueToDateTime(static_cast<DateValue>(*day)));
        // Taken from the record and not from the cells, so the changed form of the date does not
        // affect the sorting.
        row.order = RecordOrder(record);
        row.corrected = record.corrected;
        row.skipped = !record.skipped.empty();
        row.doubtful = !record.doubt.empty();
        row.readTwice = twice.count(record.tag) > 0;
        row.unknown = !record.birthYear;
        rows.push_back(std::move(row));
    }
    // Animals that were sent but not read come after all the records. They have no record to lay
    // out, so only the tag and the outcome column, at index 6, are filled.
    for (const std::string_view tag : report.notReadBack) {
        ReportRow row;
        row.cells.assign(std::size(Columns), "");
        row.order.assign(std::size(Columns), std::nullopt);
        row.cells[0] = Win1252ToUtf8(tag);
        row.cells[6] = words.notReadBack;
        row.notReadBack = true;
        rows.push_back(std::move(row));
    }
    return rows;
}

// The spreadsheet's text in Windows-1252: the stick's bytes as they are, our text converted.
class ReportCsvWriter::Text {
  public:
    // An empty function is allowed: the whole text is then held in memory and given back by
    // finish.
    explicit Text(std::function<void(std::string_view)> write) : m_write(std::move(write)) {}

    // The rest: to the writer, or given whole without one.
    std::string finish() {
        if (!m_write)
            return std::move(m_text);
        m_write(m_text);
        m_text.clear();
        return {};
    }

    void header() {
        bool first = true;
        for (const std::string_view column : Columns) {
            if (!first)
                put(";");
            ours(column);
            first = false;
        }
        put("\r\n");
    }
    template <typename Record> void row(const Record& record) {
        bool first = true;
        // Stick and Ascii cells go through data without conversion, since ASCII bytes are the same
        // in UTF-8 and Windows-1252. Only Ours may need converting.
        RecordCells(record, m_words, m_scratch, [&](std::string_view cell, CellText kind) {
            if (!first)
                put(';');
            first = false;
            if (kind == CellText::Ours)
                ours(cell);
            else
                data(cell);
        });
        put('\r');
        put('\n');
    }
    // Written when large, with a writer.
    void flushLarge() {
        // Above 65536 bytes the text is passed on and the buffer emptied, which keeps memory level
        // however many records there are. Called between rows, so a piece never ends inside one.
        if (m_write && m_text.size() > (1 << 16)) {
            m_write(m_text);
            m_text.clear();
        }
    }
    // An empty line parts the lists from the records. Each tag gets a row of its own with the
    // heading repeated; for neighbours the herd stands between the heading and the tag.
    void lists(const ReadBackReport& report) {
        const auto list = [this](const char* heading, const TagList& tags) {
            for (const std::string_view tag : tags) {
                ours(heading);
                put(";");
                data(tag);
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
                data(herd.herd);
                put(";");
                data(tag);
                put("\r\n");
                flushLarge();
            }
    }

  private:
    void put(std::string_view piece) { m_text += piece; }
    void put(char c) { m_text += c; }
    // What the stick wrote, which a spreadsheet must never run.
    void data(std::string_view cell) { AppendSpreadsheetCell(m_text, cell); }
    void ours(std::string_view utf8) {
        // ASCII text is appended directly, which saves a conversion and a temporary string for
        // most words.
        if (IsAscii(utf8))
            put(utf8);
        else
            put(Utf8ToWin1252(utf8));
    }

    std::string m_text;
    std::string m_scratch;
    // Not const, because the reasons are remembered in it as rows are written.
    ReportWords m_words = Words(false);
    std::function<void(std::string_view)> m_write;
};

// The headings are put in at once, so even a report without records has them.
ReportCsvWriter::ReportCsvWriter(std::function<void(std::string_view)> write)
    : m_text(std::make_unique<Text>(std::move(write))) {
    m_text->header();
}

// Defined here because destroying the unique_ptr needs the full definition of Text, which only
// this file has.
ReportCsvWriter::~ReportCsvWriter() = default;

// Rows must all come before lists, and finish must come last: whatever is still in the buffer
// reaches the writer only there.
void ReportCsvWriter::row(const ReportRecordView& record) {
    m_text->row(record);
    m_text->flushLarge();
}

void ReportCsvWriter::lists(const ReadBackReport& report) {
    m_text->lists(report);
}

std::string ReportCsvWriter::finish() {
    return m_text->finish();
}

void WriteReportCsv(JobKind jobKind, std::istream& results, const TagBirthYears& adults,
                    int thisYear, const SentTags& sentTags, const WeightHistory& history,
                    ReadBackReport& counts, const std::function<void(std::string_view)>& write) {
    ReportCsvWriter csv(write);
    ForEachReportRecord(jobKind, results, adults, thisYear, sentTags, history, counts,
                        [&csv](const ReportRecordView& record) { csv.row(record); });
    // The lists can be written only now, since the pass over the records is what fills counts.
    csv.lists(counts);
    // The text that finish returns is dropped, so write must be a function that can be called;
    // with an empty one the report would be lost.
    csv.finish();
}

void WriteReportFile(const fs::path& file, JobKind jobKind, std::istream& results,
                     const TagBirthYears& adults, int thisYear, const SentTags& sentTags,
                     const WeightHistory& history, ReadBackReport& counts) {
    SaveFileWriter writer(file);
    WriteReportCsv(jobKind, results, adults, thisYear, sentTags, history, counts,
                   [&writer](std::string_view piece) { writer.write(piece); });
    // Reached only when the whole report has been written; an exception on the way leaves the file
    // uncommitted.
    writer.commit();
}

std::string ReportSummary(const ReadBackReport& report) {
    return Fill(Tr("ReadBackReport", "Lest: %1, sendt: %2, rettet: %3, hoppet over: %4, ikke lest "
                                     "tilbake: %5, lest flere ganger: %6, ukjente: %7."),
                report.read, report.taken, report.corrected, report.skipped,
                report.notReadBack.size(), report.readTwice.size(), report.unknown.size());
}

void WriteReportTextOfArchivedFetch(std::ostream& out, const fs::path& dataFolder,
                                    const fs::path& fetchFolder, const Farm& farm) {
    const int thisYear = farm.thisYear;
    const TagBirthYears adults = AdultsOfRegister(dataFolder, farm);
    const ArchivedContext context = ContextOf(dataFolder, fetchFolder, adults);
    // Opens the file anew for each pass, because a stream that has been read to its end gives no
    // more records. The context and the birth years are shared, so both passes judge the records
    // alike.
    const auto pass = [&](ReadBackReport& report, ReportLists lists,
                          const std::function<void(const ReportRecordView&)>& onRecord) {
        ArchivedFile results(fetchFolder / ResultFileName);
        RequireOpen(results, fetchFolder / ResultFileName);
        ForEachReportRecord(context.jobKind, results, adults, thisYear, context.sent,
                            context.history, report, onRecord, lists);
    };
    // Two passes, the counts first, so that a large read-back is never held whole.
    ReadBackReport report;
    pass(report, ReportLists::Made, [](const ReportRecordView&) {});
    out << ReportSummary(report) << "\n";
    // The figures are weights, so jobs that are not weighings skip them.
    if (IsWeighing(report.jobKind))
        out << FiguresText(Tr("ReadBackReport", "Lam"), report.lambs)
            << FiguresText(Tr("ReadBackReport", "Voksne"), report.adults);
    // Takes what the second pass counts, so that the summary and the lists below rest on the first
    // pass alone.
    ReadBackReport again; // its records alone
    ReportWords words = Words(true);
    pass(again, ReportLists::Left, [&out, &words](const ReportRecordView& record) {
        // A record sent as read and without a doubt is in the counts already; only those that were
        // corrected, skipped or doubted get a line.
        if (!record.corrected && record.skipped.empty() && record.doubt.empty())
            return;
        out << Win1252ToUtf8(record.tag) << ": " << OutcomeText(record, words);
        if (!record.doubt.empty())
            out << " (" << DoubtText(record, words) << ")";
        out << "\n";
    });
    // A list without tags prints nothing, not even its heading.
    const auto list = [&out](const char* heading, const TagList& tags) {
        if (tags.empty())
            return;
        out << ReportWord(heading) << ':';
        for (const std::string_view tag : tags)
            out << ' ' << Win1252ToUtf8(tag);
        out << "\n";
    };
    // These come from the first pass, which was the one asked to make the lists.
    list(NotReadBackHeading, report.notReadBack);
    list(ReadTwiceHeading, report.readTwice);
    list(UnknownTagsHeading, report.unknown);
    for (const std::string& line : NeighbourLines(report.neighbours))
        out << ReportWord(NeighboursHeading) << ", " << line << "\n";
}

} // namespace flokk
