#include "common/Archive.h"

#include "common/SaveFile.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace flokk {

namespace fs = std::filesystem;

namespace {

fs::path ArchiveFolderOf(const fs::path& dataFolder) {
    return dataFolder / "Arkiv";
}

} // namespace

fs::path ArchiveFiles(const fs::path& dataFolder, const CalendarDateTime& now,
                      const std::string& what, const std::vector<fs::path>& files) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02u-%02u %02u.%02u.%02u", now.year, now.month,
                  now.day, now.hour, now.minute, now.second);
    const fs::path archive = ArchiveFolderOf(dataFolder);
    std::error_code error;
    fs::create_directories(archive, error);
    fs::path folder;
    // Two in one second get their own folders: the second one is numbered.
    for (int number = 1; folder.empty(); ++number) {
        std::string name = std::string(stamp) + " " + what;
        if (number > 1)
            name += " (" + std::to_string(number) + ")";
        const fs::path candidate = archive / PathFromText(name);
        if (fs::create_directory(candidate, error))
            folder = candidate;
        else if (error || number > 1000)
            throw std::runtime_error("Kunne ikke lage mappa \"" + PathText(candidate) + "\".");
    }
    for (const fs::path& file : files)
        if (fs::exists(file, error))
            CopyFileWhole(file, folder / file.filename());
    return folder;
}

std::string ArchiveProblemMessage(const std::string& reason) {
    return "Jobben er gjort, men en kopi av filene kunne ikke legges i arkivet: " + reason;
}

std::optional<std::string> ArchiveOrSay(const fs::path& dataFolder, const CalendarDateTime& now,
                                        const std::string& what,
                                        const std::vector<fs::path>& files) {
    try {
        ArchiveFiles(dataFolder, now, what, files);
        return std::nullopt;
    } catch (const std::exception& error) {
        return ArchiveProblemMessage(error.what());
    }
}

bool IsArchivedAs(const fs::path& folder, const std::string& what) {
    const std::string name = PathText(folder.filename());
    return name.ends_with(what) || name.find(what + " (") != std::string::npos;
}

std::vector<fs::path> ArchivedFolders(const fs::path& dataFolder, const std::string& ending) {
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::directory_iterator entry(ArchiveFolderOf(dataFolder), error), end;
         !error && entry != end; entry.increment(error)) {
        if (entry->is_directory(error) && IsArchivedAs(entry->path(), ending))
            folders.push_back(entry->path());
    }
    // The names begin with the moment to the second; within one second, the folder written last.
    std::vector<std::pair<std::pair<std::string, fs::file_time_type>, fs::path>> keyed;
    for (const fs::path& folder : folders)
        keyed.push_back(
            {{PathText(folder.filename()).substr(0, 19), fs::last_write_time(folder, error)},
             folder});
    std::sort(keyed.begin(), keyed.end());
    folders.clear();
    for (const auto& entry : keyed)
        folders.push_back(entry.second);
    return folders;
}

} // namespace flokk
