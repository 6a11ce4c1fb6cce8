#include "common/Archive.h"

#include "common/FileProblem.h"
#include "common/InputFile.h"
#include "common/PathText.h"
#include "common/SaveFile.h"
#include "common/Translate.h"

#include <algorithm>
#include <chrono>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace flokk {

namespace fs = std::filesystem;

namespace {

fs::path ArchiveFolderOf(const fs::path& dataFolder) {
    return dataFolder / "Arkiv";
}

fs::path Resolved(const fs::path& folder) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(folder, error), error);
    return error ? folder.lexically_normal() : resolved;
}

// A folder being made, or left by an archive that was stopped half-way.
constexpr std::string_view UnfinishedEnding = ".delvis";

bool IsUnfinished(const fs::path& folder) {
    return PathText(folder.filename()).ends_with(UnfinishedEnding);
}

// The program numbers its folders from 1 up, one at a time: a number of more digits than this
// (or a sign, or anything else) was not written by it.
constexpr std::size_t LongestOrderNumber = 12;

// 0 for a folder made before the order was kept, or whose number cannot be read or was not
// written by the program.
std::uint64_t OrderNumberOf(const fs::path& folder) {
    const fs::path file = folder / PathFromText(ArchiveOrderFileName);
    try {
        ArchivedFile in(file, 32);
        std::string text;
        if (!(in >> text) || text.empty() || text.size() > LongestOrderNumber ||
            text.find_first_not_of("0123456789") != std::string::npos)
            return 0;
        return std::stoull(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// One more than the highest number found: folders holding 3, 7 and none give 8, and an empty or
// missing archive gives 1. Unfinished folders do not count, so the number of a stopped archive can
// be given out again.
std::uint64_t NextOrderNumber(const fs::path& archive) {
    std::uint64_t last = 0;
    std::error_code error;
    for (fs::directory_iterator entry(archive, error), end; !error && entry != end;
         entry.increment(error))
        if (!entry->is_symlink(error) && entry->is_directory(error) && !IsUnfinished(entry->path()))
            last = std::max(last, OrderNumberOf(entry->path()));
    return last + 1;
}

// What an archive stopped half-way left; one older than a minute is no longer being made.
void RemoveUnfinishedFolders(const fs::path& archive) {
    std::error_code error;
    // Gathered first and removed after the walk, as deleting entries under an open
    // directory_iterator leaves it unspecified what the iterator still shows.
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator entry(archive, error), end; !error && entry != end;
         entry.increment(error)) {
        // Kept apart from the loop's own error: a folder whose time cannot be read is left alone,
        // since nothing shows that it is old enough.
        std::error_code age;
        const auto written = fs::last_write_time(entry->path(), age);
        // The link test is needed because is_directory follows links and would take a link to a
        // folder elsewhere for one of the archive's own.
        if (!entry->is_symlink(error) && entry->is_directory(error) &&
            IsUnfinished(entry->path()) && !age &&
            written < fs::file_time_type::clock::now() - std::chrono::minutes(1))
            leftovers.push_back(entry->path());
    }
    for (const fs::path& folder : leftovers)
        fs::remove_all(folder, error);
}

} // namespace

fs::path ArchiveFiles(const fs::path& dataFolder, const CalendarDateTime& now,
                      const std::string& what, const std::vector<fs::path>& files,
                      const std::function<void(const fs::path& folder)>& fill) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02u-%02u %02u.%02u.%02u", now.year, now.month,
                  now.day, now.hour, now.minute, now.second);
    const fs::path archive = ArchiveFolderOf(dataFolder);
    std::error_code error;
    fs::create_directories(archive, error);
    RemoveUnfinishedFolders(archive);
    const std::uint64_t order = NextOrderNumber(archive);

    // Made whole under a name no reader takes, then given its own.
    const fs::path unfinished =
        archive / PathFromText(std::string(stamp) + " " + what + " " + std::to_string(order) +
                               std::string(UnfinishedEnding));
    fs::remove_all(unfinished, error);
    if (!fs::create_directory(unfinished, error))
        throw std::runtime_error(
            Fill(Tr("Archive", "Kunne ikke lage mappa \"%1\"."), PathText(unfinished)));
    try {
        // Copied under a short name first: the copy's temporary name grows the file's own, which
        // may already be as long as a name can be.
        for (std::size_t i = 0; i < files.size(); ++i)
            if (fs::is_regular_file(files[i], error)) {
                const fs::path copy = unfinished / ("kopi" + std::to_string(i));
                CopyFileWhole(files[i], copy);
                fs::rename(copy, unfinished / files[i].filename());
                // A file keeps its time there: a flock file's tells when it was fetched.
                const auto written = fs::last_write_time(files[i], error);
                if (!error)
                    fs::last_write_time(unfinished / files[i].filename(), written, error);
            }
        if (fill)
            fill(unfinished);
        SaveFile(unfinished / PathFromText(ArchiveOrderFileName), std::to_string(order) + "\r\n");
        // Two in one second get their own folders: the second one is numbered.
        for (int number = 1;; ++number) {
            std::string name = std::string(stamp) + " " + what;
            if (number > 1)
                name += " (" + std::to_string(number) + ")";
            const fs::path candidate = archive / PathFromText(name);
            if (!fs::exists(candidate, error)) {
                fs::rename(unfinished, candidate, error);
                if (!error)
                    return candidate;
            }
            if (number > 1000)
                throw std::runtime_error(
                    Fill(Tr("Archive", "Kunne ikke lage mappa \"%1\"."), PathText(candidate)));
        }
    } catch (...) {
        fs::remove_all(unfinished, error);
        throw;
    }
}

void CopyArchivedFile(const fs::path& from, const fs::path& to) {
    ArchivedFile in(from);
    if (!in)
        throw std::runtime_error(CouldNotReadMessage(from));
    CopyFileWhole(in, from, to);
}

std::string ArchiveProblemMessage(const std::string& reason) {
    return Fill(
        Tr("Archive", "Jobben er gjort, men en kopi av filene kunne ikke legges i arkivet: %1"),
        reason);
}

std::optional<std::string> ArchiveOrSay(const fs::path& dataFolder, const CalendarDateTime& now,
                                        const std::string& what,
                                        const std::vector<fs::path>& files) {
    try {
        ArchiveFiles(dataFolder, now, what, files);
        return std::nullopt;
    } catch (const std::exception& error) {
        return ArchiveProblemMessage(ErrorMessage(error));
    }
}

bool IsArchivedAs(const fs::path& folder, const std::string& what) {
    if (IsUnfinished(folder))
        return false;
    const std::string name = PathText(folder.filename());
    return name.ends_with(what) || name.find(what + " (") != std::string::npos;
}

namespace {

// Each archived folder of what was done (see IsArchivedAs), in the order the archive lists them.
template <typename OnFolder>
void ForEachArchivedFolder(const fs::path& dataFolder, const std::string& ending,
                           OnFolder&& onFolder) {
    std::error_code error;
    for (fs::directory_iterator entry(ArchiveFolderOf(dataFolder), error), end;
         !error && entry != end; entry.increment(error)) {
        if (!entry->is_symlink(error) && entry->is_directory(error) &&
            IsArchivedAs(entry->path(), ending))
            onFolder(entry->path());
    }
}

// In the order they were made; those made before the order was kept come first, by the moment
// their names begin with, and within one second by the one written last.
struct OrderKey {
    std::uint64_t order;
    std::string moment;
    fs::file_time_type written;
    auto operator<=>(const OrderKey&) const = default;
};

OrderKey OrderKeyOf(const fs::path& folder) {
    std::error_code error;
    return {OrderNumberOf(folder), PathText(folder.filename()).substr(0, 19),
            fs::last_write_time(folder, error)};
}

// A folder of a list by the same order, its moment read from its name: a large archive costs its
// names' bytes and a few words each. Two alike but for their names go by them.
struct ListedFolder {
    std::uint64_t order;
    fs::file_time_type written;
    std::string name;

    static ListedFolder Of(const fs::path& folder) {
        std::error_code error;
        return {OrderNumberOf(folder), fs::last_write_time(folder, error),
                PathText(folder.filename())};
    }
    friend bool operator<(const ListedFolder& a, const ListedFolder& b) {
        if (a.order != b.order)
            return a.order < b.order;
        const std::string_view aMoment = std::string_view(a.name).substr(0, 19);
        const std::string_view bMoment = std::string_view(b.name).substr(0, 19);
        if (aMoment != bMoment)
            return aMoment < bMoment;
        if (a.written != b.written)
            return a.written < b.written;
        return a.name < b.name;
    }
};

std::vector<std::string> SortedNames(std::vector<ListedFolder> listed) {
    std::sort(listed.begin(), listed.end());
    std::vector<std::string> names;
    names.reserve(listed.size());
    for (ListedFolder& folder : listed)
        names.push_back(std::move(folder.name));
    return names;
}

} // namespace

fs::path LastArchivedFolder(const fs::path& dataFolder, const std::string& ending,
                            const std::function<bool(const fs::path&)>& accept) {
    fs::path last;
    std::optional<OrderKey> lastKey;
    ForEachArchivedFolder(dataFolder, ending, [&](const fs::path& folder) {
        if (!accept(folder))
            return;
        OrderKey key = OrderKeyOf(folder);
        if (!lastKey || !(key < *lastKey)) {
            lastKey = std::move(key);
            last = folder;
        }
    });
    return last;
}

std::vector<std::string> ArchivedFolderNames(const fs::path& dataFolder, const std::string& ending,
                                             const std::function<bool(std::string_view)>& keep) {
    std::vector<ListedFolder> listed;
    ForEachArchivedFolder(dataFolder, ending, [&](const fs::path& folder) {
        if (!keep || keep(PathText(folder.filename())))
            listed.push_back(ListedFolder::Of(folder));
    });
    return SortedNames(std::move(listed));
}

std::vector<std::string>
ArchivedFolderNamesBefore(const fs::path& dataFolder, const fs::path& folder,
                          const std::function<bool(std::string_view)>& keep) {
    // The folder as the archive lists it, if it does.
    const fs::path self = ArchiveFolderOf(dataFolder) / folder.filename();
    std::error_code error;
    std::optional<ListedFolder> bound;
    if (!IsUnfinished(self) && !fs::is_symlink(self, error) && fs::is_directory(self, error))
        bound = ListedFolder::Of(self);
    std::vector<ListedFolder> listed;
    ForEachArchivedFolder(dataFolder, "", [&](const fs::path& entry) {
        if (keep && !keep(PathText(entry.filename())))
            return;
        ListedFolder candidate = ListedFolder::Of(entry);
        if (!bound || candidate < *bound)
            listed.push_back(std::move(candidate));
    });
    return SortedNames(std::move(listed));
}

fs::path ArchivedFolderOf(const fs::path& dataFolder, std::string_view name) {
    return ArchiveFolderOf(dataFolder) / PathFromText(std::string(name));
}

std::vector<fs::path> ArchivedFolders(const fs::path& dataFolder, const std::string& ending) {
    std::vector<fs::path> folders;
    for (const std::string& name : ArchivedFolderNames(dataFolder, ending))
        folders.push_back(ArchivedFolderOf(dataFolder, name));
    return folders;
}

fs::path ArchivedFolderNamed(const fs::path& dataFolder, const std::string& named) {
    const fs::path archive = ArchiveFolderOf(dataFolder);
    const bool nameAlone = named.find_first_of("/\\") == std::string::npos;
    const fs::path folder = nameAlone ? archive / PathFromText(named) : PathFromText(named);
    std::error_code error;
    const fs::path parent = fs::weakly_canonical(folder, error).parent_path();
    if (named.empty() || named == "." || named == ".." || fs::is_symlink(folder, error) ||
        !fs::is_directory(folder, error) || IsUnfinished(folder) ||
        parent != fs::weakly_canonical(archive, error))
        throw std::runtime_error(
            Fill(Tr("Archive", "Fant ikke \"%1\" blant mappene i arkivet \"%2\"."), named,
                 PathText(archive)));
    return folder;
}

bool IsInArchive(const fs::path& dataFolder, const fs::path& folder) {
    const fs::path archive = Resolved(ArchiveFolderOf(dataFolder));
    const fs::path resolved = Resolved(folder);
    auto part = resolved.begin();
    for (const auto& step : archive) {
        if (step.empty())
            continue; // the end of a path written with a separator last
        if (part == resolved.end() || *part != step)
            return false;
        ++part;
    }
    return true;
}

std::string OutputInArchiveMessage(const fs::path& folder) {
    return Fill(Tr("Archive", "Mappa \"%1\" ligger i arkivet, der ingenting skal byttes ut. "
                              "Velg en annen mappe med --out."),
                PathText(folder));
}

} // namespace flokk
