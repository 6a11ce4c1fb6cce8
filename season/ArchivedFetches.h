#pragma once

#include "results/TagBirthYears.h"

#include "farm/DayNumber.h"
#include "farm/Farm.h"
#include "farm/JobKind.h"

#include "common/Translate.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace flokk {

// A fetch kept in the archive, as its folder's name tells it.
struct ArchivedFetch {
    std::string name; // of its folder in the archive (UTF-8)
    JobKind jobKind = JobKind::SpringWeighing;
    int year = 0;
    DayNumber day = 0; // of the fetch
    std::string date;  // "2026-05-20"
};

// Every fetch in the archive, in the order they were made, up to the year given, if any; a folder
// whose name holds no date or no known job is passed over.
std::vector<ArchivedFetch> ArchivedFetches(const std::filesystem::path& dataFolder,
                                           std::optional<int> lastYear = std::nullopt);

// The fetch's folder in the data folder's archive.
std::filesystem::path FolderOf(const std::filesystem::path& dataFolder, const ArchivedFetch& fetch);

// Hands the fetch's Resultat.Txt to read. Gives why it could not be read, naming the file
// (UTF-8), for what is shown without it; none when it was read. A register that cannot be read
// is no fetch's fault, and its RegisterReadError goes on.
std::optional<std::string> ReadArchivedResults(const std::filesystem::path& dataFolder,
                                               const ArchivedFetch& fetch,
                                               const std::function<void(std::istream&)>& read);

// What the farmer is told of the archived fetches that could not be read (UTF-8, a line each).
std::string UnreadableFetchesNote(const std::vector<std::string>& problems);
// A fetch's cell where its count would be, when it could not be read: in Bokmål for the
// semicolon tables, and as the farmer reads it.
constexpr const char* UnreadableFetchWord = FLOKK_TEXT("ArchivedFetches", "kunne ikke leses");
std::string UnreadableFetchCell();

// The register's birth years by season, each judging lambs by its year: an animal is a lamb in the
// year it was born, and a fetch's weights were corrected by the lambs of its own year.
class TagBirthYearsByYear {
  public:
    TagBirthYearsByYear(std::filesystem::path registerFile, const Farm& farm);
    const TagBirthYears& of(int year);
    bool registerFound() const { return m_found; }

  private:
    std::filesystem::path m_registerFile;
    Farm m_farm; // its season is each year's own
    std::map<int, TagBirthYears> m_tests;
    bool m_found = false;
};

} // namespace flokk
