#pragma once

#include <filesystem>
#include <string>

namespace flokk {

// The path as UTF-8 text in the platform's own form (backslashes on Windows), for messages and
// other programs' arguments, and a path from UTF-8 text.
std::string PathText(const std::filesystem::path& path);
std::filesystem::path PathFromText(const std::string& utf8);

// Shrinks every run of separators after the first character to one; a path that begins with
// two separators (a network path) comes back wholly unchanged.
std::string RemoveDoubleSeparators(std::string path, char separator);

// The rule with this platform's separator, for paths the program builds itself.
std::string RemoveDoubleNativeSeparators(std::string path);

// A folder's text without the separators ("/" or "\\") at its end, unless they are its root:
// "E:\\" stays, since "E:" alone is the drive's current folder, not its root.
std::string WithoutTrailingSeparators(std::string folder);

} // namespace flokk
