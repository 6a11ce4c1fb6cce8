#pragma once

#include "common/DateValue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace flokk {

// The archive of sends and fetches: a folder of its own for each under the data folder's
// "Arkiv", named by the moment and what was done ("2026-05-20 10.00.00 Høstvekt hentet"), never
// one that exists already. Nothing in it is ever replaced or deleted by the program.

// Makes the new folder and copies the files into it, each written whole or not at all; a file
// that does not exist is passed over. Gives the folder. Throws std::runtime_error.
std::filesystem::path ArchiveFiles(const std::filesystem::path& dataFolder,
                                   const CalendarDateTime& now, const std::string& what,
                                   const std::vector<std::filesystem::path>& files);

// What the user is told when the archive could not be written (UTF-8).
std::string ArchiveProblemMessage(const std::string& reason);

// The same, for a send or fetch that must go on whatever happens here: gives the message for
// the user when the archive could not be written (UTF-8), none when it was.
std::optional<std::string> ArchiveOrSay(const std::filesystem::path& dataFolder,
                                        const CalendarDateTime& now, const std::string& what,
                                        const std::vector<std::filesystem::path>& files);

// Whether an archived folder holds what was done ("Høstvekt hentet"), numbered or not.
bool IsArchivedAs(const std::filesystem::path& folder, const std::string& what);

// The archived folders of what was done (see IsArchivedAs; empty: all), oldest first.
std::vector<std::filesystem::path> ArchivedFolders(const std::filesystem::path& dataFolder,
                                                   const std::string& ending);

} // namespace flokk
