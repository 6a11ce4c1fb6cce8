/*
 * Pads texts on the left and cuts semicolon-separated fields off a line.
 */
#include "common/FieldText.h"

#include <algorithm>

namespace flokk {

std::string PadLeft(std::string_view text, char fill, int length) {
    // Clamped before the cast, which would make a negative length huge.
    const auto wanted = static_cast<std::size_t>(std::clamp(length, 0, 255));
    std::string result;
    if (text.size() < wanted)
        result.assign(wanted - text.size(), fill);
    result.append(text);
    return result;
}

std::string CutBeforeSemicolon(std::string& line) {
    const std::size_t semicolon = line.find(';');
    if (semicolon == std::string::npos)
        return {};
    std::string field = line.substr(0, semicolon);
    // "a;b" gives "a" and leaves "b", so repeated calls walk through the fields.
    line.erase(0, semicolon + 1);
    return field;
}

} // namespace flokk
