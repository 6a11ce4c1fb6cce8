#pragma once

#include <string>
#include <string_view>

namespace flokk {

// The user's shell folders, by kind: 0 desktop, 1 documents, 2 start-menu programs,
// 3 CD burning, 4 favourites. UTF-8.
// Windows: the value under HKCU\...\Explorer\Shell Folders, a REG_EXPAND_SZ value with its
// variables expanded; "C:\" when the key cannot be opened or the kind is unknown, empty when
// the value is absent. Elsewhere: desktop and documents from the XDG user directories; the home
// folder otherwise.
std::string ShellFolder(int kind);

// The folder the upload file goes to. Windows: the desktop as Windows knows it (a desktop that
// OneDrive moved included), else the Shell Folders value, else the user's own folder; never a
// drive's root. Elsewhere: ShellFolder(0).
std::string DesktopFolder();

// The first of the candidates that names a folder and not a drive's root; empty when none does.
std::string FirstUsableFolder(std::initializer_list<std::string> candidates);

// The XDG rule on given inputs: the text of user-dirs.dirs (empty when it could not be read)
// and the home folder.
std::string XdgShellFolder(int kind, std::string_view userDirs, const std::string& home);

#ifdef _WIN32
// ShellFolder on a key of the caller's choice under HKEY_CURRENT_USER, so that tests need not
// touch the user's own.
std::string ShellFolderUnder(const wchar_t* key, int kind);
#endif

} // namespace flokk
