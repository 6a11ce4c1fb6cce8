#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

namespace flokk {

// What the farmer is told when a file cannot be read, or not to its end (UTF-8).
std::string CouldNotReadMessage(const std::filesystem::path& file);
std::string CouldNotReadToTheEndMessage();

// No file the program reads comes near this: a million animals' flock file is a tenth of it.
constexpr std::uint64_t LargestInputFileBytes = std::uint64_t{1} << 30;

// A file from outside the program, opened for reading the one way every reader uses: only a plain
// file is read, checked on the open handle, so a pipe or a device put in its place (or linked
// there) can neither hang the reader nor feed it without end; and one larger than maxBytes is not
// read. A missing or unreadable file leaves the stream failed, as std::ifstream does, so that
// each caller says what that means (openError tells why); the rest throws std::runtime_error with
// the reason in Norwegian. A read that fails part way sets badbit.
class InputFile : public std::istream {
  public:
    // Whether the file may be reached through a link (the last step of its path).
    enum class Links { Followed, Refused };

    explicit InputFile(const std::filesystem::path& file,
                       std::uint64_t maxBytes = LargestInputFileBytes,
                       Links links = Links::Followed);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool is_open() const;
    // The system's reason the file could not be opened; none when it was.
    std::error_code openError() const;
    std::uint64_t size() const;
    // Lets go of the file (Windows keeps an open file from being replaced).
    void close();

  private:
    class Buffer;
    std::unique_ptr<Buffer> m_buffer;
};

} // namespace flokk
