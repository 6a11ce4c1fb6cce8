#include "common/WrittenForm.h"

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

WrittenForm WrittenFormFromLocale(std::string_view locale) {
    const bool nynorsk = locale.substr(0, 2) == "nn" && (locale.size() == 2 || locale[2] == '_' ||
                                                         locale[2] == '.' || locale[2] == '@');
    return nynorsk ? WrittenForm::Nynorsk : WrittenForm::Bokmal;
}

} // namespace flokk
