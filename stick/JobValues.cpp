#include "stick/JobValues.h"

#include <algorithm>

namespace flokk {

namespace {

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

std::string Refusal(const std::string& what) {
    return what + " kan ikke ha semikolon, linjeskift eller andre styretegn i seg. Rett det og "
                  "send på nytt.";
}

} // namespace

bool FitsInJobField(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char c) {
        return c == ';' || IsControl(static_cast<unsigned char>(c));
    });
}

std::string KeepMarkField(char keepMark) {
    if (keepMark == ';' || IsControl(static_cast<unsigned char>(keepMark)))
        return "";
    return std::string(1, keepMark);
}

std::optional<std::string> UnfitJobValue(const SendRequest& request) {
    if (request.jobKind < 0 || request.jobKind > 2)
        return std::nullopt; // matings and scanning write the template alone
    if (request.sortingMode == 0 && !FitsInJobField(request.lowLimit))
        return Refusal("Vektgrense A");
    if (request.sortingMode == 0 && !FitsInJobField(request.highLimit))
        return Refusal("Vektgrense B");
    if (!FitsInJobField(request.dyhold))
        return Refusal("Dyreholdsnummeret");
    if (request.tagScheme == 1 && !FitsInJobField(request.prodNr8))
        return Refusal("Produsentnummeret");
    return std::nullopt;
}

} // namespace flokk
