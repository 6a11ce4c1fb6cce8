#include "results/UploadFile.h"

#include "farm/JobKind.h"

#include "common/PathText.h"
#include "common/TextCodec.h"
#include "common/Translate.h"

#include <cmath>

namespace flokk {

std::string WeightInTenths(Extended kilograms) {
    const Extended tenths = kilograms * 10;
    // Written as a negation so that a NaN also gives "0", as zero and negative weights do.
    if (!(tenths > 0))
        return "0";
    if (tenths >= 9.2e18L) // beyond any weight, and beyond what rounds to a whole number
        return std::to_string(static_cast<unsigned long long>(tenths));
    // 45.25 kg is 452.5 tenths and gives "452", while 45.75 kg is 457.5 and gives "458".
    return std::to_string(std::llrint(tenths)); // to nearest, halves to even
}

void AppendWebLinje(std::string& out, JobKind jobKind, const AcceptedRecord& record) {
    out += record.tag;
    switch (jobKind) {
    case JobKind::SpringWeighing:
    case JobKind::OtherWeighings:
    case JobKind::AutumnWeighing:
        out.append(9, ';');
        out += WeightInTenths(record.weight);
        out += ';';
        out += record.date;
        out.append(29, ';');
        break;
    case JobKind::Matings:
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

ProducerNumberNameError::ProducerNumberNameError(const std::string& prodNr)
    : std::runtime_error(Fill(Tr("UploadFile", "Produsentnummeret \"%1\" kan ikke brukes i et "
                                               "filnavn. Rett det på innstillingssida."),
                              Win1252ToUtf8(prodNr))) {}

std::filesystem::path UploadFilePath(const std::string& folder, const std::string& prodNr) {
    // An empty folder would name a file at the root of the current drive.
    if (folder.empty())
        throw std::runtime_error(Tr("UploadFile", "Fant ikke mappa som fila til flokkreg skal "
                                                  "legges i. Ingen fil er skrevet."));
    for (unsigned char c : prodNr)
        if (c < 0x20 ||
            std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            throw ProducerNumberNameError(prodNr);
#ifdef _WIN32
    const char separator = '\\';
#else
    const char separator = '/';
#endif
    const std::string path = folder + separator + UploadFilePrefix + Win1252ToUtf8(prodNr) + ".Txt";
    return PathFromText(RemoveDoubleSeparators(path, separator));
}

std::string UploadMessage(std::size_t lines, const std::string& prodNr,
                          const std::string& otherFolder) {
    // The portal's own names ("min side", "registrering- lesestav") are as it writes them.
    const std::string where = otherFolder.empty()
                                  ? Tr("UploadFile", "på skrivebordet")
                                  : Fill(Tr("UploadFile", "i mappa \"%1\""), otherFolder);
    // The system's own message keeps its plural for one line; a written form that says one
    // otherwise has a text of its own for it.
    const std::string count =
        lines == 1
            ? Tr("UploadFile",
                 "Det er lest inn 1 endringer/registreringer som må hentes inn i webben.")
            : Fill(Tr("UploadFile",
                      "Det er lest inn %1 endringer/registreringer som må hentes inn i webben."),
                   lines);
    return count + "\r" +
           Fill(Tr("UploadFile",
                   "Fila til flokkreg vil nå legges %1, og du må importere fra min side."),
                where) +
           "\r" +
           Tr("UploadFile",
              "Du overføres nå til flokkreg. Der går du til registrering- lesestav.") +
           " \r" +
           Fill(Tr("UploadFile", "Fila du skal hente ligger %1, og heter:%2"), where,
                UploadFilePrefix + Win1252ToUtf8(prodNr) + ".Txt");
}

} // namespace flokk
