/*
 * Finds the user's own folders, above all the desktop, as UTF-8 paths, in one way for Windows and
 * another for other systems. On Windows the desktop is asked of the system first and of the
 * registry second. Elsewhere the home folder and the text of user-dirs.dirs are gathered here and
 * handed to XdgShellFolder, which applies the rule. FirstUsableFolder picks from candidates given
 * in order of preference.
 */
#include "common/ShellFolder.h"

#include "common/InputFile.h"
#include "common/PathText.h"
#include "common/Translate.h"

#ifdef _WIN32

#include "common/TextCodec.h"

#include <stdexcept>
#include <windows.h>
// windows.h first
#include <knownfolders.h>
#include <shlobj.h>

namespace flokk {

namespace {

// The first call only asks for the length, which includes the terminating null; the null is cut
// off again after the second. If the length cannot be had, the text comes back unexpanded.
std::wstring Expanded(const std::wstring& text) {
    const DWORD size = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
    if (size == 0)
        return text;
    std::wstring expanded(size, L'\0');
    ExpandEnvironmentStringsW(text.c_str(), expanded.data(), size);
    expanded.resize(wcsnlen(expanded.c_str(), expanded.size()));
    return expanded;
}

std::string KnownFolder(const KNOWNFOLDERID& id) {
    PWSTR path = nullptr;
    std::string result;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)) && path)
        result = Utf16ToUtf8(path);
    // The path must be freed whether or not the call succeeded; freeing null does nothing.
    CoTaskMemFree(path);
    return result;
}

} // namespace

std::string ShellFolderUnder(const wchar_t* keyName, int kind) {
    // The position in this list is the kind, so the order must not change.
    static const wchar_t* const names[] = {L"Desktop", L"Personal", L"Programs", L"CD Burning",
                                           L"Favorites"};
    if (kind < 0 || kind > 4)
        return "C:\\";
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyName, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "C:\\";
    DWORD type = 0;
    DWORD size = 0;
    std::string result;
    if (RegQueryValueExW(key, names[kind], nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        if (type != REG_SZ && type != REG_EXPAND_SZ) {
            RegCloseKey(key);
            throw std::runtime_error(
                Tr("ShellFolder", "Skrivebordsmappa i registeret er ikke tekst."));
        }
        // The size is in bytes and the stored text may lack its terminating null, so one character
        // is added: 20 bytes give room for 11 characters, the last of them null.
        std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
        RegQueryValueExW(key, names[kind], nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                         &size);
        value.resize(wcsnlen(value.c_str(), value.size()));
        // Windows itself writes "%USERPROFILE%\..." here as REG_EXPAND_SZ.
        result = Utf16ToUtf8(type == REG_EXPAND_SZ ? Expanded(value) : value);
    }
    RegCloseKey(key);
    return result;
}

std::string ShellFolder(int kind) {
    return ShellFolderUnder(
        L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", kind);
}

// KnownFolder gives an empty text on failure, which FirstUsableFolder passes over for the next
// candidate.
std::string DesktopFolder() {
    // The Shell Folders key is a copy kept for old programs and may lag behind a moved desktop.
    return FirstUsableFolder(
        {KnownFolder(FOLDERID_Desktop), ShellFolder(0), KnownFolder(FOLDERID_Profile)});
}

} // namespace flokk

#else

#include <cstdlib>
#include <pwd.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace flokk {

namespace {

std::string HomeFolder() {
    // An empty HOME counts as unset; then the password database is asked, and "/" is the last
    // resort.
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
    // Stays empty when the file cannot be opened, which XdgShellFolder takes as no settings.
    std::ostringstream text;
    try {
        InputFile file(configHome + "/user-dirs.dirs", 1 << 20);
        if (file)
            text << file.rdbuf();
    } catch (const std::runtime_error&) { // not a plain file: as if there were none
    }
    return XdgShellFolder(kind, text.str(), home);
}

std::string DesktopFolder() {
    return ShellFolder(0);
}

} // namespace flokk

#endif

namespace flokk {

std::string FirstUsableFolder(std::initializer_list<std::string> candidates) {
    for (const std::string& folder : candidates) {
        const std::string trimmed = WithoutTrailingSeparators(folder);
        // Two or three characters with a colon second cover both "C:" and "C:\". The trimmed form
        // serves for the test alone; the candidate is returned as it was given.
        const bool driveRoot = trimmed.size() <= 3 && trimmed.size() >= 2 && trimmed[1] == ':';
        if (!trimmed.empty() && !driveRoot && trimmed != "/" && trimmed != "\\")
            return folder;
    }
    return {};
}

} // namespace flokk
