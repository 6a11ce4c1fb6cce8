#include "results/WebFile.h"

#include "common/PathText.h"
#include "common/SaveFile.h"
#include "common/TextCodec.h"

#include <cmath>

namespace flokk {

std::string WeightInTenths(Extended kilograms) {
    const Extended tenths = std::nearbyint(kilograms * 10); // ties go to even by default
    return std::to_string(static_cast<unsigned long long>(tenths < 0 ? 0 : tenths));
}

std::string LagWebLinje(int jobKind, const AcceptedRecord& record) {
    switch (jobKind) {
    case 0:
    case 1:
    case 2:
        return record.tag + std::string(9, ';') + WeightInTenths(record.weight) + ";" +
               record.date + std::string(29, ';');
    case 3:
        return record.tag + std::string(13, ';') + record.ram + ";;" + record.date +
               std::string(23, ';');
    default:
        return record.tag + std::string(16, ';') + record.litterSize + ";" + record.date +
               std::string(21, ';');
    }
}

ProducerNumberNameError::ProducerNumberNameError(const std::string& prodNr)
    : std::runtime_error("Produsentnummeret \"" + Win1252ToUtf8(prodNr) +
                         "\" kan ikke brukes i et filnavn. Rett det på innstillingssida.") {}

std::filesystem::path UploadFilePath(const std::string& folder, const std::string& prodNr) {
    for (unsigned char c : prodNr)
        if (c < 0x20 || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) !=
                            std::string_view::npos)
            throw ProducerNumberNameError(prodNr);
#ifdef _WIN32
    const char separator = '\\';
#else
    const char separator = '/';
#endif
    const std::string path = folder + separator + "Dozozez" + Win1252ToUtf8(prodNr) + ".Txt";
    return PathFromText(RemoveDoubleSeparators(path, separator));
}

std::string UploadMessage(std::size_t lines, const std::string& prodNr) {
    return "Det er lest inn " + std::to_string(lines) +
           " endringer/registreringer som må hentes inn i webben.\rFila til flokkreg vil nå "
           "legges på skrivebordet, og du må importere fra min side.\rDu overføres nå til "
           "flokkreg. Der går du til registrering- lesestav. \rFila du skal hente ligger på "
           "skrivebordet, og heter:Dozozez" +
           Win1252ToUtf8(prodNr) + ".Txt";
}

} // namespace flokk
