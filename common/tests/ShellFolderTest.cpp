#include "common/ShellFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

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

#ifdef _WIN32
namespace {

const wchar_t* const ShellFoldersKey =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// The user's Shell Folders key as it was, put back whole when the test ends.
class SavedShellFolders {
  public:
    SavedShellFolders() {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, ShellFoldersKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
            return;
        m_existed = true;
        for (DWORD i = 0;; ++i) {
            wchar_t name[512];
            DWORD nameLength = 512, type = 0, size = 0;
            if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, nullptr, &size) !=
                ERROR_SUCCESS)
                break;
            Value value{name, type, std::vector<BYTE>(size)};
            nameLength = 512;
            RegEnumValueW(key, i, name, &nameLength, nullptr, &type, value.data.data(), &size);
            m_values.push_back(std::move(value));
        }
        RegCloseKey(key);
    }
    ~SavedShellFolders() {
        RegDeleteTreeW(HKEY_CURRENT_USER, ShellFoldersKey);
        if (!m_existed)
            return;
        HKEY key = CreateKey();
        for (const auto& value : m_values)
            RegSetValueExW(key, value.name.c_str(), 0, value.type, value.data.data(),
                           static_cast<DWORD>(value.data.size()));
        RegCloseKey(key);
    }

    static HKEY CreateKey() {
        HKEY key = nullptr;
        RegCreateKeyExW(HKEY_CURRENT_USER, ShellFoldersKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr);
        return key;
    }

  private:
    struct Value {
        std::wstring name;
        DWORD type;
        std::vector<BYTE> data;
    };
    bool m_existed = false;
    std::vector<Value> m_values;
};

void SetText(HKEY key, const wchar_t* name, const std::wstring& text, DWORD type = REG_SZ) {
    RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

} // namespace

// Every kind from its value, exactly as stored (an unexpanded variable stays), in UTF-8; "C:\"
// for an unknown kind or a missing key, empty for a missing value; a value that is not text is
// an error, not a folder.
TEST(ShellFolder, ReadsTheUsersShellFoldersKey) {
    const SavedShellFolders saved;
    const HKEY key = SavedShellFolders::CreateKey();
    ASSERT_NE(key, nullptr);
    SetText(key, L"Desktop", L"C:\\users\\Ola Nordmann\\Skrivebord på gården");
    SetText(key, L"Personal", L"D:\\Dokumenter");
    SetText(key, L"Programs", L"%APPDATA%\\Start Menu\\Programs", REG_EXPAND_SZ);
    SetText(key, L"CD Burning", L"C:\\Brenning");
    RegDeleteValueW(key, L"Favorites");
    EXPECT_EQ(ShellFolder(0), "C:\\users\\Ola Nordmann\\Skrivebord på gården");
    EXPECT_EQ(ShellFolder(1), "D:\\Dokumenter");
    EXPECT_EQ(ShellFolder(2), "%APPDATA%\\Start Menu\\Programs");
    EXPECT_EQ(ShellFolder(3), "C:\\Brenning");
    EXPECT_EQ(ShellFolder(4), "");
    EXPECT_EQ(ShellFolder(5), "C:\\");
    EXPECT_EQ(ShellFolder(-1), "C:\\");

    const DWORD number = 7;
    RegSetValueExW(key, L"Desktop", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                   sizeof number);
    EXPECT_THROW(ShellFolder(0), std::runtime_error);
    RegCloseKey(key);

    RegDeleteTreeW(HKEY_CURRENT_USER, ShellFoldersKey);
    EXPECT_EQ(ShellFolder(0), "C:\\");
}
#endif
