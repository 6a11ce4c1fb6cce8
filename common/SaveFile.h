#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace flokk {

class InputFile;

// A file could not be written; the message names it, in Norwegian.
class FileWriteError : public std::runtime_error {
  public:
    explicit FileWriteError(const std::filesystem::path& file, const std::string& reason = {});
    const std::filesystem::path& file() const { return m_file; }

  private:
    std::filesystem::path m_file;
};

// Why a write failed, in the farmer's words, from the system's error code; empty for a code
// without one.
std::string WriteFailureReason(std::errc code);

// Writes a file in pieces to a temporary file in the same folder; commit() moves it over the old
// file once it is complete and on disk. A writer destroyed without commit leaves the old file as
// it was and removes the temporary one.
class SaveFileWriter {
  public:
    explicit SaveFileWriter(std::filesystem::path file); // throws FileWriteError
    ~SaveFileWriter();
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;

    void write(std::string_view content); // throws FileWriteError
    void commit();                        // throws FileWriteError
    void discard();
    // Takes away what `allowed` does not grant, so that a copy is never readable by more people
    // than its source (POSIX only; Windows gives the folder's rights).
    void narrowPermissionsTo(std::filesystem::perms allowed);

  private:
    std::filesystem::path m_file;
    std::filesystem::path m_temporary;
    std::FILE* m_out = nullptr;
};

// Writes the whole content to a temporary file in the same folder and moves it over the old file
// only when it is complete and on disk, so a failure leaves the old file whole.
void SaveFile(const std::filesystem::path& file, std::string_view content);

// Removes what writes of the file killed half-way (power cut, a killed program) left beside it:
// its name, ".tmp" and digits, never one still being written.
void RemoveLeftoversOf(const std::filesystem::path& file);

// Copies a plain file to another place with SaveFile, with no wider permissions. Throws
// std::runtime_error (Norwegian) when it cannot be read, FileWriteError when the copy cannot be
// written.
void CopyFileWhole(const std::filesystem::path& from, const std::filesystem::path& to);
// The same from a file already open (what was read and checked is what is copied), from its start.
void CopyFileWhole(InputFile& in, const std::filesystem::path& from,
                   const std::filesystem::path& to);

} // namespace flokk
