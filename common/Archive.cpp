#include "common/Archive.h"

#include "common/SaveFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace flokk {

namespace fs = std::filesystem;

fs::path ArchiveFolderOf(const fs::path& dataFolder) {
    return dataFolder / "Arkiv";
}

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
    for (const fs::path& file : files) {
        if (!fs::is_regular_file(file, error))
            continue;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        if (!in && !in.eof())
            throw std::runtime_error("Kunne ikke lese fila \"" + PathText(file) + "\".");
        SaveFile(folder / file.filename(), content.str());
    }
    return folder;
}

std::string ArchiveProblemMessage(const std::string& reason) {
    return "Jobben er gjort, men en kopi av filene kunne ikke legges i arkivet: " + reason;
}

std::optional<std::string> ArchiveOrSay(const fs::path& dataFolder, const CalendarDateTime& now,
                                        const std::string& what, const std::vector<fs::path>& files,
                                        fs::path* folder) {
    try {
        const fs::path made = ArchiveFiles(dataFolder, now, what, files);
        if (folder)
            *folder = made;
        return std::nullopt;
    } catch (const std::exception& error) {
        return ArchiveProblemMessage(error.what());
    }
}

std::vector<fs::path> ArchivedFolders(const fs::path& dataFolder, const std::string& ending) {
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::directory_iterator entry(ArchiveFolderOf(dataFolder), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = PathText(entry->path().filename());
        if (entry->is_directory(error) && name.size() >= ending.size() &&
            (name.ends_with(ending) || name.find(ending + " (") != std::string::npos))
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
