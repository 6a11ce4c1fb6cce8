#include "common/ShellFolder.h"

#ifdef _WIN32

#include "common/TextCodec.h"

#include <stdexcept>
#include <windows.h>

namespace flokk {

std::string ShellFolder(int kind) {
    static const wchar_t* const names[] = {L"Desktop", L"Personal", L"Programs", L"CD Burning",
                                           L"Favorites"};
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER,
                      L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0,
                      KEY_READ, &key) != ERROR_SUCCESS)
        return "C:\\";
    if (kind < 0 || kind > 4) {
        RegCloseKey(key);
        return "C:\\";
    }
    DWORD type = 0;
    DWORD size = 0;
    std::string result;
    LSTATUS status = RegQueryValueExW(key, names[kind], nullptr, &type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        if (type != REG_SZ && type != REG_EXPAND_SZ) {
            RegCloseKey(key);
            throw std::runtime_error("Skrivebordsmappa i registeret er ikke tekst.");
        }
        std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
        RegQueryValueExW(key, names[kind], nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                         &size);
        value.resize(wcsnlen(value.c_str(), value.size()));
        result = Utf16ToUtf8(value);
    }
    RegCloseKey(key);
    return result;
}

} // namespace flokk

#else

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace flokk {

namespace {

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "/";
}

} // namespace

std::string ShellFolder(int kind) {
    const std::string home = HomeFolder();
    std::string configHome;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        configHome = config;
    else
        configHome = home + "/.config";
    std::ifstream file(configHome + "/user-dirs.dirs", std::ios::binary);
    std::ostringstream text;
    if (file)
        text << file.rdbuf();
    return XdgShellFolder(kind, text.str(), home);
}

} // namespace flokk

#endif
