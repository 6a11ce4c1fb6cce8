#pragma once

#include "common/SaveFile.h"

#include <filesystem>
#include <future>
#include <string>
#include <string_view>

namespace flokk {

// A file written whole or not at all, like SaveFileWriter, but on a thread of its own: the
// pieces are gathered into large blocks, and each block is written while the caller makes the
// next. A write error comes back from the next write() or from commit().
class WriteBehindFile {
  public:
    explicit WriteBehindFile(std::filesystem::path file); // throws FileWriteError
    ~WriteBehindFile(); // waits for the thread; a file not committed is discarded
    WriteBehindFile(const WriteBehindFile&) = delete;
    WriteBehindFile& operator=(const WriteBehindFile&) = delete;

    void write(std::string_view piece); // throws FileWriteError
    void commit();                      // throws FileWriteError

  private:
    void waitForBlock();

    SaveFileWriter m_writer;
    std::string m_gathering;
    std::string m_writing;
    std::future<void> m_block;
};

} // namespace flokk
