#pragma once

#include "farm/Farm.h"
#include "farm/JobKind.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

// One reading of an animal in an archived weighing (UTF-8).
struct HistoryReading {
    std::string date; // as the stick wrote it
    std::optional<std::int64_t> day;
    JobKind jobKind = JobKind::SpringWeighing;
    std::string fetchDate; // the fetch's, "2026-05-20"
    std::string weightRead;
    std::optional<double> weightSent;      // none: skipped
    std::optional<std::int64_t> daysSince; // since the animal's weighing before
    std::optional<double> gramsPerDay;
    // Why it was skipped, or why the weight is doubtful, in Bokmål as the upload's checks and
    // Rapport.csv word it.
    std::string note;
    std::string skipped; // the reason alone, when it was skipped
};

struct AnimalHistory {
    std::string tag; // Windows-1252, as asked for
    std::optional<int> birthYear;
    std::vector<HistoryReading> readings; // oldest first
    // The archived fetches that could not be read, each named with why (UTF-8): their readings
    // are missing.
    std::vector<std::string> unreadable;
};

// Each reading of the tag in the archived weighings, oldest first, by the checks of the upload
// file, to onReading as it is read: the readings are not held. tag: Windows-1252, as the stick
// reads it. Gives the birth year the last reading that knew one gave. The archived fetches that
// could not be read go to unreadable, when given, each named with why (UTF-8).
std::optional<int>
ForEachHistoryReading(const std::filesystem::path& dataFolder, std::string_view tag,
                      const Farm& farm, const std::function<void(const HistoryReading&)>& onReading,
                      std::vector<std::string>* unreadable = nullptr);

// Every reading of the tag, held.
AnimalHistory HistoryOf(const std::filesystem::path& dataFolder, std::string_view tag,
                        const Farm& farm);

// The heads as the farmer reads them.
std::vector<std::string> HistoryColumns();
// The heads of HistoryText, in Bokmål for the programs that read it.
std::vector<std::string> HistoryTextColumns();
// A reading's cells in the order of HistoryColumns, as the farmer reads them: the job and the
// note in the farm's written form.
std::vector<std::string> HistoryCells(const HistoryReading& reading);
// The same for HistoryText: fixed Bokmål words (the archive's job names, the report's notes) for
// the programs that read it.
std::vector<std::string> HistoryTextCells(const HistoryReading& reading);
// The history as semicolon text, a heading first, a line each (UTF-8, LF).
std::string HistoryText(const AnimalHistory& history);

std::string NoHistoryMessage();

} // namespace flokk
