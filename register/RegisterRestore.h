#pragma once

#include "common/DateValue.h"

#include <filesystem>
#include <string>

namespace flokk {

struct RestoreOutcome {
    std::filesystem::path from; // the archived folder
    std::size_t animals = 0;
    // When the flock file of the import that made the register put back was fetched, as the
    // import's outcome gives it: the file kept by the last import archived before that folder,
    // or when the register there was written where no import is archived before it.
    DateValue fileTime = 0;
};

// Puts back the register an import replaced: the one archived before the last import, or the one
// in the archived folder named (a name alone is looked up in the data folder's "Arkiv"). The
// register it replaces goes into the archive first ("<moment> Gjenoppretting"), so that nothing
// is lost either way. Throws std::runtime_error (Norwegian) with nothing changed when there is no
// such folder or register.
RestoreOutcome RestoreRegister(const std::filesystem::path& dataFolder,
                               const std::string& archivedFolder, const CalendarDateTime& now);

// The question the window asks before it restores (UTF-8).
std::string RestoreQuestion(const std::filesystem::path& dataFolder);
// What the user is told after it (UTF-8).
std::string RestoredMessage(const RestoreOutcome& outcome);

} // namespace flokk
