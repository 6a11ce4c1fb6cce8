/*
 * Checks how a numbered folder kind becomes a path: first from user-dirs text passed straight in,
 * then through the environment and a real user-dirs.dirs file, and on Windows from a registry key
 * that the tests create and delete themselves. In the cases here, kind 0 is the desktop and kind 1
 * the documents. Other tests cover the choice among candidate folders, where an empty path or a
 * bare root is passed over, and the desktop folder that results on the machine running them.
 */
#include "common/ShellFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef _WIN32
#include "common/TextCodec.h"

#include <windows.h>
// windows.h first
#include <shlobj.h>
#endif

using namespace flokk;

namespace {

// One path starts from $HOME and one is absolute, so both forms are read, after a comment line
// that has to be skipped.
const char* const UserDirs = "# written by xdg-user-dirs-update\n"
                             "XDG_DESKTOP_DIR=\"$HOME/Skrivebord\"\n"
                             "XDG_DOCUMENTS_DIR=\"/data/Dokumenter\"\n";

} // namespace

TEST(XdgShellFolder, DesktopAndDocumentsFromUserDirs) {
    EXPECT_EQ(XdgShellFolder(0, UserDirs, "/home/ola"), "/home/ola/Skrivebord");
    EXPECT_EQ(XdgShellFolder(1, UserDirs, "/home/ola"), "/data/Dokumenter");
}

// Home is the answer for empty text, for a kind without a line in the text, for numbers out of
// range on either side, and for a path that is neither absolute nor under $HOME.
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
    // With the file gone, the same call that gave Skrivebord must give the home folder, so an
    // answer kept from the earlier call would fail here.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(ShellFolder(0), "/home/kari");
}
#endif

TEST(DesktopFolder, NeverADriveRoot) {
    struct Row {
        std::initializer_list<std::string> candidates;
        std::string chosen;
    };
    // The first candidate that is neither empty nor a root wins. "D:", "d:/" and "/" all count as
    // roots, and when nothing is left the result is empty.
    const Row rows[] = {
        {{"C:\\Users\\Ola\\OneDrive\\Skrivebord", "C:\\Users\\Ola\\Desktop"},
         "C:\\Users\\Ola\\OneDrive\\Skrivebord"},
        {{"", "C:\\Users\\Ola\\Desktop", "C:\\Users\\Ola"}, "C:\\Users\\Ola\\Desktop"},
        {{"", "C:\\", "C:\\Users\\Ola"}, "C:\\Users\\Ola"},
        {{"D:", "d:/", "/", "C:\\Users\\Ola"}, "C:\\Users\\Ola"},
        {{"", "C:\\", ""}, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FirstUsableFolder(row.candidates), row.chosen) << row.chosen;
    // The real desktop must come through the filter unchanged, which a drive root would not.
    const std::string desktop = DesktopFolder();
    EXPECT_EQ(FirstUsableFolder({desktop}), desktop);
}

#ifdef _WIN32
namespace {

// A key of the tests' own, shaped like the user's Shell Folders key, which stays untouched.
const wchar_t* const TestKey = L"Software\\FlokkregORV-test\\Shell Folders";

// The key stays null if it cannot be created, which the caller checks; the caller also closes it.
HKEY CreateTestKey() {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, TestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                    nullptr);
    return key;
}

// The size is in bytes and includes the closing null: "D:\Dokumenter" is 13 characters, so (13 +
// 1) * 2 = 28 bytes.
void SetText(HKEY key, const wchar_t* name, const std::wstring& text, DWORD type = REG_SZ) {
    RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

} // namespace

// Every kind from its value in UTF-8, a REG_EXPAND_SZ value expanded as Windows writes them;
// "C:\" for an unknown kind or a missing key, empty for a missing value; a value that is not
// text is an error, not a folder.
TEST(ShellFolder, ReadsAShellFoldersKey) {
    // Clears what an interrupted run may have left; a key that is not there is fine.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\FlokkregORV-test");
    const HKEY key = CreateTestKey();
    ASSERT_NE(key, nullptr);
    SetText(key, L"Desktop", L"C:\\users\\Ola Nordmann\\Skrivebord på gården");
    SetText(key, L"Personal", L"D:\\Dokumenter");
    SetText(key, L"Programs", L"%FLOKK_TEST_START%\\Programs", REG_EXPAND_SZ);
    SetText(key, L"CD Burning", L"%FLOKK_TEST_UNSET%\\Brenning");
    RegDeleteValueW(key, L"Favorites");
    SetEnvironmentVariableW(L"FLOKK_TEST_START", L"C:\\Start-meny på gården");
    EXPECT_EQ(ShellFolderUnder(TestKey, 0), "C:\\users\\Ola Nordmann\\Skrivebord på gården");
    EXPECT_EQ(ShellFolderUnder(TestKey, 1), "D:\\Dokumenter");
    EXPECT_EQ(ShellFolderUnder(TestKey, 2), "C:\\Start-meny på gården\\Programs");
    EXPECT_EQ(ShellFolderUnder(TestKey, 3), "%FLOKK_TEST_UNSET%\\Brenning"); // REG_SZ: as stored
    EXPECT_EQ(ShellFolderUnder(TestKey, 4), "");
    EXPECT_EQ(ShellFolderUnder(TestKey, 5), "C:\\");
    EXPECT_EQ(ShellFolderUnder(TestKey, -1), "C:\\");

    const DWORD number = 7;
    // Replaces the Desktop text with a number, so kind 0, which was read without trouble above,
    // must now throw.
    RegSetValueExW(key, L"Desktop", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                   sizeof number);
    EXPECT_THROW(ShellFolderUnder(TestKey, 0), std::runtime_error);
    RegCloseKey(key);

    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\FlokkregORV-test");
    EXPECT_EQ(ShellFolderUnder(TestKey, 0), "C:\\");
}

// The desktop Windows names, which need not be the legacy key's copy.
TEST(DesktopFolder, IsTheKnownFolder) {
    wchar_t path[MAX_PATH];
    ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, path), S_OK);
    EXPECT_EQ(DesktopFolder(), Utf16ToUtf8(path));
}
#endif
