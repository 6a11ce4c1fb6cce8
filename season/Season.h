#pragma once

#include "results/ReadBackReport.h"

#include "farm/Farm.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace flokk {

// One archived fetch of the season.
struct SeasonFetch {
    std::string date; // of the fetch, "2026-05-20"
    std::int64_t day = 0;
    JobKind jobKind = JobKind::SpringWeighing;
    std::filesystem::path folder;
    std::size_t read = 0, corrected = 0, skipped = 0;
    WeightFigures lambs, adults; // weighings: the weights taken
    // Weighings: the lambs' mean gain a day since their weighing before, over those that had one.
    std::optional<double> lambGramsPerDay;
    bool unreadable = false; // its Resultat.Txt could not be read: none of the above is known
};

// An animal of the register that no weighing of the season read, with its last reading in the
// archive, if any.
struct NotSeenAnimal {
    std::string number; // the register's, Windows-1252
    std::string tag;    // Windows-1252
    int birthYear = 0;
    std::optional<std::string> lastDate; // the fetch's, "2026-05-20"
    std::optional<double> lastKilograms;
};

struct SeasonOverview {
    int year = 0;
    std::vector<SeasonFetch> fetches;
    bool registerFound = false;
    std::vector<NotSeenAnimal> notSeen;
    std::size_t withoutTag = 0; // born before 2008 with no tag scheme: cannot be looked for
    // The archived fetches that could not be read, each named with why (UTF-8): the year's are
    // rows without counts, and an earlier one's last readings are missing.
    std::vector<std::string> unreadable;
};

struct SeasonRequest {
    std::filesystem::path dataFolder;
    Farm farm; // its season is the year looked at
};

// The archived fetches of the year, in the order they were made, and the register's animals that
// none of its weighings read.
SeasonOverview SeasonOf(const SeasonRequest& request);
// The same with each fetch handed to onFetch as it is read, none held (the overview's fetches
// stay empty): a large archive costs its names, not a row each.
SeasonOverview SeasonOf(const SeasonRequest& request,
                        const std::function<void(const SeasonFetch&)>& onFetch);

std::vector<std::string> SeasonColumns();
// A fetch's cells as the farmer reads them: the job and an unread fetch's word in the farm's
// written form.
std::vector<std::string> SeasonCells(const SeasonFetch& fetch);
// The same for SeasonText: fixed Bokmål words for the programs that read it.
std::vector<std::string> SeasonTextCells(const SeasonFetch& fetch);
std::vector<std::string> NotSeenColumns();
std::vector<std::string> NotSeenCells(const NotSeenAnimal& animal);
// The tables as semicolon text, a heading first, a line each (UTF-8, LF).
std::string SeasonText(const SeasonOverview& season);
// Its heading and a fetch's line, for a season written as it is read.
std::string SeasonTextHeading();
std::string SeasonTextLine(const SeasonFetch& fetch);
std::string NotSeenText(const SeasonOverview& season);

// Why some animals of the register were not looked for (UTF-8).
std::string NotLookedForMessage(std::size_t withoutTag);

// One row of cells as a semicolon line (UTF-8, LF).
std::string SemicolonLine(const std::vector<std::string>& cells);
// Semicolon lines of a heading and rows of cells.
std::string SemicolonText(const std::vector<std::string>& heading,
                          const std::vector<std::vector<std::string>>& rows);

} // namespace flokk
