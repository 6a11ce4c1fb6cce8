/*
 * Tidies paths purely as text, without asking the file system whether they exist.
 */
#include "common/PathText.h"

namespace flokk {

std::string RemoveDoubleSeparators(std::string path, char separator) {
    if (path.size() < 2 || (path[0] == separator && path[1] == separator))
        return path;
    std::string result;
    result.reserve(path.size());
    for (char c : path) {
        // Compares with the last character kept, so with '/' the text "a//b///c" becomes "a/b/c".
        if (c == separator && !result.empty() && result.back() == separator)
            continue;
        result.push_back(c);
    }
    return result;
}

std::string WithoutTrailingSeparators(std::string folder) {
    const auto isSeparator = [](char c) { return c == '/' || c == '\\'; };
    const bool driveRoot =
        folder.size() >= 3 && folder[1] == ':' &&
        ((folder[0] >= 'A' && folder[0] <= 'Z') || (folder[0] >= 'a' && folder[0] <= 'z'));
    // The length never gone below: "E:\\" keeps its 3 characters and "///" ends as "/", while an
    // empty text stays empty.
    const std::size_t shortest = driveRoot ? 3 : 1;
    while (folder.size() > shortest && isSeparator(folder.back()))
        folder.pop_back();
    return folder;
}

std::string RemoveDoubleNativeSeparators(std::string path) {
#ifdef _WIN32
    return RemoveDoubleSeparators(std::move(path), '\\');
#else
    return RemoveDoubleSeparators(std::move(path), '/');
#endif
}

} // namespace flokk
