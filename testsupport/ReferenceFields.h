#pragma once

// A tab-separated line's fields one by one, the plain way: the flock import splits its columns
// in one pass, and the tests and the fuzz target compare it with this.

#include <string_view>

namespace flokk::testing {

// Field n (1 or more) of a tab-separated line: the text after the n-th tab up to the next tab or
// the end of the line; empty when the line has fewer than n tabs.
inline std::string_view TabField(int n, std::string_view line) {
    std::size_t start = 0;
    for (int tab = 0; tab < n; ++tab) {
        const std::size_t found = line.find('\t', start);
        if (found == std::string_view::npos)
            return {};
        start = found + 1;
    }
    const std::size_t end = line.find('\t', start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

} // namespace flokk::testing
