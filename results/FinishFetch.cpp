#include "results/FinishFetch.h"

#include "results/WebFile.h"

#include "common/FolderLock.h"

#include <fstream>

namespace flokk {

FetchReport FinishFetch(const FinishFetchRequest& request) {
    FetchReport report;
    const FolderLock lock(request.dataFolder);
    const auto resultFile = request.dataFolder / "Resultat.Txt";
    // Only a plain file written by this fetch is opened; a pipe in its place would hang here.
    if (!IsNewResultFile(resultFile, request.before)) {
        report.messages.push_back(NothingToSendMessage);
        return report;
    }
    std::ifstream results(resultFile, std::ios::binary);
    if (!results) {
        report.messages.push_back(NothingToSendMessage);
        return report;
    }
    report.resultFetched = true;
    report.uploadFile = UploadFilePath(request.uploadFolder, request.prodNr);

    Tdyra register_;
    if (!register_.Hent(request.dataFolder / "Sauer.Data") && request.jobKind < 3)
        report.messages.push_back(NoRegisterForWeightsMessage);
    report.animals = static_cast<int>(register_.Antall());

    const FetchRequest fetch{request.jobKind, &register_, request.dyhold, request.prodNr8,
                             request.thisYear};
    report.uploaded = WriteUploadFile(results, fetch, report.uploadFile);
    if (report.uploaded == 0) {
        report.messages.push_back(NothingToSendMessage);
        return report;
    }
    report.messages.push_back(UploadMessage(report.uploaded, request.prodNr));
    report.openPortal = true;
    return report;
}

} // namespace flokk
