#include "common/Archive.h"
#include "common/PathText.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

using namespace flokk;
using namespace flokk::testing;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Names(const std::vector<fs::path>& folders) {
    std::vector<std::string> names;
    for (const fs::path& folder : folders)
        names.push_back(PathText(folder.filename()));
    return names;
}

} // namespace

// A PC whose clock was set back (a flat battery gives 2000-01-01): the folder made last is still
// the last, whatever its name says.
TEST_F(TempFolderTest, TheLastFolderIsTheOneMadeLastWhateverTheClockSaid) {
    std::ofstream(folder / "Resultat.Txt") << "lest";
    ArchiveFiles(folder, {2026, 5, 20, 10, 0, 0, 0}, "Høstvekt hentet", {folder / "Resultat.Txt"});
    ArchiveFiles(folder, {2000, 1, 1, 0, 5, 0, 0}, "Høstvekt hentet", {folder / "Resultat.Txt"});
    ArchiveFiles(folder, {2000, 1, 1, 0, 5, 0, 0}, "Vårvekt sendt", {});
    EXPECT_EQ(Names(ArchivedFolders(folder, " hentet")),
              (std::vector<std::string>{"2026-05-20 10.00.00 Høstvekt hentet",
                                        "2000-01-01 00.05.00 Høstvekt hentet"}));
    EXPECT_EQ(Names(ArchivedFolders(folder, "")).back(), "2000-01-01 00.05.00 Vårvekt sendt");
    EXPECT_EQ(ReadAll(folder / "Arkiv" / PathFromText("2000-01-01 00.05.00 Høstvekt hentet") /
                      "Resultat.Txt"),
              "lest");

    // Folders from before the order was kept come first, by their names.
    fs::create_directories(folder / "Arkiv" / PathFromText("2030-01-01 00.00.00 Vårvekt hentet"));
    EXPECT_EQ(Names(ArchivedFolders(folder, " hentet")).front(),
              "2030-01-01 00.00.00 Vårvekt hentet");
}

// Among many folders, made in an order their names do not follow, some before the order was kept
// and some named alike, the last one asked for is the last of the whole list's.
TEST_F(TempFolderTest, TheLastFolderIsFoundAsInTheWholeList) {
    const fs::path archive = folder / "Arkiv";
    for (int made = 0; made < 300; ++made) {
        const std::string name = "20" + std::to_string(10 + (made * 37) % 20) + "-05-20 10.00.0" +
                                 std::to_string(made % 10) +
                                 (made % 3 ? " Høstvekt hentet" : " Vårvekt sendt") + " (" +
                                 std::to_string(made) + ")";
        fs::create_directories(archive / PathFromText(name));
        if (made % 7) // the others were made before the order was kept
            std::ofstream(archive / PathFromText(name) / PathFromText("Rekkefølge.txt"))
                << (made * 11) % 301 << "\r\n";
    }
    const auto notEndingIn = [](char digit) {
        return [digit](const fs::path& named) { return PathText(named).back() != digit; };
    };
    for (const std::string ending : {" hentet", " sendt", ""})
        for (const char digit : {'x', ')', '0', '3'}) {
            std::vector<fs::path> all = ArchivedFolders(folder, ending);
            std::erase_if(all, [&](const fs::path& one) { return !notEndingIn(digit)(one); });
            const auto wanted = notEndingIn(digit);
            EXPECT_EQ(LastArchivedFolder(folder, ending, wanted),
                      all.empty() ? fs::path() : all.back())
                << ending << " " << digit;
        }
    EXPECT_EQ(LastArchivedFolder(folder, " hentet", [](const fs::path&) { return false; }),
              fs::path());
}

// An order number the program never writes (a sign, a number that would wrap) counts as none:
// the folder made last stays the last, and the next one after it.
TEST_F(TempFolderTest, AnOrderNumberNotWrittenByTheProgramCountsAsNone) {
    for (const char* written : {"-1", "18446744073709551615", "99999999999999999999", "1e5", "x"}) {
        fs::remove_all(folder / "Arkiv");
        const fs::path first =
            ArchiveFiles(folder, {2026, 5, 20, 10, 0, 0, 0}, "Høstvekt hentet", {});
        ArchiveFiles(folder, {2026, 5, 21, 10, 0, 0, 0}, "Høstvekt hentet", {});
        std::ofstream(first / PathFromText("Rekkefølge.txt"), std::ios::binary)
            << written << "\r\n";
        ArchiveFiles(folder, {2026, 5, 22, 10, 0, 0, 0}, "Høstvekt hentet", {});
        EXPECT_EQ(Names(ArchivedFolders(folder, " hentet")),
                  (std::vector<std::string>{"2026-05-20 10.00.00 Høstvekt hentet",
                                            "2026-05-21 10.00.00 Høstvekt hentet",
                                            "2026-05-22 10.00.00 Høstvekt hentet"}))
            << written;
    }
}

// What an archive stopped half-way left is never taken as a folder of the archive, and the next
// archive clears it once it is more than a minute old.
TEST_F(TempFolderTest, AnArchiveStoppedHalfWayLeavesNoFolderBehind) {
    const fs::path left =
        folder / "Arkiv" / PathFromText("2026-05-20 10.00.00 Høstvekt hentet 1.delvis");
    fs::create_directories(left);
    std::ofstream(left / "Resultat.Txt.tmp123") << "halv";
    EXPECT_TRUE(ArchivedFolders(folder, "").empty());
    ArchiveFiles(folder, {2026, 5, 20, 10, 0, 1, 0}, "Høstvekt hentet", {});
    EXPECT_TRUE(fs::exists(left)); // could still be being made
#ifndef _WIN32                     // the library sets no time on a folder there
    fs::last_write_time(left, fs::file_time_type::clock::now() - std::chrono::hours(1));
    ArchiveFiles(folder, {2026, 5, 20, 10, 0, 2, 0}, "Høstvekt hentet", {});
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(ArchivedFolders(folder, " hentet").size(), 2u);
#endif
}

// What the folder's maker writes is there before the folder has its name; when it fails, no
// folder is left, named or not, so that a message saying nothing was archived holds.
TEST_F(TempFolderTest, AFolderIsNamedOnlyOnceItsMakerHasWrittenItsPart) {
    std::ofstream(folder / "Resultat.Txt") << "lest";
    const fs::path made = ArchiveFiles(
        folder, {2026, 5, 20, 10, 0, 0, 0}, "Høstvekt hentet", {folder / "Resultat.Txt"},
        [](const fs::path& being) {
            EXPECT_TRUE(ArchivedFolders(being.parent_path().parent_path(), "").empty());
            EXPECT_EQ(ReadAll(being / "Resultat.Txt"), "lest");
            std::ofstream(being / "Rapport.csv") << "rapport";
        });
    EXPECT_EQ(ReadAll(made / "Rapport.csv"), "rapport");

    EXPECT_THROW(ArchiveFiles(folder, {2026, 5, 21, 10, 0, 0, 0}, "Høstvekt hentet",
                              {folder / "Resultat.Txt"},
                              [](const fs::path& being) {
                                  std::ofstream(being / "Rapport.csv.tmp1") << "halv";
                                  throw std::runtime_error("Disken er full.");
                              }),
                 std::runtime_error);
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "Arkiv"))
        if (entry.is_directory())
            left.push_back(PathText(entry.path().filename()));
    EXPECT_EQ(left, std::vector<std::string>{"2026-05-20 10.00.00 Høstvekt hentet"});
}

#ifndef _WIN32
// A link placed in the archive is no archived folder.
TEST_F(TempFolderTest, ALinkInTheArchiveIsNotFollowed) {
    fs::create_directories(folder / "elsewhere");
    fs::create_directories(folder / "Arkiv");
    fs::create_directory_symlink(folder / "elsewhere",
                                 folder / "Arkiv" /
                                     PathFromText("2026-05-20 10.00.00 Høstvekt hentet"));
    EXPECT_TRUE(ArchivedFolders(folder, " hentet").empty());
}
#endif
