#include "common/PathText.h"

namespace flokk {

std::string RemoveDoubleSeparators(std::string path, char separator) {
    if (path.size() < 2 || (path[0] == separator && path[1] == separator))
        return path;
    std::string result;
    result.reserve(path.size());
    for (char c : path) {
        if (c == separator && !result.empty() && result.back() == separator)
            continue;
        result.push_back(c);
    }
    return result;
}

std::string RemoveDoubleNativeSeparators(std::string path) {
#ifdef _WIN32
    return RemoveDoubleSeparators(std::move(path), '\\');
#else
    return RemoveDoubleSeparators(std::move(path), '/');
#endif
}

} // namespace flokk
