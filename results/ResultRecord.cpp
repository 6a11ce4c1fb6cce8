#include "results/ResultRecord.h"

#include "results/TagBirthYears.h"

#include "common/IntText.h"
#include "common/Translate.h"

#include <algorithm>
#include <cmath>

namespace flokk {

Extended LambWeightLimit(JobKind jobKind) {
    return jobKind == JobKind::SpringWeighing ? 60 : 90;
}

Extended CorrectWeight(Extended weight, Extended limit) {
    while (weight > limit)
        weight /= 10;
    return weight;
}

namespace {

// CutBeforeSemicolon on a view: the field before the first ";" (empty without one, and then the
// rest stays as it is).
std::string_view CutField(std::string_view& rest) {
    const std::size_t semicolon = rest.find(';');
    if (semicolon == std::string_view::npos)
        return {};
    const std::string_view field = rest.substr(0, semicolon);
    rest.remove_prefix(semicolon + 1);
    return field;
}

// The shapes of the stick's fields, so that a file of another job (a mating fetched as a
// weighing: a date where the weight stands, a ram's number where the date stands) or bytes that
// are no records at all give no upload line. The tolerant readers would take nearly anything.
// Digits and the few others, byte by byte: the library's search would run a search of the
// allowed set per byte, and a large read-back has millions of them.
template <char... Others> bool OnlyDigitsOr(std::string_view field) {
    return std::all_of(field.begin(), field.end(),
                       [](char c) { return (c >= '0' && c <= '9') || ((c == Others) || ...); });
}
bool IsWeightShaped(std::string_view field) {
    return OnlyDigitsOr<',', '.', ' '>(field);
}
bool IsDateShaped(std::string_view field) {
    return OnlyDigitsOr<'/', '.', '-', ' '>(field) &&
           std::any_of(field.begin(), field.end(),
                       [](char c) { return c == '/' || c == '.' || c == '-'; });
}
bool IsNumberShaped(std::string_view field) {
    return OnlyDigitsOr<' '>(field);
}

// What a record is read for: the report shows the birth year; the upload file and the last
// weighing need only whether the animal is adult.
enum class ReadFor { Report, Weight };

template <ReadFor Purpose>
RecordCheck Check(JobKind jobKind, std::string_view line, const TagBirthYears& adults,
                  AcceptedRecord& record) {
    RecordCheck check;
    record.tag = CutField(line);
    switch (jobKind) {
    case JobKind::SpringWeighing:
    case JobKind::OtherWeighings:
    case JobKind::AutumnWeighing: {
        check.weightText = CutField(line);
        record.date = CutField(line);
        const Extended weight = TextToReal(check.weightText);
        check.weightRead = weight;
        // A field of thousands of digits reads as infinite and would never fit a limit.
        const bool overHalf = weight > 0.5L && !std::isinf(weight);
        if (!overHalf)
            check.skipped = FLOKK_TEXT("ResultRecord", "vekt mangler eller er ikke over 0,5 kg");
        else if (record.date.size() < 8)
            check.skipped = FLOKK_TEXT("ResultRecord", "dato mangler");
        else if (!IsWeightShaped(check.weightText))
            check.skipped = FLOKK_TEXT("ResultRecord", "vekta er ikke et tall (en annen jobb?)");
        else if (!IsDateShaped(record.date))
            check.skipped = FLOKK_TEXT("ResultRecord", "datoen er ikke en dato (en annen jobb?)");
        else {
            bool adult = false;
            if constexpr (Purpose == ReadFor::Report) {
                check.birthYearLooked = true;
                check.birthYear = adults.BirthYear(record.tag);
                adult = adults.IsAdult(check.birthYear);
            } else {
                adult = adults.ErVoksen(record.tag);
            }
            record.weight =
                CorrectWeight(weight, adult ? AdultWeightLimit : LambWeightLimit(jobKind));
        }
        return check;
    }
    case JobKind::Matings:
        record.date = CutField(line);
        record.ram = CutField(line);
        if (TextToInt(record.ram) < 1)
            record.ram = CutField(line);
        if (TextToInt(record.tag) <= 0)
            check.skipped = FLOKK_TEXT("ResultRecord", "øremerket er ikke et nummer");
        else if (TextToInt(record.ram) <= 0)
            check.skipped = FLOKK_TEXT("ResultRecord", "væren mangler");
        else if (record.date.size() < 9)
            check.skipped = FLOKK_TEXT("ResultRecord", "dato mangler");
        else if (!IsNumberShaped(record.tag) || !IsNumberShaped(record.ram))
            check.skipped = FLOKK_TEXT("ResultRecord",
                                       "øremerket eller væren er ikke et nummer (en annen jobb?)");
        else if (!IsDateShaped(record.date))
            check.skipped = FLOKK_TEXT("ResultRecord", "datoen er ikke en dato (en annen jobb?)");
        return check;
    case JobKind::Scanning:
        record.litterSize = CutField(line);
        record.date = CutField(line);
        if (TextToInt(record.tag) <= 0)
            check.skipped = FLOKK_TEXT("ResultRecord", "øremerket er ikke et nummer");
        else if (record.date.size() < 9)
            check.skipped = FLOKK_TEXT("ResultRecord", "dato mangler");
        else if (!IsNumberShaped(record.tag) || !IsNumberShaped(record.litterSize))
            check.skipped = FLOKK_TEXT(
                "ResultRecord", "øremerket eller kullstørrelsen er ikke et tall (en annen jobb?)");
        else if (!IsDateShaped(record.date))
            check.skipped = FLOKK_TEXT("ResultRecord", "datoen er ikke en dato (en annen jobb?)");
        return check;
    default:
        check.skipped = FLOKK_TEXT("ResultRecord", "ukjent jobb");
        return check;
    }
}

} // namespace

RecordCheck CheckResultRecord(JobKind jobKind, std::string_view line, const TagBirthYears& adults,
                              AcceptedRecord& record) {
    return Check<ReadFor::Report>(jobKind, line, adults, record);
}

std::string ShownSkipReason(std::string_view reason) {
    return Tr("ResultRecord", std::string(reason).c_str());
}

bool ReadResultRecord(JobKind jobKind, std::string_view line, const TagBirthYears& adults,
                      AcceptedRecord& record) {
    return Check<ReadFor::Weight>(jobKind, line, adults, record).skipped.empty();
}

std::optional<AcceptedRecord> ReadResultRecord(JobKind jobKind, std::string_view line,
                                               const TagBirthYears& adults) {
    AcceptedRecord record;
    if (!ReadResultRecord(jobKind, line, adults, record))
        return std::nullopt;
    return record;
}

} // namespace flokk
