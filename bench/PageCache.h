#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace flokk::bench {

// Puts a file in the page cache as a file read from disk, not as one just written: the system
// reads a file it has just written at up to half the speed (pages cached one by one instead of in
// large pieces), and a floor measured on such a file would move with the file's age.
inline void CacheAsReadFromDisk(const std::filesystem::path& file) {
    if (const int fd = ::open(file.c_str(), O_RDONLY); fd >= 0) {
        ::fdatasync(fd); // only written pages can be dropped
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> buffer(1 << 20);
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount())
        ;
}

} // namespace flokk::bench
