#include "common/SaveFile.h"
#include "common/FileTime.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#endif

using namespace flokk;
using namespace flokk::testing;
namespace fs = std::filesystem;

// A write killed half-way leaves its temporary file; the next write of the same file clears
// those, and only those.
TEST_F(TempFolderTest, TheNextWriteRemovesLeftoversOfItsOwn) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {"Sauer.Data.tmp123456", "Sauer.Data.tmp7", "Sauer.Data.tmpx",
                             "Dyr.txt.tmp5", "Sauer.Data.tmp42"}) {
        std::ofstream(folder / name) << "half";
        if (std::string(name) != "Sauer.Data.tmp42") // a write going on right now
            fs::last_write_time(folder / name, old);
    }
    SaveFile(folder / "Sauer.Data", "whole");
    EXPECT_EQ(ReadAll(folder / "Sauer.Data"), "whole");
    EXPECT_FALSE(fs::exists(folder / "Sauer.Data.tmp123456"));
    EXPECT_FALSE(fs::exists(folder / "Sauer.Data.tmp7"));
    for (const char* kept : {"Sauer.Data.tmpx", "Dyr.txt.tmp5", "Sauer.Data.tmp42"})
        EXPECT_TRUE(fs::exists(folder / kept)) << kept;
}

#ifndef _WIN32
TEST_F(TempFolderTest, AFileTimeBeyondTheLibrarysRangeIsANorwegianError) {
    std::ofstream(folder / "1234567890S.Dat") << "4\t1234567890\n";
    const timespec times[2] = {{10'000'000'000, 0}, {10'000'000'000, 0}}; // in the year 2286
    ASSERT_EQ(utimensat(AT_FDCWD, (folder / "1234567890S.Dat").c_str(), times, 0), 0);
    try {
        FileModificationTime(folder / "1234567890S.Dat");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Kunne ikke lese når fila \"" +
                                                 PathText(folder / "1234567890S.Dat") +
                                                 "\" ble lagret. Sjekk datoen på fila.");
    }
}
#endif
