#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace flokk {

// Another program (the window or the command line) works in the data folder.
class FolderBusyError : public std::runtime_error {
  public:
    explicit FolderBusyError(const std::filesystem::path& folder);
};

// How long a command waits for another one in the same data folder before it gives up.
constexpr std::chrono::milliseconds DataFolderWait{5000};

// Holds the data folder for one command that writes into it (import, send, fetch), so that two
// programs never mix their files. A lock file in the folder, locked by the system: released when
// the holder ends, also by a crash. A folder where no lock file can be made (missing, write-
// protected) is not locked: the command's own write then fails and says so. Within one program
// the lock may be taken again while it is held (a send holds it for its whole transfer).
class FolderLock {
  public:
    explicit FolderLock(const std::filesystem::path& folder,
                        std::chrono::milliseconds wait = DataFolderWait); // throws FolderBusyError
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    std::optional<std::filesystem::path> m_key; // the folder held, none when not locked
};

} // namespace flokk
