#include "results/FinishFetch.h"

#include "results/AdultTest.h"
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

    // The register goes straight into the adult test: a large flock is never held whole.
    const auto registerFile = request.dataFolder / "Sauer.Data";
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::is_regular_file(registerFile, error)
                                     ? std::filesystem::file_size(registerFile, error)
                                     : 0;
    AdultTest adults(error ? 0 : static_cast<std::size_t>(bytes / TsauRecordSize), request.dyhold,
                     request.prodNr8, request.thisYear);
    std::size_t animals = 0;
    if (!ForEachRegisterAnimal(registerFile,
                               [&](const TsauO& sheep) {
                                   adults.addAnimal(sheep);
                                   ++animals;
                               }) &&
        request.jobKind < 3)
        report.messages.push_back(NoRegisterForWeightsMessage);
    report.animals = static_cast<int>(animals);

    const FetchRequest fetch{request.jobKind, nullptr,          request.dyhold,
                             request.prodNr8, request.thisYear, &adults};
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
