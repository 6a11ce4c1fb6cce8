#pragma once

#include "register/Tdyra.h"

#include "common/DateValue.h"

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace flokk {

// The chosen file is not taken, and nothing was changed: the message, Norwegian and naming the
// file, is all the user needs to be told.
class FlockFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The flock file could not be opened.
class FlockFileOpenError : public FlockFileError {
  public:
    explicit FlockFileOpenError(const std::filesystem::path& file);
};

// The chosen file cannot be this farm's flock file (it holds no line for the producer number, or
// it is the register itself).
class FlockFileRefusedError : public FlockFileError {
  public:
    using FlockFileError::FlockFileError;
};

// A line of the flock file stopped the import (an impossible birth date); names the line.
class FlockLineError : public std::runtime_error {
  public:
    FlockLineError(std::size_t lineNumber, const std::string& dateText);
    // A CR alone inside the line, as an editor leaves it: whether it ends a line or belongs to
    // one cannot be told, and joined or split an animal could be lost or changed unseen.
    static FlockLineError LoneCarriageReturn(std::size_t lineNumber);
    std::size_t lineNumber() const { return m_lineNumber; }

  private:
    FlockLineError(std::string message, std::size_t lineNumber);

    std::size_t m_lineNumber;
};

// The import would leave markedly fewer animals than the register holds, as a download cut
// between lines would; nothing was changed. what() is the question to put (UTF-8); the import
// goes on when it is run again with the answer given.
class FewerAnimalsQuestion : public std::runtime_error {
  public:
    FewerAnimalsQuestion(std::size_t imported, std::size_t held);
};

struct Season {
    int thisYear;  // this season's lambs are born in it
    int startYear; // given to dates written without a year
};

// Calls onLine(line) with each line of 8-bit text: a line ends at LF; a CR is never part of a
// line; a UTF-8 byte-order mark before the first line is not part of it; a line longer than
// LongestLineBytes comes cut to that. Stops before the lines of a piece read that holds a NUL
// byte and returns false: such a file is no text.
// Throws std::runtime_error when reading fails part way.
template <typename OnLine> bool ForEachFlockFileLine(std::istream& in, OnLine&& onLine);

struct FlockFileCounts {
    std::size_t lines = 0;         // counted as ForEachFlockFileLine delivers them
    std::size_t producerLines = 0; // of the imported record types, carrying the producer number
    bool text = true;              // false: reading stopped at a NUL byte
};

// Builds the animal list of the producer's lines, in one pass with an index by number (the same
// list as applying it line by line through the list's cursor would give), counting into counts when
// given.
Tdyra ReadFlockFile(std::istream& in, std::int64_t producerKey, Season season,
                    FlockFileCounts* counts = nullptr);

struct ImportOutcome {
    std::size_t animals = 0;
    DateValue fileTime = 0;
};

// The whole import: reads the file (Windows-1252, or UTF-16 or UTF-8 by its byte-order mark, or
// UTF-16 without one by its NUL bytes), replaces the register, and only then deletes the flock
// file (unless keepFlockFile). A file that is no text, is cut short, or gives no animals or more
// than the register holds is refused. Nothing changes when it throws (FlockFileOpenError,
// FlockFileRefusedError, FlockLineError,
// FolderBusyError while another program works in the register's folder,
// FileWriteError, std::runtime_error for a read failure).
// Unless fewerAnimalsAnswered, an import that would leave markedly fewer animals than the register
// holds throws FewerAnimalsQuestion (see ImportLeavesMarkedlyFewer) and changes nothing.
// With archiveAt, the register it replaces and the flock file go into the archive first
// ("<moment> Innlesing"), so that the import can be undone (RestoreRegister); an archive that
// cannot be written stops the import.
ImportOutcome ImportFlockFile(const std::filesystem::path& flockFile, std::int64_t producerKey,
                              Season season, const std::filesystem::path& registerFile,
                              bool keepFlockFile = false,
                              std::optional<CalendarDateTime> archiveAt = std::nullopt,
                              bool fewerAnimalsAnswered = false);

// Whether an import of imported animals leaves markedly fewer than the held ones: fewer than three
// quarters. A flock file cut between lines looks whole, and only its count shows it.
constexpr bool ImportLeavesMarkedlyFewer(std::size_t imported, std::size_t held) {
    return imported * 4 < held * 3;
}

// The name the registry portal gives the flock file it exports (Windows-1252, as prodNr).
inline std::string DefaultFlockFileName(const std::string& prodNr) {
    return prodNr + "S.Dat";
}

// What an import is archived as.
constexpr const char* ImportArchiveName = "Innlesing";

// Age in whole days, rounded to nearest with halves to even (6.5 is 6, 7.5 is 8).
std::int64_t FlockFileAgeDays(DateValue fileTime, DateValue now);
constexpr std::int64_t OldestFlockFileWithoutQuestion = 6;

// The age of a chosen flock file, before the import; throws FlockFileOpenError when it is not a
// file that can be read.
std::int64_t FlockFileAge(const std::filesystem::path& flockFile, DateValue now);
// The question put before an older file is used (UTF-8).
std::string OldFlockFileQuestion(std::int64_t ageDays);
// The question to put before the chosen flock file is imported: none when it is recent enough.
// Throws FlockFileOpenError as FlockFileAge.
std::optional<std::string> QuestionBeforeImport(const std::filesystem::path& flockFile,
                                                DateValue now);

} // namespace flokk

#include "register/FlockFileLines.h"
