#pragma once

#include "results/FetchResults.h"

#include "common/LocalTime.h"

#include <filesystem>
#include <string>
#include <vector>

namespace flokk {

// The end of a fetch without an error from the utility: from Resultat.Txt to the upload file.
struct FinishFetchRequest {
    JobKind jobKind = JobKind::SpringWeighing;
    std::filesystem::path dataFolder;
    ResultFileStamp before; // Resultat.Txt as it stood when the fetch started
    Farm farm;
    std::string uploadFolder;          // UTF-8: the desktop
    bool uploadFolderIsDesktop = true; // else the messages name the folder
    CalendarDateTime now = LocalNow(); // names the archive's folder
};

struct FetchReport {
    bool resultFetched = false;
    int animals = 0;                   // in the register (AntDyr)
    std::size_t uploaded = 0;          // lines of the upload file
    std::filesystem::path uploadFile;  // written when uploaded > 0
    std::vector<std::string> messages; // for the user, in order (UTF-8, a CR is a line break)
    bool openPortal = false;
    std::filesystem::path archiveFolder; // this fetch's files, the report among them
    std::string summary;                 // the report's counts in one line (UTF-8)
};

// Throws ProducerNumberNameError (nothing written), FolderBusyError (another program works in the
// data folder; nothing read) and FileWriteError (the old upload file stays).
FetchReport FinishFetch(const FinishFetchRequest& request);

} // namespace flokk
