#include "common/SaveFile.h"
#include "common/FileTime.h"
#include "common/PathText.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace flokk;
using namespace flokk::testing;
namespace fs = std::filesystem;

// A write that fails says why, in Norwegian, from the system's code.
TEST_F(TempFolderTest, AFailedWriteNamesTheFileAndTheReason) {
    EXPECT_EQ(WriteFailureReason(std::errc::no_space_on_device),
              "Det er ikke mer plass på disken.");
    EXPECT_EQ(WriteFailureReason(std::errc::read_only_file_system),
              "Mappa eller fila er skrivebeskyttet, eller du har ikke lov til å skrive der.");
    EXPECT_EQ(WriteFailureReason(std::errc::file_too_large),
              "Fila blir større enn systemet tillater.");
    EXPECT_EQ(WriteFailureReason(std::errc::interrupted), "");
#ifndef _WIN32 // what Windows answers for a long name varies with the system
    const fs::path tooLong = folder / std::string(300, 'x');
    try {
        SaveFile(tooLong, "x");
        ADD_FAILURE() << "written";
    } catch (const FileWriteError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Kunne ikke skrive fila \"" + PathText(tooLong) + "\". Navnet er for langt.");
    }
#endif
    const fs::path missing = folder / "borte" / "Prog.Txt";
    try {
        SaveFile(missing, "x");
        ADD_FAILURE() << "written";
    } catch (const FileWriteError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Kunne ikke skrive fila \"" + PathText(missing) + "\". Mappa finnes ikke.");
    }
}

// A write killed half-way leaves its temporary file; the next write of the same file clears
// those, and only those: however new, and never one still being written.
TEST_F(TempFolderTest, TheNextWriteRemovesLeftoversOfItsOwn) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {"Sauer.Data.tmp123456", "Sauer.Data.tmp7", "Sauer.Data.tmpx",
                             "Dyr.txt.tmp5", "Sauer.Data.tmp42", "Sauer.Data.tmp99"}) {
        std::ofstream(folder / name) << "half";
        if (std::string(name) != "Sauer.Data.tmp99") // killed a moment ago
            fs::last_write_time(folder / name, old);
    }
    // A write going on right now, held as the writer holds it.
#ifdef _WIN32
    std::ofstream inProgress(folder / "Sauer.Data.tmp42", std::ios::app);
#else
    const int inProgress = ::open((folder / "Sauer.Data.tmp42").c_str(), O_RDWR);
    ASSERT_EQ(::flock(inProgress, LOCK_EX), 0);
#endif
    SaveFile(folder / "Sauer.Data", "whole");
#ifndef _WIN32
    ::close(inProgress);
#endif
    EXPECT_FALSE(fs::exists(folder / "Sauer.Data.tmp99"));
    EXPECT_EQ(ReadAll(folder / "Sauer.Data"), "whole");
    EXPECT_FALSE(fs::exists(folder / "Sauer.Data.tmp123456"));
    EXPECT_FALSE(fs::exists(folder / "Sauer.Data.tmp7"));
    for (const char* kept : {"Sauer.Data.tmpx", "Dyr.txt.tmp5", "Sauer.Data.tmp42"})
        EXPECT_TRUE(fs::exists(folder / kept)) << kept;
}

// A copy is made in pieces: a file of several pieces arrives byte for byte, and a source that
// cannot be read leaves the old copy whole.
TEST_F(TempFolderTest, ACopyOfManyPiecesIsWholeOrNothing) {
    std::string content;
    for (long long i = 0; content.size() < 3'500'000; ++i)
        content += std::to_string(i * 7919) + (i % 3 ? ";" : "\r\n");
    std::ofstream(folder / "Resultat.Txt", std::ios::binary) << content;
    CopyFileWhole(folder / "Resultat.Txt", folder / "copy.txt");
    EXPECT_EQ(ReadAll(folder / "copy.txt"), content);

    EXPECT_THROW(CopyFileWhole(folder / "missing.txt", folder / "copy.txt"), std::runtime_error);
    EXPECT_THROW(CopyFileWhole(folder, folder / "copy.txt"), std::runtime_error);
    EXPECT_EQ(ReadAll(folder / "copy.txt"), content);
}

#ifndef _WIN32
// A file only its owner may read stays so when the archive copies it out.
TEST_F(TempFolderTest, ACopyIsNeverReadableByMoreThanItsSource) {
    namespace fs = std::filesystem;
    std::ofstream(folder / "Resultat.Txt", std::ios::binary) << "1;2\r\n";
    fs::permissions(folder / "Resultat.Txt", fs::perms::owner_read | fs::perms::owner_write);
    CopyFileWhole(folder / "Resultat.Txt", folder / "copy.txt");
    EXPECT_EQ(fs::status(folder / "copy.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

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

#ifdef _WIN32
namespace {

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(PathText(entry.path().filename()));
    return names;
}

} // namespace

// A read-only old file is replaced, as everywhere else, where only the folder decides.
TEST_F(TempFolderTest, AReadOnlyOldFileIsReplaced) {
    const fs::path file = folder / "Dozozez1234567890.Txt";
    SaveFile(file, "old");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    SaveFile(file, "new");
    EXPECT_EQ(ReadAll(file), "new");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"Dozozez1234567890.Txt"});
}

// A file that another program holds open (a spreadsheet showing the upload file) cannot be
// replaced: the message says so, the old file stays whole and nothing is left beside it.
TEST_F(TempFolderTest, AFileOpenInAnotherProgramStaysWholeAndTheMessageSaysWhy) {
    const fs::path file = folder / "Sauer.Data";
    SaveFile(file, "old");
    const HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    try {
        SaveFile(file, "new");
        ADD_FAILURE() << "replaced while open";
    } catch (const FileWriteError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Kunne ikke skrive fila \"" + PathText(file) +
                      "\". Den er åpen i et annet program; lukk den der og prøv igjen.");
    }
    CloseHandle(held);
    EXPECT_EQ(ReadAll(file), "old");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"Sauer.Data"});
    SaveFile(file, "new"); // and once it is closed, the write goes through
    EXPECT_EQ(ReadAll(file), "new");
}
#endif
