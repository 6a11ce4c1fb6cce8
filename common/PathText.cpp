/*
 * Converts paths to and from UTF-8 text and tidies the separators in such text. The tidying
 * compares single bytes, which works in UTF-8 because no byte of a longer character equals an
 * ASCII separator.
 */
#include "common/PathText.h"

namespace flokk {

std::string PathText(const std::filesystem::path& path) {
    // Qt and a typed --data give '/', the core joins with '\' on Windows: one form for what
    // another program or the farmer reads.
    const auto text = std::filesystem::path(path).make_preferred().u8string();
    return std::string(text.begin(), text.end());
}

std::filesystem::path PathFromText(const std::string& utf8) {
    // Going through u8string makes the path read the bytes as UTF-8, not in the system's code page
    // on Windows.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string RemoveDoubleSeparators(std::string path, char separator) {
    if (path.size() < 2 || (path[0] == separator && path[1] == separator))
        return path;
    std::string result;
    result.reserve(path.size());
    for (char c : path) {
        // Only a separator right after a kept one is dropped: "a//b///c" becomes "a/b/c".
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
    // The root's length is never cut into: "E:\\\\" stops at "E:\\", and "///" at "/".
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
