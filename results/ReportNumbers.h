#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace flokk {

// Numbers as the read-back report writes them, into a buffer of at least NumberBytes; each gives
// the end of the number.
constexpr std::size_t NumberBytes = 32;
char* WriteInteger(char* out, long long value);
// Rounded half away from zero; with a decimal comma when decimals is 1.
char* WriteNumber(char* out, double value, int decimals);
void AppendNumber(std::string& text, double value, int decimals);
// The number as text; empty for none.
std::string NumberText(std::optional<double> value, int decimals);

} // namespace flokk
