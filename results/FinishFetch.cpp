#include "results/FinishFetch.h"

#include "results/ReadBackReport.h"
#include "results/TagBirthYears.h"
#include "results/UploadFile.h"

#include "farm/JobKind.h"

#include "common/Archive.h"
#include "common/DataFolderFiles.h"
#include "common/FileProblem.h"
#include "common/FolderLock.h"
#include "common/InputFile.h"
#include "common/SaveFile.h"

namespace flokk {

namespace {

namespace fs = std::filesystem;

// The report of the fetch, and its files kept in the archive with the report beside them. What
// goes wrong here never stops the fetch: the user is told after the fetch's own messages.
void KeepInArchive(const FinishFetchRequest& request, const TagBirthYears& adults,
                   FetchReport& report) {
    std::vector<fs::path> files = {request.dataFolder / ResultFileName};
    if (report.uploaded > 0)
        files.push_back(report.uploadFile);
    try {
        // The report is written before the folder has its name: a kill or a full disk leaves
        // no named folder without it.
        ReadBackReport counts;
        report.archiveFolder =
            ArchiveFiles(request.dataFolder, request.now, JobArchiveName(request.jobKind, true),
                         files, [&](const fs::path& folder) {
                             WriteArchivedReport(request.dataFolder, folder, request.jobKind,
                                                 adults, request.farm.thisYear, counts);
                         });
        report.summary = ReportSummary(counts);
    } catch (const std::exception& error) {
        report.messages.push_back(ArchiveProblemMessage(ErrorMessage(error)));
    }
}

} // namespace

FetchReport FinishFetch(const FinishFetchRequest& request) {
    FetchReport report;
    const FolderLock lock(request.dataFolder);
    const auto resultFile = request.dataFolder / ResultFileName;
    // Only a plain file written by this fetch is opened; a pipe in its place would hang here.
    if (!IsNewResultFile(resultFile, request.before)) {
        report.messages.push_back(NothingToSendMessage());
        return report;
    }
    InputFile results(resultFile);
    if (!results) {
        report.messages.push_back(NothingToSendMessage());
        return report;
    }
    report.resultFetched = true;
    report.uploadFile = UploadFilePath(request.uploadFolder, request.farm.prodNr);
    // What a fetch killed while it wrote left, even when this one writes nothing.
    RemoveLeftoversOf(report.uploadFile);

    bool found = false;
    std::size_t animals = 0;
    const TagBirthYears adults =
        RegisterTagBirthYears(request.dataFolder / RegisterFileName, request.farm, found, animals);
    if (!found && IsWeighing(request.jobKind))
        report.messages.push_back(NoRegisterForWeightsMessage());
    report.animals = static_cast<int>(animals);

    const FetchRequest fetch{request.jobKind, nullptr, request.farm, &adults};
    report.uploaded = WriteUploadFile(results, fetch, report.uploadFile);
    if (report.uploaded == 0) {
        report.messages.push_back(NothingToSendMessage());
    } else {
        report.messages.push_back(
            UploadMessage(report.uploaded, request.farm.prodNr,
                          request.uploadFolderIsDesktop ? std::string() : request.uploadFolder));
        report.openPortal = true;
    }
    KeepInArchive(request, adults, report);
    return report;
}

} // namespace flokk
