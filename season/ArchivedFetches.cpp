#include "season/ArchivedFetches.h"

#include "results/ReadBackReport.h"

#include "register/Tdyra.h"

#include "common/Archive.h"
#include "common/DataFolderFiles.h"
#include "common/DateText.h"
#include "common/FileProblem.h"
#include "common/InputFile.h"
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

std::optional<std::string> ReadArchivedResults(const ArchivedFetch& fetch,
                                               const std::function<void(std::istream&)>& read) {
    const fs::path file = fetch.folder / ResultFileName;
    try {
        InputFile results(file);
        if (!results)
            return UnreadableFileMessage(file, results.openError());
        read(results);
        return std::nullopt;
    } catch (const RegisterReadError&) {
        throw;
    } catch (const std::runtime_error& error) {
        const std::string message = ErrorMessage(error);
        // A read that failed part way does not know the file.
        if (message == CouldNotReadToTheEndMessage)
            return CouldNotReadMessage(file) + " " + message;
        return message;
    }
}

std::string UnreadableFetchesNote(const std::vector<std::string>& problems) {
    std::string note =
        "Disse hentingene i arkivet kunne ikke leses, og lesingene i dem er ikke med:";
    for (const std::string& problem : problems)
        note += "\n" + problem;
    return note;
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
