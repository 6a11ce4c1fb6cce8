/*
 * Maps the written form to and from its code and name, and picks the one to use from the stored
 * choice or the locale.
 */
#include "common/WrittenForm.h"

#include <cstdlib>

namespace flokk {

std::optional<WrittenForm> WrittenFormFromCode(std::string_view code) {
    if (code == "nb")
        return WrittenForm::Bokmal;
    if (code == "nn")
        return WrittenForm::Nynorsk;
    return std::nullopt;
}

std::string_view WrittenFormCode(WrittenForm form) {
    return form == WrittenForm::Nynorsk ? "nn" : "nb";
}

std::string_view WrittenFormName(WrittenForm form) {
    return form == WrittenForm::Nynorsk ? "Nynorsk" : "Bokmål";
}

WrittenForm WrittenFormFromLocale(std::string_view locale) {
    // The third character is checked so that a longer language code, such as "nnh", is not taken
    // for "nn". It exists whenever it is read, since the size is then above 2.
    const bool nynorsk = locale.substr(0, 2) == "nn" && (locale.size() == 2 || locale[2] == '_' ||
                                                         locale[2] == '.' || locale[2] == '@');
    return nynorsk ? WrittenForm::Nynorsk : WrittenForm::Bokmal;
}

LocaleVariables EnvironmentLocale() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    return {variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

WrittenForm WrittenFormOf(std::optional<WrittenForm> stored, const LocaleVariables& locale) {
    if (stored)
        return *stored;
    // The first variable that is not empty decides, even when it names neither form: LC_ALL "C"
    // with LANG "nn_NO" gives Bokmål.
    for (const std::string* variable : {&locale.lcAll, &locale.lcMessages, &locale.lang})
        if (!variable->empty())
            return WrittenFormFromLocale(*variable);
    return WrittenForm::Bokmal;
}

} // namespace flokk
