#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace flokk {

// The written Norwegian the farmer reads: Bokmål, as the program has always spoken, or Nynorsk.
enum class WrittenForm { Bokmal, Nynorsk };

// The forms as the settings page offers them, in order.
inline constexpr std::array<WrittenForm, 2> AllWrittenForms = {WrittenForm::Bokmal,
                                                               WrittenForm::Nynorsk};
// A form by its own name, the same in either form: "Bokmål", "Nynorsk" (UTF-8).
std::string_view WrittenFormName(WrittenForm form);

// "nb" or "nn" as stored and given on the command line; anything else is none.
std::optional<WrittenForm> WrittenFormFromCode(std::string_view code);
std::string_view WrittenFormCode(WrittenForm form);
// A locale name such as LANG's ("nn_NO.UTF-8", "nn"): Nynorsk for nn, else Bokmål.
WrittenForm WrittenFormFromLocale(std::string_view locale);

// The locale's variables as the environment holds them, empty when not set.
struct LocaleVariables {
    std::string lcAll, lcMessages, lang;
};
LocaleVariables EnvironmentLocale();

// The written form when none is asked for: the one the farmer chose (stored, the setting
// "Malform"), else the locale as gettext reads it for messages (the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty), else Bokmål. The window and the command line alike.
WrittenForm WrittenFormOf(std::optional<WrittenForm> stored, const LocaleVariables& locale);

} // namespace flokk
