#pragma once

#include <optional>
#include <string_view>

namespace flokk {

// The written Norwegian the farmer reads: Bokmål, as the program has always spoken, or Nynorsk.
enum class WrittenForm { Bokmal, Nynorsk };

// "nb" or "nn" as stored and given on the command line; anything else is none.
std::optional<WrittenForm> WrittenFormFromCode(std::string_view code);
std::string_view WrittenFormCode(WrittenForm form);
// A locale name such as LANG's ("nn_NO.UTF-8", "nn"): Nynorsk for nn, else Bokmål.
WrittenForm WrittenFormFromLocale(std::string_view locale);

} // namespace flokk
