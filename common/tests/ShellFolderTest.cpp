#include "common/ShellFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace flokk;

namespace {

const char* const UserDirs = "# written by xdg-user-dirs-update\n"
                             "XDG_DESKTOP_DIR=\"$HOME/Skrivebord\"\n"
                             "XDG_DOCUMENTS_DIR=\"/data/Dokumenter\"\n";

} // namespace

TEST(XdgShellFolder, DesktopAndDocumentsFromUserDirs) {
    EXPECT_EQ(XdgShellFolder(0, UserDirs, "/home/ola"), "/home/ola/Skrivebord");
    EXPECT_EQ(XdgShellFolder(1, UserDirs, "/home/ola"), "/data/Dokumenter");
}

TEST(XdgShellFolder, HomeIsTheFallback) {
    EXPECT_EQ(XdgShellFolder(0, "", "/home/ola"), "/home/ola");
    EXPECT_EQ(XdgShellFolder(2, UserDirs, "/home/ola"), "/home/ola");
    EXPECT_EQ(XdgShellFolder(7, UserDirs, "/home/ola"), "/home/ola");
    EXPECT_EQ(XdgShellFolder(-1, UserDirs, "/home/ola"), "/home/ola");
    EXPECT_EQ(XdgShellFolder(0, "XDG_DESKTOP_DIR=\"relative\"\n", "/home/ola"), "/home/ola");
}

#ifndef _WIN32
TEST(ShellFolder, ReadsTheUsersConfigFolder) {
    const auto folder = std::filesystem::temp_directory_path() / "flokk-shellfolder-test";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "user-dirs.dirs") << UserDirs;
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    setenv("HOME", "/home/kari", 1);
    EXPECT_EQ(ShellFolder(0), "/home/kari/Skrivebord");
    EXPECT_EQ(ShellFolder(7), "/home/kari");
    std::filesystem::remove_all(folder);
    EXPECT_EQ(ShellFolder(0), "/home/kari");
}
#endif
