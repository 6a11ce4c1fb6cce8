/*
 * Puts an archived register back as the data folder's current one. RestoreRegister picks the
 * archived folder, checks each record of its register, works out the fetch time behind it,
 * archives the current register and then copies the checked one over it, so the checks come before
 * the first change. RestoreQuestion names the folder that an empty folder name would select, and
 * RestoredMessage tells the result from the RestoreOutcome.
 */
#include "register/RegisterRestore.h"

#include "register/FlockImport.h"
#include "register/Tdyra.h"

#include "common/Archive.h"
#include "common/DataFolderFiles.h"
#include "common/FileProblem.h"
#include "common/FileTime.h"
#include "common/FolderLock.h"
#include "common/InputFile.h"
#include "common/PathText.h"
#include "common/SaveFile.h"
#include "common/Translate.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace flokk {

namespace fs = std::filesystem;

namespace {

// Relies on ArchivedFolders listing the oldest first, since back() is taken as the last import;
// back() on an empty list would be undefined, hence the throw.
fs::path LastImport(const fs::path& dataFolder) {
    const std::vector<fs::path> imports = ArchivedFolders(dataFolder, ImportArchiveName);
    if (imports.empty())
        throw std::runtime_error(
            Tr("RegisterRestore", "Arkivet har ingen innlesing å gå tilbake fra."));
    return imports.back();
}

// The flock file an archived import kept: what is in its folder besides the register and the
// archive's own order file.
std::optional<fs::path> FlockFileKeptIn(const fs::path& importFolder) {
    // With an error code, a folder that cannot be opened ends the loop instead of throwing, and
    // the caller falls back on the register's own time.
    std::error_code error;
    for (fs::directory_iterator entry(importFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = PathText(entry->path().filename());
        // is_regular_file follows links, so without the is_symlink test a link to a file elsewhere
        // would pass as the flock file.
        if (name != RegisterFileName && name != ArchiveOrderFileName && !entry->is_symlink(error) &&
            entry->is_regular_file(error))
            return entry->path();
    }
    return std::nullopt;
}

// The register in an import's folder is the one that import replaced, so the flock file behind it
// was kept by the import before. With imports archived on 1 and 2 May, the folder of 2 May gives
// the time of the flock file kept on 1 May.
DateValue ImportTimeOfRegisterIn(const fs::path& dataFolder, const fs::path& folder) {
    // The imports' names alone are held: an archive of many fetches costs nothing here.
    const std::vector<std::string> imports =
        ArchivedFolderNamesBefore(dataFolder, folder, [](std::string_view name) {
            return IsArchivedAs(PathFromText(std::string(name)), ImportArchiveName);
        });
    if (!imports.empty())
        if (const auto flock = FlockFileKeptIn(ArchivedFolderOf(dataFolder, imports.back())))
            return FileModificationTime(*flock);
    return FileModificationTime(folder / RegisterFileName);
}

[[noreturn]] void RefuseAsNoRegister(const fs::path& file) {
    throw std::runtime_error(
        Fill(Tr("RegisterRestore", "Fila \"%1\" er ikke et register fra programmet (den har ikke "
                                   "hele dyr slik registeret har dem), og blir ikke lagt tilbake. "
                                   "Ingenting er endret."),
             PathText(file)));
}

// The animals of a register file, read without holding them; one that is not whole records of
// the register's shape is refused.
std::size_t RegisterRecordsIn(std::istream& in, const fs::path& file) {
    std::vector<char> buffer(TsauRecordSize * 4096);
    std::size_t records = 0;
    // The last, short read fails but still sets gcount(), so the second test keeps that piece from
    // being lost. An empty file never enters the loop and gives 0.
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
        const auto got = static_cast<std::size_t>(in.gcount());
        // Every piece but the last is whole records, so a part record shows at the end.
        if (got % TsauRecordSize != 0)
            RefuseAsNoRegister(file);
        for (std::size_t at = 0; at < got; at += TsauRecordSize)
            if (!HasRegisterShape(reinterpret_cast<const unsigned char*>(buffer.data() + at)))
                RefuseAsNoRegister(file);
        records += got / TsauRecordSize;
    }
    // A read error ends the loop just as the end of the file does; without this test a partly read
    // register could pass as a shorter one.
    if (in.bad())
        throw std::runtime_error(CouldNotReadMessage(file));
    return records;
}

} // namespace

RestoreOutcome RestoreRegister(const fs::path& dataFolder, const std::string& archivedFolder,
                               const CalendarDateTime& now) {
    // Held until the function returns, so choosing, checking, archiving and copying happen under
    // one hold of the folder.
    const FolderLock lock(dataFolder);
    RestoreOutcome outcome;
    outcome.from = archivedFolder.empty() ? LastImport(dataFolder)
                                          : ArchivedFolderNamed(dataFolder, archivedFolder);
    const fs::path archived = outcome.from / RegisterFileName;
    ArchivedFile in(archived, LargestRegisterBytes);
    if (!in) {
        // Just a file that does not exist means there was no register before the import; other
        // errors are told with their reason.
        if (in.openError() != std::errc::no_such_file_or_directory)
            throw std::runtime_error(UnreadableFileMessage(archived, in.openError()));
        throw std::runtime_error(
            Fill(Tr("RegisterRestore", "Arkivmappa \"%1\" har ikke noe register (det fantes ikke "
                                       "noe register før innlesingen). Ingenting er endret."),
                 PathText(outcome.from)));
    }
    // Read once and copied from the same handle: what was checked is what is restored.
    outcome.animals = RegisterRecordsIn(in, archived);
    outcome.fileTime = ImportTimeOfRegisterIn(dataFolder, outcome.from);
    const fs::path registerFile = dataFolder / RegisterFileName;
    // Must come before the copy, which overwrites the register: afterwards the archive holds the
    // one copy of it.
    ArchiveFiles(dataFolder, now, "Gjenoppretting", {registerFile});
    CopyFileWhole(in, archived, registerFile);
    return outcome;
}

// Throws as LastImport does when no import is archived, so the user is not asked about an undo
// that cannot be made.
std::string RestoreQuestion(const fs::path& dataFolder) {
    return Fill(Tr("RegisterRestore", "Vil du sette tilbake registeret slik det var før "
                                      "innlesingen i \"%1\"? Registeret du har nå blir lagt i "
                                      "arkivet."),
                PathText(LastImport(dataFolder).filename()));
}

std::string RestoredMessage(const RestoreOutcome& outcome) {
    return Fill(Tr("RegisterRestore", "Registeret fra \"%1\" er satt tilbake, med %2 dyr."),
                PathText(outcome.from.filename()), outcome.animals);
}

} // namespace flokk
