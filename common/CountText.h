#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace flokk {

// A number with its noun, which agrees with it as Bokmål has it: "1 lesing", "0 lesinger",
// "11 dager". Texts glue no plural of their own to a number.
std::string CountText(std::int64_t count, std::string_view one, std::string_view many);

} // namespace flokk
