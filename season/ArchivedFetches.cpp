/*
 * Finds the archived fetches by their folder names alone, opens the results of one when asked, and
 * turns a failed read into a message so that a caller can go on with the next fetch. It also keeps
 * the register's birth years for each season asked for, so that a walk over many fetches does not
 * read the register anew for each.
 */
#include "season/ArchivedFetches.h"

#include "results/ReadBackReport.h"

#include "register/Tdyra.h"

#include "common/Archive.h"
#include "common/DataFolderFiles.h"
#include "common/DateText.h"
#include "common/FileProblem.h"
#include "common/InputFile.h"
#include "common/PathText.h"
#include "common/Translate.h"

namespace flokk {

namespace fs = std::filesystem;

namespace {

// "2026-05-20 10.00.00 Høstvekt hentet"
std::optional<CalendarDateTime> DateOfFolder(std::string_view name) {
    return IsoTextToDate(name.substr(0, 10));
}

} // namespace

std::vector<ArchivedFetch> ArchivedFetches(const fs::path& dataFolder,
                                           std::optional<int> lastYear) {
    std::vector<ArchivedFetch> fetches;
    // Only names with both a date and a known job pass, which is what lets the loop below
    // dereference both without a test. With lastYear 2026, a folder dated 2026-12-31 is kept and
    // one dated 2027-01-01 is dropped.
    const auto wanted = [lastYear](std::string_view name) {
        const auto date = DateOfFolder(name);
        return date && (!lastYear || date->year <= *lastYear) &&
               ArchivedJobKind(PathFromText(std::string(name)), true);
    };
    for (std::string& name : ArchivedFolderNames(dataFolder, FetchedFolderEnding, wanted)) {
        const CalendarDateTime date = *DateOfFolder(name);
        ArchivedFetch fetch;
        fetch.jobKind = *ArchivedJobKind(PathFromText(name), true);
        fetch.year = date.year;
        fetch.day = static_cast<std::int64_t>(DateTimeToValue(date));
        // The date is copied out before the name is moved from.
        fetch.date = name.substr(0, 10);
        fetch.name = std::move(name);
        fetches.push_back(std::move(fetch));
    }
    return fetches;
}

fs::path FolderOf(const fs::path& dataFolder, const ArchivedFetch& fetch) {
    return ArchivedFolderOf(dataFolder, fetch.name);
}

std::optional<std::string> ReadArchivedResults(const fs::path& dataFolder,
                                               const ArchivedFetch& fetch,
                                               const std::function<void(std::istream&)>& read) {
    const fs::path file = FolderOf(dataFolder, fetch) / ResultFileName;
    try {
        ArchivedFile results(file);
        if (!results)
            return UnreadableFileMessage(file, results.openError());
        read(results);
        return std::nullopt;
    } catch (const RegisterReadError&) {
        // Caught ahead of the general handler, which would otherwise be able to report a register
        // failure inside the callback as a fault of this results file.
        throw;
    } catch (const std::runtime_error& error) {
        // Any other runtime_error thrown by the callback also ends up here and is returned as the
        // fetch's problem.
        const std::string message = ErrorMessage(error);
        // A read that failed part way does not know the file.
        if (message == CouldNotReadToTheEndMessage())
            return CouldNotReadMessage(file) + " " + message;
        return message;
    }
}

// An empty list still gives the heading, so callers should ask only when there are problems.
std::string UnreadableFetchesNote(const std::vector<std::string>& problems) {
    std::string note =
        Tr("ArchivedFetches",
           "Disse hentingene i arkivet kunne ikke leses, og lesingene i dem er ikke med:");
    for (const std::string& problem : problems)
        note += "\n" + problem;
    return note;
}

std::string UnreadableFetchCell() {
    return Tr("ArchivedFetches", UnreadableFetchWord);
}

TagBirthYearsByYear::TagBirthYearsByYear(fs::path registerFile, const Farm& farm)
    : m_registerFile(std::move(registerFile)), m_farm(farm) {}

// The first call for a year reads the register and later calls reuse the result: fetches from
// 2025, 2026 and 2026 cost two reads. References stay valid as years are added, since a std::map
// does not move its elements. registerFound tells nothing before the first call.
const TagBirthYears& TagBirthYearsByYear::of(int year) {
    auto found = m_tests.find(year);
    if (found == m_tests.end()) {
        std::size_t animals = 0;
        Farm ofTheYear = m_farm;
        ofTheYear.thisYear = year;
        found =
            m_tests
                .emplace(year, RegisterTagBirthYears(m_registerFile, ofTheYear, m_found, animals))
                .first;
    }
    return found->second;
}

} // namespace flokk
