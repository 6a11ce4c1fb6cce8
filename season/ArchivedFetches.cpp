#include "season/ArchivedFetches.h"

#include "results/ReadBackReport.h"

#include "common/Archive.h"
#include "common/DateValue.h"
#include "common/IntText.h"
#include "common/SaveFile.h"

namespace flokk {

namespace fs = std::filesystem;

std::vector<ArchivedFetch> ArchivedFetches(const fs::path& dataFolder) {
    std::vector<ArchivedFetch> fetches;
    for (const fs::path& folder : ArchivedFolders(dataFolder, " hentet")) {
        const std::string name = PathText(folder.filename());
        // "2026-05-20 10.00.00 Høstvekt hentet"
        if (name.size() < 10)
            continue;
        const std::string_view date(name.data(), 10);
        const std::int64_t year = DigitsValue(date.substr(0, 4));
        const std::int64_t month = DigitsValue(date.substr(5, 2));
        const std::int64_t day = DigitsValue(date.substr(8, 2));
        if (year < 1900 || month < 1 || day < 1 ||
            !IsValidDate(static_cast<int>(year), static_cast<unsigned>(month),
                         static_cast<unsigned>(day)))
            continue;
        ArchivedFetch fetch;
        fetch.folder = folder;
        fetch.jobKind = ArchivedJobKind(folder, true);
        fetch.year = static_cast<int>(year);
        fetch.day = static_cast<std::int64_t>(
            DateToValue(fetch.year, static_cast<unsigned>(month), static_cast<unsigned>(day)));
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
