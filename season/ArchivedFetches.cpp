#include "season/ArchivedFetches.h"

#include "results/ReadBackReport.h"

#include "common/Archive.h"
#include "common/DateText.h"
#include "common/PathText.h"

namespace flokk {

namespace fs = std::filesystem;

std::vector<ArchivedFetch> ArchivedFetches(const fs::path& dataFolder) {
    std::vector<ArchivedFetch> fetches;
    for (const fs::path& folder : ArchivedFolders(dataFolder, FetchedFolderEnding)) {
        const std::string name = PathText(folder.filename());
        // "2026-05-20 10.00.00 Høstvekt hentet"
        const auto date = IsoTextToDate(std::string_view(name).substr(0, 10));
        const std::optional<JobKind> jobKind = ArchivedJobKind(folder, true);
        if (!date || !jobKind)
            continue;
        ArchivedFetch fetch;
        fetch.folder = folder;
        fetch.jobKind = *jobKind;
        fetch.year = date->year;
        fetch.day = static_cast<std::int64_t>(DateTimeToValue(*date));
        fetch.date = name.substr(0, 10);
        fetches.push_back(std::move(fetch));
    }
    return fetches;
}

AdultTestsByYear::AdultTestsByYear(fs::path registerFile, std::string dyhold, std::string prodNr8)
    : m_registerFile(std::move(registerFile)), m_dyhold(std::move(dyhold)),
      m_prodNr8(std::move(prodNr8)) {}

const AdultTest& AdultTestsByYear::of(int year) {
    auto found = m_tests.find(year);
    if (found == m_tests.end()) {
        std::size_t animals = 0;
        found = m_tests
                    .emplace(year, RegisterAdultTest(m_registerFile, m_dyhold, m_prodNr8, year,
                                                     m_found, animals))
                    .first;
    }
    return found->second;
}

} // namespace flokk
