/*
 * Replaces files so that a reader finds either the old content or the complete new one.
 * SaveFileWriter collects the pieces in a temporary file with a random number in its name; commit
 * flushes and closes it, moves it over the target and then clears away leftovers of earlier
 * writes. The open handle m_out marks a write in progress: once it is null, write and commit throw
 * and discard does nothing. SaveFile and CopyFileWhole are built on the writer and rely on its
 * destructor to clean up after an exception.
 */
#include "common/SaveFile.h"

#include "common/FileProblem.h"
#include "common/PathText.h"
#include "common/Translate.h"

#include "common/InputFile.h"
#include "common/ReadChunk.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace flokk {

namespace {

// The first call empties the C library's buffer into the system, the second has the system put it
// on disk; in the other order, buffered bytes would be missed.
bool FlushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0)
        return false;
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

// FileInUse is kept apart so that commit can ask the user to close the other program.
enum class ReplaceResult { Done, Failed, FileInUse };

ReplaceResult Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef _WIN32
    // Windows refuses to replace a read-only file, where elsewhere only the folder decides.
    const DWORD attributes = GetFileAttributesW(to.c_str());
    const bool readOnly =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
    if (readOnly)
        SetFileAttributesW(to.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    // A virus scanner or an indexer holds a file for moments; a program showing it holds it
    // until closed. Try for about a second before telling which.
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return ReplaceResult::Done;
        const DWORD error = GetLastError();
        const bool inUse = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
                           error == ERROR_LOCK_VIOLATION;
        // Attempts run from 0 to 20, so 21 tries with 20 pauses of 50 ms. An error of another kind
        // ends the loop at once.
        if (!inUse || attempt == 20) {
            // The old file stays in place, so it gets back the read-only flag taken off above.
            if (readOnly)
                SetFileAttributesW(to.c_str(), attributes);
            return inUse ? ReplaceResult::FileInUse : ReplaceResult::Failed;
        }
        Sleep(50);
    }
#else
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error ? ReplaceResult::Failed : ReplaceResult::Done;
#endif
}

// Held as being written until closed, so that no one takes it for a leftover (IsBeingWritten).
std::FILE* OpenForWriting(const std::filesystem::path& path) {
#ifdef _WIN32
    // The x makes the open fail when the name exists, so a file already there is not truncated.
    return _wfopen(path.c_str(), L"wbx");
#else
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (file)
        ::flock(fileno(file), LOCK_EX | LOCK_NB); // a file of its own, just made
    return file;
#endif
}

} // namespace

namespace {

// Whether a temporary file is still being written: its writer holds it (on Windows an open file
// cannot be removed, elsewhere the writer holds a lock that ends with its process).
bool IsBeingWritten(const std::filesystem::path& temporary) {
#ifdef _WIN32
    (void)temporary;
    return false; // removing it fails while it is open
#else
    const int handle = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    // A file that cannot be opened for another reason counts as being written and is left alone.
    if (handle < 0)
        return errno != ELOOP; // a link is no write of ours, and goes
    // The shared lock is refused while the writer has its exclusive one.
    const bool held = ::flock(handle, LOCK_SH | LOCK_NB) != 0;
    ::close(handle);
    return held;
#endif
}

} // namespace

void RemoveLeftoversOf(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const std::string prefix = PathText(file.filename()) + ".tmp";
    std::error_code error;
    // Paths are collected first and removed after the loop, since it is unspecified whether a
    // directory iterator notices changes made under way.
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator entry(file.parent_path().empty() ? "." : file.parent_path(), error),
         end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = PathText(entry->path().filename());
        // For a.txt, the name a.txt.tmp4711 matches, while a.txt.tmp and a.txt.tmp47b do not.
        if (!name.starts_with(prefix) || name.size() == prefix.size() ||
            name.find_first_not_of("0123456789", prefix.size()) != std::string::npos)
            continue;
        std::error_code kind;
        if (!entry->is_directory(kind) && !IsBeingWritten(entry->path()))
            leftovers.push_back(entry->path());
    }
    for (const fs::path& leftover : leftovers)
        fs::remove(leftover, error);
}

std::string WriteFailureReason(std::errc code) {
    return KnownFileProblemReason(std::make_error_code(code), FileUse::Write);
}

namespace {

// Reads the error code left by a failed call, so it must run before other calls overwrite it.
std::string LastWriteFailure() {
#ifdef _WIN32
    // The C library folds several of Windows' own codes into ENOENT.
    switch (GetLastError()) {
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_NAME:
        return WriteFailureReason(std::errc::filename_too_long);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return WriteFailureReason(std::errc::no_space_on_device);
    case ERROR_WRITE_PROTECT:
        return WriteFailureReason(std::errc::read_only_file_system);
    default:
        break;
    }
#endif
    return WriteFailureReason(static_cast<std::errc>(errno));
}

} // namespace

FileWriteError::FileWriteError(const std::filesystem::path& file, const std::string& reason)
    : std::runtime_error(
          reason.empty()
              ? Fill(Tr("SaveFile", "Kunne ikke skrive fila \"%1\"."), PathText(file))
              : Fill(Tr("SaveFile", "Kunne ikke skrive fila \"%1\". %2"), PathText(file), reason)),
      m_file(file) {}

SaveFileWriter::SaveFileWriter(std::filesystem::path file) : m_file(std::move(file)) {
    std::random_device entropy;
    // A name already taken makes the open fail, and another random number is tried, up to ten
    // times in all.
    for (int attempt = 0; attempt < 10 && !m_out; ++attempt) {
        m_temporary = m_file;
        m_temporary += ".tmp" + std::to_string(entropy() % 1000000);
        m_out = OpenForWriting(m_temporary);
    }
    if (!m_out)
        throw FileWriteError(m_file, LastWriteFailure());
}

SaveFileWriter::~SaveFileWriter() {
    discard();
}

void SaveFileWriter::write(std::string_view content) {
    if (!m_out)
        throw FileWriteError(m_file);
    if (std::fwrite(content.data(), 1, content.size(), m_out) != content.size()) {
        // Fetched before discard, whose closing and removing can change the error code.
        const std::string reason = LastWriteFailure();
        discard();
        throw FileWriteError(m_file, reason);
    }
}

void SaveFileWriter::commit() {
    if (!m_out)
        throw FileWriteError(m_file);
    errno = 0;
    const bool written = FlushToDisk(m_out);
    // Closed even after a failed flush, to free the handle; closing can itself report a write
    // error.
    const bool closed = std::fclose(m_out) == 0;
    const std::string reason = written && closed ? std::string() : LastWriteFailure();
    // From here the destructor has nothing to discard, so the failure branch below removes the
    // temporary file itself.
    m_out = nullptr;
    const ReplaceResult replaced =
        written && closed ? Replace(m_temporary, m_file) : ReplaceResult::Failed;
    if (replaced != ReplaceResult::Done) {
        std::error_code ignored;
        std::filesystem::remove(m_temporary, ignored);
        if (replaced == ReplaceResult::FileInUse)
            throw FileWriteError(
                m_file,
                Tr("SaveFile", "Den er åpen i et annet program; lukk den der og prøv igjen."));
        throw FileWriteError(m_file, reason);
    }
    RemoveLeftoversOf(m_file);
}

void SaveFileWriter::narrowPermissionsTo(std::filesystem::perms allowed) {
#ifdef _WIN32
    (void)allowed;
#else
    struct stat status {};
    // Bits are only taken away: a file of mode 0664 with 0755 allowed ends as 0644. The mask 07777
    // drops the file type held in st_mode.
    if (m_out && fstat(fileno(m_out), &status) == 0)
        fchmod(fileno(m_out), status.st_mode & static_cast<mode_t>(allowed) & 07777);
#endif
}

void SaveFileWriter::discard() {
    if (!m_out)
        return;
    // The file is closed first because Windows does not remove it while this handle is open.
    std::fclose(m_out);
    m_out = nullptr;
    std::error_code ignored;
    std::filesystem::remove(m_temporary, ignored);
}

void SaveFile(const std::filesystem::path& file, std::string_view content) {
    SaveFileWriter writer(file);
    writer.write(content);
    writer.commit();
}

void CopyFileWhole(const std::filesystem::path& from, const std::filesystem::path& to) {
    InputFile in(from);
    if (!in)
        throw std::runtime_error(CouldNotReadMessage(from));
    CopyFileWhole(in, from, to);
}

void CopyFileWhole(InputFile& in, const std::filesystem::path& from,
                   const std::filesystem::path& to) {
    // A stream already read to its end has its failure flag set, which would make the seek fail.
    in.clear();
    if (!in.seekg(0))
        throw std::runtime_error(CouldNotReadMessage(from));
    // In pieces: a read-back's files run to tens of megabytes.
    SaveFileWriter writer(to);
    std::error_code error;
    // Done before the first byte is written, so the content does not lie there with wider
    // permissions meanwhile.
    if (const auto status = std::filesystem::status(from, error); !error)
        writer.narrowPermissionsTo(status.permissions());
    std::vector<char> piece(ReadChunkBytes);
    // The last read falls short and fails, yet gcount tells what it got: with pieces of 4 bytes, a
    // file of 10 comes as 4, 4 and 2, and then 0 ends the loop.
    while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0)
        writer.write(std::string_view(piece.data(), static_cast<std::size_t>(in.gcount())));
    // Reaching the end also stops the loop, so a read error is told apart here; throwing before
    // commit leaves the target as it was.
    if (in.bad())
        throw std::runtime_error(CouldNotReadMessage(from));
    writer.commit();
}

} // namespace flokk
