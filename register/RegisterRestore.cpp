#include "register/RegisterRestore.h"

#include "register/FlockImport.h"
#include "register/Tdyra.h"

#include "common/Archive.h"
#include "common/DataFolderFiles.h"
#include "common/FolderLock.h"
#include "common/PathText.h"
#include "common/SaveFile.h"

#include <stdexcept>

namespace flokk {

namespace fs = std::filesystem;

namespace {

fs::path LastImport(const fs::path& dataFolder) {
    const std::vector<fs::path> imports = ArchivedFolders(dataFolder, ImportArchiveName);
    if (imports.empty())
        throw std::runtime_error("Arkivet har ingen innlesing å gå tilbake fra.");
    return imports.back();
}

} // namespace

RestoreOutcome RestoreRegister(const fs::path& dataFolder, const std::string& archivedFolder,
                               const CalendarDateTime& now) {
    const FolderLock lock(dataFolder);
    RestoreOutcome outcome;
    outcome.from = archivedFolder.empty() ? LastImport(dataFolder)
                                          : ArchivedFolderNamed(dataFolder, archivedFolder);
    const fs::path archived = outcome.from / RegisterFileName;
    Tdyra list;
    if (!list.Hent(archived))
        throw std::runtime_error("Arkivmappa \"" + PathText(outcome.from) +
                                 "\" har ikke noe register (det fantes ikke noe register før "
                                 "innlesingen). Ingenting er endret.");
    outcome.animals = list.Antall();
    const fs::path registerFile = dataFolder / RegisterFileName;
    ArchiveFiles(dataFolder, now, "Gjenoppretting", {registerFile});
    CopyFileWhole(archived, registerFile);
    return outcome;
}

std::string RestoreQuestion(const fs::path& dataFolder) {
    return "Vil du sette tilbake registeret slik det var før innlesingen i \"" +
           PathText(LastImport(dataFolder).filename()) +
           "\"? Registeret du har nå blir lagt i arkivet.";
}

std::string RestoredMessage(const RestoreOutcome& outcome) {
    return "Registeret fra \"" + PathText(outcome.from.filename()) + "\" er satt tilbake, med " +
           std::to_string(outcome.animals) + " dyr.";
}

} // namespace flokk
