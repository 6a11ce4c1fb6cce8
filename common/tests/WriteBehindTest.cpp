#include "common/WriteBehind.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

using namespace flokk;
using namespace flokk::testing;
namespace fs = std::filesystem;

namespace {

// Pieces of odd sizes, some larger than a block, each line telling where it belongs.
std::string Pieces(std::size_t bytes, const std::function<void(std::string_view)>& write) {
    std::string whole;
    std::string piece;
    for (std::size_t line = 0; whole.size() < bytes; ++line) {
        piece += std::to_string(line) + ";øremerke\r\n";
        if (line % 7 == 0 || piece.size() > (3 << 20)) {
            write(piece);
            whole += piece;
            piece.clear();
        }
    }
    write(piece);
    return whole + piece;
}

} // namespace

TEST_F(TempFolderTest, AFileWrittenBehindIsWholeAndInOrder) {
    const fs::path file = folder / "Rapport.csv";
    SaveFile(file, "old");
    WriteBehindFile writer(file);
    const std::string whole =
        Pieces(7 << 20, [&writer](std::string_view piece) { writer.write(piece); });
    EXPECT_EQ(ReadAll(file), "old"); // nothing replaced before the commit
    writer.commit();
    EXPECT_EQ(ReadAll(file), whole);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

#ifndef _WIN32
// A disk that fills while a block is written on the writing thread: the error reaches the caller
// and the old file stays whole, with nothing beside it.
TEST_F(TempFolderTest, AWriteThatFailsBehindReachesTheCallerAndKeepsTheOldFile) {
    const fs::path file = folder / "Rapport.csv";
    SaveFile(file, "old");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 2 << 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool failed = false;
    try {
        WriteBehindFile writer(file);
        Pieces(8 << 20, [&writer](std::string_view piece) { writer.write(piece); });
        writer.commit();
    } catch (const FileWriteError& error) {
        failed = true;
        EXPECT_EQ(error.file(), file);
    }
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_TRUE(failed);
    EXPECT_EQ(ReadAll(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}
#endif
