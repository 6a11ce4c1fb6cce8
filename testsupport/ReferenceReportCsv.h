#pragma once

// The read-back report's spreadsheet table from a report held whole: the program writes it as
// it reads the result file, never holding the records, and the tests compare that with this.

#include "results/ReadBackReport.h"

#include <string>

namespace flokk::testing {

inline std::string ReportCsv(const ReadBackReport& report) {
    ReportCsvWriter csv;
    for (const ReportRecord& record : report.records)
        csv.row(ReportRecordView(record));
    csv.lists(report);
    return csv.finish();
}

} // namespace flokk::testing
