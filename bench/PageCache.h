#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace flokk::bench {

// Puts a file in the page cache as a file read from disk, not as one just written: this system
// reads a file it has just written up to half as fast as the same bytes read back from disk, so a
// floor measured on it would move with the file's age.
inline void CacheAsReadFromDisk(const std::filesystem::path& file) {
    if (const int fd = ::open(file.c_str(), O_RDONLY); fd >= 0) {
        ::fdatasync(fd); // pages not yet on disk would stay
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> buffer(1 << 20);
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount())
        ;
}

} // namespace flokk::bench
