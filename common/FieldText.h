#pragma once

#include <string>
#include <string_view>

namespace flokk {

// The fill character repeated in front of the text up to the wanted length (0 to 255); a text of
// that length or longer comes back unchanged, never cut.
std::string PadLeft(std::string_view text, char fill, int length);

// Takes the field before the first ";" out of a line: gives the text before it (empty when the
// line starts with ";" or holds none) and removes it with its ";" from the line. Without a ";" the
// line stays as it is, so the text after the last ";" is never a field.
std::string CutBeforeSemicolon(std::string& line);

} // namespace flokk
