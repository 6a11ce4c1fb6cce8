#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace flokk {

// Reads text written by another program: a byte-order mark selects UTF-8 or UTF-16 (either byte
// order), otherwise the text is Windows-1252. Lines end with CR LF, CR or LF. The lines come back
// as Windows-1252 (a character it cannot hold becomes "?"), without their ends.
std::vector<std::string> ReadTextLines(std::istream& in);
// Empty when the file cannot be opened.
std::optional<std::vector<std::string>> ReadTextFileLines(const std::filesystem::path& file);

} // namespace flokk
