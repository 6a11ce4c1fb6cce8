/*
 * Checks the values of a send before they are written between semicolons. UnfitJobValue goes
 * through the request in a fixed order and returns the first refusal as a message to show, and
 * UnfitAnimalNumber does the same for one animal; both rest on FitsInJobField. Nothing is
 * corrected here except the keep mark, which is dropped when it does not fit.
 */
#include "stick/JobValues.h"

#include "common/TextCodec.h"

#include "common/RealText.h"
#include "common/Translate.h"

#include <algorithm>
#include <utility>

namespace flokk {

namespace {

// Takes an unsigned char because a plain char may be signed: letters such as "å" would then be
// negative and count as below 0x20.
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

std::string Refusal(const std::string& what) {
    return Fill(Tr("JobValues", "%1 kan ikke ha semikolon, linjeskift eller andre styretegn i seg. "
                                "Rett det og send på nytt."),
                what);
}

// The stick's form of a weight: digits with at most one decimal comma, more than 0. Anything
// else would go into the script as typed ("045,05abc").
bool IsAWeight(std::string_view limit) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Without a comma the whole text is the whole part. A second comma ends up in the decimals and
    // fails there: "4,5,0" splits into "4" and "5,0".
    const std::size_t comma = limit.find(',');
    const std::string_view whole = limit.substr(0, comma);
    const std::string_view decimals =
        comma == std::string_view::npos ? std::string_view() : limit.substr(comma + 1);
    // The first test turns away an empty text and a lone comma, which the two all_of tests would
    // let through. "000,0" has the right form but fails on being 0.
    return std::any_of(limit.begin(), limit.end(), digit) &&
           std::all_of(whole.begin(), whole.end(), digit) &&
           std::all_of(decimals.begin(), decimals.end(), digit) && TextToReal(limit) > 0;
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
    if (!IsWeighing(request.jobKind))
        return std::nullopt; // matings and scanning write the template alone
    // The limits are tested for separators before their form, so that "45;" gets the message about
    // semicolons and not the one about weights.
    if (request.sortingMode == SortingMode::ByWeight && !FitsInJobField(request.lowLimit))
        return Refusal(Tr("JobValues", "Vektgrense A"));
    if (request.sortingMode == SortingMode::ByWeight && !FitsInJobField(request.highLimit))
        return Refusal(Tr("JobValues", "Vektgrense B"));
    if (request.sortingMode == SortingMode::ByWeight) {
        // Taken as typed ("45" goes as "0:45"), but it must be a weight, and A the lower one.
        for (const auto& [name, limit] :
             {std::pair{Tr("JobValues", "Vektgrense A"), &request.lowLimit},
              {Tr("JobValues", "Vektgrense B"), &request.highLimit}})
            if (!IsAWeight(*limit))
                return Fill(Tr("JobValues",
                               "%1 må være en vekt over 0, skrevet som 045,0. Rett det "
                               "og send på nytt."),
                            name);
        // Compared as numbers and only after both have passed as weights, so "45" and "045,0" are
        // equal. Equal limits are allowed.
        if (TextToReal(request.lowLimit) > TextToReal(request.highLimit))
            return Tr("JobValues",
                      "Vektgrense A kan ikke være større enn vektgrense B. Rett det og "
                      "send på nytt.");
    }
    if (!FitsInJobField(request.farm.dyhold))
        return Refusal(Tr("JobValues", "Dyreholdsnummeret"));
    // The producer number is looked at only under the tag scheme that uses it.
    if (request.farm.tagScheme == TagScheme::ProducerAndFour &&
        !FitsInJobField(request.farm.prodNr8))
        return Refusal(Tr("JobValues", "Produsentnummeret"));
    if (request.sortingMode == SortingMode::ByOwnChoice)
        return UnknownPortChoice(request.portChoice, request.decisions);
    return std::nullopt;
}

// The register's number is Windows-1252 and the message UTF-8, hence the conversion when it is
// quoted.
std::optional<std::string> UnfitAnimalNumber(const TsauO& sheep) {
    const std::string number = sheep.Nummer();
    if (FitsInJobField(number))
        return std::nullopt;
    return Fill(Tr("JobValues", "Dyret med nummer \"%1\" i registeret har semikolon, linjeskift "
                                "eller andre styretegn i nummeret, og kan ikke sendes til staven. "
                                "Les inn flokkfila fra Flokkreg på nytt. Ingenting er sendt."),
                Win1252ToUtf8(number));
}

} // namespace flokk
