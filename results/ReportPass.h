#pragma once

#include "results/ReadBackReport.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

class AdultTest;

// A record as the report's ordered pass leaves it: what the upload's checks and the tag's earlier
// readings give. Its texts are views into the line it was read from (tag, date, weightRead) or
// the program's own texts, which live as long as the program (skipped).
struct ReadRecord {
    std::string_view tag, date, weightRead;
    std::string_view skipped;
    std::optional<int> birthYear;
    bool lamb = false;
    std::optional<double> weightSent;
    bool corrected = false;
    std::int32_t previousDay = 0; // a weighing taken: its tag's earlier one; 0 for none
    double previousKilograms = 0;
};

// The day of a date as the stick writes it ("20/05/2026"), in days since 30.12.1899; none for a
// text that is no date.
std::optional<std::int64_t> StickDay(std::string_view text);

// The part of the report that depends on the order of the records, in one pass over Resultat.Txt:
// each record with its line to onRead as it is read, the counts, lists and figures into report.
void ForEachReadRecord(int jobKind, std::istream& results, const AdultTest& adults, int thisYear,
                       const std::vector<std::string>& sentTags, const WeightHistory& history,
                       ReadBackReport& report,
                       const std::function<void(std::string_view line, const ReadRecord&)>& onRead);

// The rest, record by record in any order: the days and the gain since the earlier weighing and
// a weight that does not fit it. The view given holds texts of the record read and of this
// completer, until its next call.
class RecordCompleter {
  public:
    ReportRecordView operator()(const ReadRecord& read);

  private:
    // The day of a date as the stick writes it; nearly all records carry the same one.
    std::optional<std::int64_t> day(std::string_view date);

    bool m_dayKnown = false;
    std::string m_dayText;
    std::optional<std::int64_t> m_day;
    std::string m_doubt;
};

} // namespace flokk
