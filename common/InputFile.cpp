/*
 * Opens an outside file on the system's own handle, checks its kind and size there, and serves its
 * bytes through std::istream. The InputFile constructor builds a Buffer, which does the opening
 * and checking, and then sets it as the stream's buffer. Stream reads end in underflow or xsgetn,
 * and both fetch through readInto, which advances m_position and enforces the size bound. Seeks
 * end in seekpos, which moves the handle, m_position and the get area together.
 */
#include "common/InputFile.h"

#include "common/PathText.h"
#include "common/ReadChunk.h"
#include "common/Translate.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace flokk {

std::string CouldNotReadMessage(const std::filesystem::path& file) {
    return Fill(Tr("InputFile", "Kunne ikke lese fila \"%1\"."), PathText(file));
}

std::string CouldNotReadToTheEndMessage() {
    return Tr("InputFile", "Kunne ikke lese fila til endes.");
}

namespace {

[[noreturn]] void RefuseNotPlain(const std::filesystem::path& file) {
    throw std::runtime_error(
        Fill(Tr("InputFile", "\"%1\" er ikke en vanlig fil og kan ikke leses."), PathText(file)));
}

[[noreturn]] void RefuseLink(const std::filesystem::path& file) {
    throw std::runtime_error(Fill(Tr("InputFile", "\"%1\" er en lenke til en annen fil, og en fil "
                                                  "i arkivet blir aldri lest gjennom en lenke."),
                                  PathText(file)));
}

// Rounds the bound down to whole units of 1024 * 1024 bytes: 1 << 30 is shown as 1024 MB.
[[noreturn]] void RefuseTooLarge(const std::filesystem::path& file, std::uint64_t maxBytes) {
    throw std::runtime_error(Fill(Tr("InputFile", "Fila \"%1\" er større enn %2 MB, og det kan "
                                                  "ingen fil programmet leser være. Den blir ikke "
                                                  "lest."),
                                  PathText(file), maxBytes / (1024 * 1024)));
}

} // namespace

// Reads through the system's own handle, so that what was checked is what is read.
class InputFile::Buffer : public std::streambuf {
  public:
    // A constructor that throws gets no call to its destructor, so each refusal made while
    // m_handle is open closes it first.
    Buffer(const std::filesystem::path& file, std::uint64_t maxBytes, Links links)
        : m_file(file), m_maxBytes(maxBytes), m_piece(ReadChunkBytes) {
        const bool refuseLinks = links == Links::Refused;
#ifdef _WIN32
        // A symbolic link or a junction is told by its own tag; other reparse points (a file
        // kept in the cloud) are files like any other.
        if (refuseLinks) {
            // Opens the link itself, not what it leads to; the backup flag is needed because a
            // junction is a directory. If this fails nothing is decided here, and the ordinary
            // open below reports the error.
            const HANDLE link = CreateFileW(
                file.c_str(), FILE_READ_ATTRIBUTES,
                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
            if (link != INVALID_HANDLE_VALUE) {
                FILE_ATTRIBUTE_TAG_INFO tag{};
                const bool isLink =
                    GetFileInformationByHandleEx(link, FileAttributeTagInfo, &tag, sizeof tag) &&
                    (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
                    (tag.ReparseTag == IO_REPARSE_TAG_SYMLINK ||
                     tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT);
                CloseHandle(link);
                if (isLink)
                    RefuseLink(file);
            }
        }
        m_handle = CreateFileW(file.c_str(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (m_handle == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            // Without the backup flag CreateFileW refuses a directory with access denied, as it
            // does a protected file. m_openError only takes is_directory's own error here and is
            // overwritten next.
            if (error == ERROR_ACCESS_DENIED && std::filesystem::is_directory(file, m_openError))
                RefuseNotPlain(file);
            m_openError.assign(static_cast<int>(error), std::system_category());
            return;
        }
        BY_HANDLE_FILE_INFORMATION information{};
        LARGE_INTEGER size{};
        if (GetFileType(m_handle) != FILE_TYPE_DISK ||
            !GetFileInformationByHandle(m_handle, &information) ||
            (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
            !GetFileSizeEx(m_handle, &size)) {
            close();
            RefuseNotPlain(file);
        }
        m_size = static_cast<std::uint64_t>(size.QuadPart);
#else
        // Not blocking: opening a pipe for reading would wait for a writer.
        m_handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK |
                                            (refuseLinks ? O_NOFOLLOW : 0));
        if (m_handle < 0) {
            if (errno == ENXIO) // a socket
                RefuseNotPlain(file);
            int error = errno;
            // A link that leads nowhere, or in a ring, is told as it would be when followed.
            struct stat link {};
            // With O_NOFOLLOW a link as the last step gives ELOOP, but so does a ring of links
            // earlier in the path; lstat tells which, as it looks at the last step itself.
            if (error == ELOOP && refuseLinks && ::lstat(file.c_str(), &link) == 0 &&
                S_ISLNK(link.st_mode)) {
                // stat follows the link: success means it leads somewhere, and the refusal depends
                // on what is there. Failure leaves the errno that following it would have given,
                // such as ENOENT for a missing target.
                if (::stat(file.c_str(), &link) == 0) {
                    if (!S_ISREG(link.st_mode))
                        RefuseNotPlain(file);
                    RefuseLink(file);
                }
                error = errno;
            }
            m_openError.assign(error, std::generic_category());
            return;
        }
        struct stat status {};
        // A directory opens without error for reading, so it is turned away here, as pipes and
        // devices are.
        if (::fstat(m_handle, &status) != 0 || !S_ISREG(status.st_mode)) {
            close();
            RefuseNotPlain(file);
        }
        m_size = static_cast<std::uint64_t>(status.st_size);
#endif
        if (m_size > m_maxBytes) {
            close();
            RefuseTooLarge(file, m_maxBytes);
        }
    }
    ~Buffer() override {
        close();
    }

    bool isOpen() const {
        return m_handle != Closed;
    }

    // May run twice, from InputFile::close and then the destructor; Closed makes the second call
    // do nothing. Clearing the get area drops what was buffered, so later reads meet the end of
    // the file.
    void close() {
        if (!isOpen())
            return;
#ifdef _WIN32
        CloseHandle(m_handle);
#else
        ::close(m_handle);
#endif
        m_handle = Closed;
        setg(nullptr, nullptr, nullptr);
    }
    std::uint64_t size() const {
        return m_size;
    }
    std::error_code openError() const {
        return m_openError;
    }

  protected:
    // Hands out the current byte without consuming it, refilling m_piece only when the get area is
    // used up. to_int_type keeps a byte of 0xFF from being taken for end of file.
    int_type underflow() override {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        if (!isOpen())
            return traits_type::eof();
        const std::size_t got = readInto(m_piece.data(), m_piece.size());
        if (got == 0)
            return traits_type::eof();
        setg(m_piece.data(), m_piece.data(), m_piece.data() + got);
        return traits_type::to_int_type(*gptr());
    }

    // What is buffered, then whole pieces straight into the reader's memory, not copied through
    // the buffer.
    std::streamsize xsgetn(char* into, std::streamsize wanted) override {
        // With 100 bytes buffered and 200000 wanted, the first round copies the 100 and the second
        // asks the system for 199900 directly. Should it give only 190000, the 9900 left are fewer
        // than a piece of 65536, so underflow fills the buffer and the next round copies from it.
        std::streamsize given = 0;
        while (given < wanted) {
            if (gptr() < egptr()) {
                const std::streamsize part =
                    std::min<std::streamsize>(wanted - given, egptr() - gptr());
                std::copy_n(gptr(), part, into + given);
                gbump(static_cast<int>(part));
                given += part;
            } else if (const auto rest = static_cast<std::size_t>(wanted - given);
                       rest >= m_piece.size() && isOpen()) {
                const std::size_t got = readInto(into + given, std::min(rest, LargestRead));
                if (got == 0)
                    break;
                given += static_cast<std::streamsize>(got);
            } else if (traits_type::eq_int_type(underflow(), traits_type::eof())) {
                break;
            }
        }
        return given;
    }

    // The reader stands behind m_position by what is buffered but unread: at 65536 with 65000
    // unread it is at 536, and 10 on from cur is 546. Even tellg, which asks for 0 from cur,
    // empties the buffer through seekpos.
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction,
                     std::ios_base::openmode) override {
        const auto buffered = static_cast<off_type>(egptr() - gptr());
        const auto here = static_cast<off_type>(m_position) - buffered;
        off_type target = offset;
        if (direction == std::ios_base::cur)
            target += here;
        else if (direction == std::ios_base::end)
            target += static_cast<off_type>(m_size);
        return seekpos(pos_type(target), std::ios_base::in);
    }

    // The handle is moved first; if that fails, m_position and the get area stay as they were.
    // After a move the empty get area makes the next read fetch from the new position.
    pos_type seekpos(pos_type position, std::ios_base::openmode) override {
        const auto target = static_cast<off_type>(position);
        if (!isOpen() || target < 0 || !moveTo(static_cast<std::uint64_t>(target)))
            return pos_type(off_type(-1));
        m_position = static_cast<std::uint64_t>(target);
        setg(m_piece.data(), m_piece.data(), m_piece.data());
        return position;
    }

  private:
#ifdef _WIN32
    using Handle = HANDLE;
    static inline const Handle Closed = INVALID_HANDLE_VALUE;
#else
    using Handle = int;
    static constexpr Handle Closed = -1;
#endif

    // Small enough for the DWORD that ReadFile counts in, so the cast in readInto cuts nothing
    // off.
    static constexpr std::size_t LargestRead = std::size_t{1} << 30;

    // At most LargestRead bytes; 0 at the end of the file.
    std::size_t readInto(char* into, std::size_t bytes) {
#ifdef _WIN32
        DWORD got = 0;
        if (!ReadFile(m_handle, into, static_cast<DWORD>(bytes), &got, nullptr))
            throw std::runtime_error(CouldNotReadMessage(m_file));
#else
        ssize_t got = 0;
        while ((got = ::read(m_handle, into, bytes)) < 0)
            if (errno != EINTR)
                throw std::runtime_error(CouldNotReadMessage(m_file));
#endif
        // A file that grew past the bound while it was read is refused as a larger one is.
        if ((m_position += static_cast<std::uint64_t>(got)) > m_maxBytes)
            RefuseTooLarge(m_file, m_maxBytes);
        return static_cast<std::size_t>(got);
    }

    bool moveTo(std::uint64_t position) {
#ifdef _WIN32
        LARGE_INTEGER to{};
        to.QuadPart = static_cast<LONGLONG>(position);
        return SetFilePointerEx(m_handle, to, nullptr, FILE_BEGIN) != 0;
#else
        return ::lseek(m_handle, static_cast<off_t>(position), SEEK_SET) >= 0;
#endif
    }

    std::filesystem::path m_file;
    std::uint64_t m_maxBytes;
    std::uint64_t m_size = 0;
    std::uint64_t m_position = 0; // of the end of what is buffered
    std::vector<char> m_piece;
    Handle m_handle = Closed;
    std::error_code m_openError;
};

InputFile::InputFile(const std::filesystem::path& file, std::uint64_t maxBytes, Links links)
    : std::istream(nullptr), m_buffer(std::make_unique<Buffer>(file, maxBytes, links)) {
    // The base is constructed before m_buffer exists, so it starts with no buffer; init then sets
    // the real one and clears the badbit that the null one gave.
    init(m_buffer.get());
    if (!m_buffer->isOpen())
        setstate(std::ios_base::failbit);
}

// Defined here, where Buffer is a complete type, as unique_ptr needs to delete it.
InputFile::~InputFile() = default;

bool InputFile::is_open() const {
    return m_buffer->isOpen();
}

std::error_code InputFile::openError() const {
    return m_buffer->openError();
}

// The size when the file was opened: it stays after close, and is 0 if the open failed.
std::uint64_t InputFile::size() const {
    return m_buffer->size();
}

void InputFile::close() {
    m_buffer->close();
}

} // namespace flokk
