#pragma once

#include <string>
#include <string_view>

namespace flokk {

// The user's shell folders, by kind: 0 desktop, 1 documents, 2 start-menu programs,
// 3 CD burning, 4 favourites. UTF-8.
// Windows: the value under HKCU\...\Explorer\Shell Folders exactly as stored; "C:\" when the key
// cannot be opened or the kind is unknown, empty when the value is absent.
// Elsewhere: desktop and documents from the XDG user directories; the home folder otherwise.
std::string ShellFolder(int kind);

// The XDG rule on given inputs: the text of user-dirs.dirs (empty when it could not be read)
// and the home folder.
std::string XdgShellFolder(int kind, std::string_view userDirs, const std::string& home);

} // namespace flokk
