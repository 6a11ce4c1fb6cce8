#pragma once

#include "common/DateValue.h"
#include "common/InputFile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

// The archive of sends, fetches and imports: a folder of its own for each under the data folder's
// "Arkiv", named by the moment and what was done ("2026-05-20 10.00.00 Høstvekt hentet"), never
// one that exists already, holding its place in the order the folders were made. Nothing in it
// is ever replaced or deleted by the program, but for what an archive stopped half-way left.

// The file in each folder that holds its place in the order the folders were made, which a wrong
// clock (a flat battery gives 2000-01-01) cannot change.
constexpr const char* ArchiveOrderFileName = "Rekkefølge.txt";

// Makes the new folder whole under a name of its own and then gives it its name, so that a
// folder under its name is always complete; what is not a plain file is passed over, and each
// file keeps its modification time. fill, when
// given, writes what else belongs there into the folder still being made, after the files. Gives
// the folder. Throws std::runtime_error, or what fill throws, leaving no folder.
std::filesystem::path
ArchiveFiles(const std::filesystem::path& dataFolder, const CalendarDateTime& now,
             const std::string& what, const std::vector<std::filesystem::path>& files,
             const std::function<void(const std::filesystem::path& folder)>& fill = {});

// What the user is told when the archive could not be written (UTF-8).
std::string ArchiveProblemMessage(const std::string& reason);

// The same, for a send or fetch that must go on whatever happens here: gives the message for
// the user when the archive could not be written (UTF-8), none when it was.
std::optional<std::string> ArchiveOrSay(const std::filesystem::path& dataFolder,
                                        const CalendarDateTime& now, const std::string& what,
                                        const std::vector<std::filesystem::path>& files);

// Whether an archived folder holds what was done ("Høstvekt hentet"), numbered or not.
bool IsArchivedAs(const std::filesystem::path& folder, const std::string& what);

// The archived folders of what was done (see IsArchivedAs; empty: all), in the order they were
// made, whatever the clock said; never one being made or a link.
std::vector<std::filesystem::path> ArchivedFolders(const std::filesystem::path& dataFolder,
                                                   const std::string& ending);

// The same as names in the archive, of those that keep takes by their names: a large archive
// costs the names' bytes, not a path each.
std::vector<std::string>
ArchivedFolderNames(const std::filesystem::path& dataFolder, const std::string& ending,
                    const std::function<bool(std::string_view name)>& keep = {});
// The names of all archived folders made before the one given that keep takes; all of them for a
// folder the archive does not list, such as one being made.
std::vector<std::string>
ArchivedFolderNamesBefore(const std::filesystem::path& dataFolder,
                          const std::filesystem::path& folder,
                          const std::function<bool(std::string_view name)>& keep = {});
// The archived folder of that name.
std::filesystem::path ArchivedFolderOf(const std::filesystem::path& dataFolder,
                                       std::string_view name);

// The last of them for which accept holds, found without holding the others; empty when none.
std::filesystem::path
LastArchivedFolder(const std::filesystem::path& dataFolder, const std::string& ending,
                   const std::function<bool(const std::filesystem::path&)>& accept);

// The archived folder a farmer names: a name alone is looked up in the data folder's "Arkiv",
// a path must lead there. Only a folder directly in "Arkiv", never a link. Throws
// std::runtime_error (Norwegian) naming what was given.
std::filesystem::path ArchivedFolderNamed(const std::filesystem::path& dataFolder,
                                          const std::string& named);

// A file of an archived folder, opened the one way every reader of the archive uses: as any file
// from outside (a plain file, bounded), and never through a link, which would put a file from
// elsewhere in place of what was archived. Refused as InputFile refuses, with the reason.
class ArchivedFile : public InputFile {
  public:
    explicit ArchivedFile(const std::filesystem::path& file,
                          std::uint64_t maxBytes = LargestInputFileBytes)
        : InputFile(file, maxBytes, Links::Refused) {}
};

// Copies an archived file out of the archive, as CopyFileWhole does.
void CopyArchivedFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Whether a folder is the data folder's archive or lies in it (through links too): nothing but the
// archive writes there.
bool IsInArchive(const std::filesystem::path& dataFolder, const std::filesystem::path& folder);
// What the farmer is told when an output folder lies in the archive (UTF-8).
std::string OutputInArchiveMessage(const std::filesystem::path& folder);

} // namespace flokk
