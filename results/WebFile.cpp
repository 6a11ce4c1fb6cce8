#include "results/WebFile.h"

#include "results/ReportNumbers.h"

#include "stick/JobKinds.h"

#include "common/PathText.h"
#include "common/SaveFile.h"
#include "common/TextCodec.h"

#include <cmath>
#include <cstring>

namespace flokk {

namespace {

// std::llrint of an Extended: the library's is a call that passes the value through memory; on
// x87 it is this one instruction, rounding by the current mode (to nearest, halves to even).
long long RoundToWhole(Extended value) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    long long whole;
    __asm__("fistpll %0" : "=m"(whole) : "t"(value) : "st");
    return whole;
#else
    return std::llrint(value);
#endif
}

// The weight in tenths of a kilogram as a whole number, written at out.
char* WriteWeightInTenths(char* out, Extended kilograms) {
    const Extended tenths = kilograms * 10;
    unsigned long long whole = 0;
    if (!(tenths > 0))
        whole = 0;
    else if (tenths >= 9.2e18L) // beyond any weight; whole already
        whole = static_cast<unsigned long long>(tenths);
    else // the default rounding mode is to nearest with halves to even
        whole = static_cast<unsigned long long>(RoundToWhole(tenths));
    return WriteWhole(out, whole);
}

// The tag and the date are short: two fixed copies that may overlap instead of a library call.
char* WriteText(char* out, std::string_view text) {
    const std::size_t size = text.size();
    if (size >= 8 && size <= 16) {
        std::memcpy(out, text.data(), 8);
        std::memcpy(out + size - 8, text.data() + size - 8, 8);
    } else {
        std::memcpy(out, text.data(), size);
    }
    return out + size;
}

char* WriteSemicolons(char* out, std::size_t count) {
    std::memset(out, ';', count);
    return out + count;
}

} // namespace

std::size_t WeighingLineMostBytes(const AcceptedRecord& record) {
    return record.tag.size() + 9 + NumberBytes + 1 + record.date.size() + 29;
}

char* WriteWeighingLine(char* out, const AcceptedRecord& record) {
    out = WriteText(out, record.tag);
    out = WriteSemicolons(out, 9);
    out = record.uploadTenths ? WriteWhole(out, *record.uploadTenths)
                              : WriteWeightInTenths(out, record.weight);
    *out++ = ';';
    out = WriteText(out, record.date);
    return WriteSemicolons(out, 29);
}

namespace {

// A weighing's line: the room for it is made once and filled through a pointer.
void AppendWeighingLine(std::string& out, const AcceptedRecord& record) {
    const std::size_t start = out.size();
    out.resize(start + WeighingLineMostBytes(record));
    char* const end = WriteWeighingLine(out.data() + start, record);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

} // namespace

std::string WeightInTenths(Extended kilograms) {
    char digits[NumberBytes];
    return std::string(digits, WriteWeightInTenths(digits, kilograms));
}

void AppendWebLinje(std::string& out, int jobKind, const AcceptedRecord& record) {
    if (IsWeighingJob(jobKind)) {
        AppendWeighingLine(out, record);
        return;
    }
    out += record.tag;
    switch (jobKind) {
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
    // An empty folder would name a file at the root of the current drive.
    if (folder.empty())
        throw std::runtime_error("Fant ikke mappa som fila til flokkreg skal legges i. Ingen fil "
                                 "er skrevet.");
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

std::string UploadMessage(std::size_t lines, const std::string& prodNr,
                          const std::string& otherFolder) {
    const std::string where =
        otherFolder.empty() ? "på skrivebordet" : "i mappa \"" + otherFolder + "\"";
    return "Det er lest inn " + std::to_string(lines) +
           " endringer/registreringer som må hentes inn i webben.\rFila til flokkreg vil nå "
           "legges " +
           where +
           ", og du må importere fra min side.\rDu overføres nå til "
           "flokkreg. Der går du til registrering- lesestav. \rFila du skal hente ligger " +
           where + ", og heter:Dozozez" + Win1252ToUtf8(prodNr) + ".Txt";
}

} // namespace flokk
