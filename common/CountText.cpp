/*
 * Writes a count, a space and its noun, singular for 1 and -1.
 */
#include "common/CountText.h"

namespace flokk {

std::string CountText(std::int64_t count, std::string_view one, std::string_view many) {
    std::string text = std::to_string(count);
    text += ' ';
    text += count == 1 || count == -1 ? one : many;
    return text;
}

} // namespace flokk
