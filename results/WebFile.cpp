#include "results/WebFile.h"

#include "common/PathText.h"
#include "common/SaveFile.h"
#include "common/TextCodec.h"

#include <cmath>

namespace flokk {

namespace {

// The weight in tenths of a kilogram as a whole number, appended without a temporary text: a
// million of them go into one upload file.
void AppendWeightInTenths(std::string& out, Extended kilograms) {
    const Extended tenths = kilograms * 10;
    unsigned long long whole = 0;
    if (!(tenths > 0))
        whole = 0;
    else if (tenths >= 9.2e18L) // beyond any weight; whole already
        whole = static_cast<unsigned long long>(tenths);
    else // the default rounding mode is to nearest with halves to even
        whole = static_cast<unsigned long long>(std::llrint(tenths));
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    while (count > 0)
        out += digits[--count];
}

} // namespace

std::string WeightInTenths(Extended kilograms) {
    std::string text;
    AppendWeightInTenths(text, kilograms);
    return text;
}

void AppendWebLinje(std::string& out, int jobKind, const AcceptedRecord& record) {
    out += record.tag;
    switch (jobKind) {
    case 0:
    case 1:
    case 2:
        out.append(9, ';');
        AppendWeightInTenths(out, record.weight);
        out += ';';
        out += record.date;
        out.append(29, ';');
        break;
    case 3:
        out.append(13, ';');
        out += record.ram;
        out += ";;";
        out += record.date;
        out.append(23, ';');
        break;
    default:
        out.append(16, ';');
        out += record.litterSize;
        out += ';';
        out += record.date;
        out.append(21, ';');
    }
}

std::string LagWebLinje(int jobKind, const AcceptedRecord& record) {
    std::string line;
    AppendWebLinje(line, jobKind, record);
    return line;
}

ProducerNumberNameError::ProducerNumberNameError(const std::string& prodNr)
    : std::runtime_error("Produsentnummeret \"" + Win1252ToUtf8(prodNr) +
                         "\" kan ikke brukes i et filnavn. Rett det på innstillingssida.") {}

std::filesystem::path UploadFilePath(const std::string& folder, const std::string& prodNr) {
    for (unsigned char c : prodNr)
        if (c < 0x20 ||
            std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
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
