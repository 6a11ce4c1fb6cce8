#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

// Reads text written by another program, the one way every reader of a kind of file uses, at a
// fetch and from the archive alike: a byte-order mark selects UTF-8 or UTF-16 (either byte
// order), a start where every other byte is NUL is UTF-16 without a mark, otherwise the text is
// Windows-1252. Lines end with CR LF, CR or LF; a DOS end-of-file mark (Ctrl+Z) after the text is
// none of it. Each line comes as Windows-1252 (a character it cannot hold becomes "?"), without
// its end, cut to LongestLineBytes when longer. Streams.
// Throws std::runtime_error when reading fails part way.
// onLine is called with a std::string_view.
template <typename OnLine> void ForEachTextLine(std::istream& in, OnLine&& onLine);

std::vector<std::string> ReadTextLines(std::istream& in);
// Empty when the file cannot be opened; throws std::runtime_error for what is not a plain file
// (a pipe would hang the reader).
std::optional<std::vector<std::string>> ReadTextFileLines(const std::filesystem::path& file);

// The same for the first maxBytes of the file at most; cut tells that there was more.
struct TextFileStart {
    std::vector<std::string> lines;
    bool cut = false;
};
std::optional<TextFileStart> ReadTextFileStart(const std::filesystem::path& file,
                                               std::size_t maxBytes);

} // namespace flokk

#include "common/ForEachTextLine.h"
