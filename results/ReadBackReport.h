#pragma once

#include "common/TagList.h"
#include "results/SentTags.h"
#include "results/WeightHistory.h"

#include "farm/Farm.h"
#include "farm/JobKind.h"

#include "common/Translate.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

class TagBirthYears;

// What one record of a read-back came to. Text: std::string for a record kept, std::string_view
// for one handed on while the file is read, whose texts live only for that call.
template <typename Text> struct BasicReportRecord {
    Text tag;                         // Windows-1252 as read
    Text date;                        // as read
    std::optional<int> birthYear;     // none: not in the register
    bool lamb = false;                // born this year
    Text weightRead;                  // weighings: the field as read
    std::optional<double> weightSent; // weighings, taken: the weight in the upload file
    bool corrected = false;           // the decimal point was moved
    Text skipped;                     // why it was left out (UTF-8); empty when taken
    std::optional<EarlierWeight> previous;
    std::optional<std::int64_t> daysSince; // since the previous weighing, when the date reads
    std::optional<double> gramsPerDay;
    Text doubt; // a weight that does not fit its history (UTF-8)

    BasicReportRecord() = default;
    template <typename Other>
    explicit BasicReportRecord(const BasicReportRecord<Other>& other)
        : tag(other.tag), date(other.date), birthYear(other.birthYear), lamb(other.lamb),
          weightRead(other.weightRead), weightSent(other.weightSent), corrected(other.corrected),
          skipped(other.skipped), previous(other.previous), daysSince(other.daysSince),
          gramsPerDay(other.gramsPerDay), doubt(other.doubt) {}
};
using ReportRecord = BasicReportRecord<std::string>;
using ReportRecordView = BasicReportRecord<std::string_view>;

struct WeightFigures {
    std::size_t count = 0;
    double mean = 0, lightest = 0, heaviest = 0;
};

// Another farm's sheep read with ours: the tags the register does not hold that carry a herd
// number other than ours (twelve digits, the herd's seven first), in the order read.
struct NeighbourHerd {
    std::string herd;
    TagList tags;
};
// By herd number; the farm's own herd's and producer prefix's tags are not neighbours'.
std::vector<NeighbourHerd> NeighbourHerds(const TagList& unknownTags, const Farm& farm);
// One line per herd for the farmer (UTF-8): "dyrehold 7654321 (2 dyr): tag tag".
std::vector<std::string> NeighbourLines(const std::vector<NeighbourHerd>& herds);

// The read-back report of one fetch.
struct ReadBackReport {
    JobKind jobKind = JobKind::SpringWeighing;
    std::vector<ReportRecord> records;
    std::size_t read = 0, taken = 0, corrected = 0, skipped = 0;
    TagList notReadBack;                   // tags sent to the stick that did not come back
    TagList readTwice;                     // tags read more than once
    TagList unknown;                       // tags the register does not hold
    std::vector<NeighbourHerd> neighbours; // of those, other herds' by herd
    WeightFigures lambs, adults;           // weighings: the weights taken
};

// Whether a pass makes the report's lists of tags, or only its counts and figures and the records.
enum class ReportLists { Made, Left };

// The report's one pass over Resultat.Txt, by the upload's own checks: each record to onRecord as
// it is read (a large file is never held whole), the counts, lists and figures into the report,
// whose records stay as they were.
void ForEachReportRecord(JobKind jobKind, std::istream& results, const TagBirthYears& adults,
                         int thisYear, const SentTags& sentTags, const WeightHistory& history,
                         ReadBackReport& report,
                         const std::function<void(const ReportRecordView&)>& onRecord,
                         ReportLists lists = ReportLists::Made);

// Builds the report from Resultat.Txt by the upload's own checks. sentTags: the animals of the
// last send of this job kind (Dyr.txt), empty when none is known.
ReadBackReport BuildReadBackReport(JobKind jobKind, std::istream& results,
                                   const TagBirthYears& adults, int thisYear,
                                   const SentTags& sentTags, const WeightHistory& history);

// The report of an archived fetch (its Resultat.Txt), against the register given, the last send
// of its job kind archived before it and the weighings archived before it; the job kind is read
// from the folder's name. Throws std::runtime_error (Norwegian) for a folder that is no fetch.
ReadBackReport ReportOfArchivedFetch(const std::filesystem::path& dataFolder,
                                     const std::filesystem::path& fetchFolder,
                                     const TagBirthYears& adults, int thisYear);

// The report's words as Rapport.csv keeps them (UTF-8), in Bokmål whatever the farm's written
// form: the file is data. Where the farmer reads one, ReportWord gives it.
constexpr const char* SentAsReadText = FLOKK_TEXT("ReadBackReport", "sendt som lest");
// Before the reason a record was left out of the upload file.
constexpr const char* SkippedPrefix = FLOKK_TEXT("ReadBackReport", "hoppet over: ");
constexpr const char* NotReadBackHeading = FLOKK_TEXT("ReadBackReport", "Ikke lest tilbake");
constexpr const char* ReadTwiceHeading = FLOKK_TEXT("ReadBackReport", "Lest flere ganger");
// A row of Rapport.csv's lists.
constexpr const char* UnknownTagHeading = FLOKK_TEXT("ReadBackReport", "Ukjent øremerke");
// The heading of their list.
constexpr const char* UnknownTagsHeading = FLOKK_TEXT("ReadBackReport", "Ukjente øremerker");
constexpr const char* NeighboursHeading = FLOKK_TEXT("ReadBackReport", "Nabodyr");

// One of the words above as the farmer reads it.
std::string ReportWord(const char* word);

std::string NoArchivedFetchMessage();

// The name of the report in an archived fetch's folder.
constexpr const char* ReportFileName = "Rapport.csv";

// Writes the spreadsheet's table of a fetch of jobKind into its archive folder still being made
// (see ArchiveFiles), beside its files and against everything archived before it, in one pass
// without holding the records, whole or not at all; the counts, lists and figures go to counts.
void WriteArchivedReport(const std::filesystem::path& dataFolder,
                         const std::filesystem::path& folderBeingMade, JobKind jobKind,
                         const TagBirthYears& adults, int thisYear, ReadBackReport& counts);

// The same against the data folder's register, for the window and the command line.
ReadBackReport ReportOfArchivedFetch(const std::filesystem::path& dataFolder,
                                     const std::filesystem::path& fetchFolder, const Farm& farm);

// The newest archived fetch of a known job; empty when there is none.
std::filesystem::path LastArchivedFetch(const std::filesystem::path& dataFolder);

// Writes the upload file of an archived fetch again into the folder, under its own name, whole or
// not at all. Gives the file written. Throws std::runtime_error (Norwegian), FileWriteError.
std::filesystem::path WriteUploadFileAgain(const std::filesystem::path& fetchFolder,
                                           const std::filesystem::path& outFolder);

// The report's table, one row per record read and one per animal not read back (UTF-8), with
// what the row shows, for the window's filter.
struct ReportRow {
    std::vector<std::string> cells;
    // Per cell, what it sorts by: the number, the date as a day or the year; none for a text.
    std::vector<std::optional<double>> order;
    bool corrected = false, skipped = false, doubtful = false, readTwice = false, unknown = false,
         notReadBack = false;
};
// The table's headings as the farmer reads them; Rapport.csv keeps its own.
std::vector<std::string> ReportColumns();
std::vector<ReportRow> ReportRows(const ReadBackReport& report);
// A row of another table of the archive's: each cell that is a number ("45,5", "-63") sorts by
// its value, one that is a date ("20/05/2026", "2026-05-20", "20.05.2026") by its day.
ReportRow RowOfCells(std::vector<std::string> cells);

// What the user is told when the upload file has been written again (UTF-8).
std::string UploadWrittenAgainMessage(const std::filesystem::path& file);

// The report as a table for a spreadsheet (semicolons, Windows-1252, CR LF), made as the records
// come: its heading first, a line a record, then the lists of tags.
class ReportCsvWriter {
  public:
    // Hands the text to write in large pieces as it grows; without one it is kept for finish.
    explicit ReportCsvWriter(std::function<void(std::string_view)> write = nullptr);
    ReportCsvWriter(const ReportCsvWriter&) = delete;
    ReportCsvWriter& operator=(const ReportCsvWriter&) = delete;
    ~ReportCsvWriter();

    void row(const ReportRecordView& record);
    void lists(const ReadBackReport& report);
    // The rest of the text: handed to write, or given whole when there is none.
    std::string finish();

  private:
    class Text;
    std::unique_ptr<Text> m_text;
};
// The table from a result file in one pass, handed to write in large pieces (counts as for
// ForEachReportRecord).
void WriteReportCsv(JobKind jobKind, std::istream& results, const TagBirthYears& adults,
                    int thisYear, const SentTags& sentTags, const WeightHistory& history,
                    ReadBackReport& counts, const std::function<void(std::string_view)>& write);

// The same table written whole to a file, or not at all. Throws FileWriteError.
void WriteReportFile(const std::filesystem::path& file, JobKind jobKind, std::istream& results,
                     const TagBirthYears& adults, int thisYear, const SentTags& sentTags,
                     const WeightHistory& history, ReadBackReport& counts);

// The report of an archived fetch as text for a terminal (UTF-8), against the data folder's
// register, written as it is read; and a report's one-line summary.
void WriteReportTextOfArchivedFetch(std::ostream& out, const std::filesystem::path& dataFolder,
                                    const std::filesystem::path& fetchFolder, const Farm& farm);
std::string ReportSummary(const ReadBackReport& report);

} // namespace flokk
