#include "results/ResultRecord.h"

#include "results/AdultTest.h"

#include <cmath>

namespace flokk {

Extended LambWeightLimit(int jobKind) {
    return jobKind == 0 ? 60 : 90;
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

} // namespace

RecordCheck CheckResultRecord(int jobKind, std::string_view line, const AdultTest& adults,
                              AcceptedRecord& record) {
    RecordCheck check;
    record.tag = CutField(line);
    switch (jobKind) {
    case 0:
    case 1:
    case 2: {
        check.weightText = CutField(line);
        const Extended weight = TextToReal(check.weightText);
        check.weightRead = weight;
        record.date = CutField(line);
        // A field of thousands of digits reads as infinite and would never fit a limit.
        if (!(weight > 0.5L) || std::isinf(weight))
            check.skipped = "vekt mangler eller er ikke over 0,5 kg";
        else if (record.date.size() < 8)
            check.skipped = "dato mangler";
        else {
            check.birthYearLooked = true;
            check.birthYear = adults.BirthYear(record.tag);
            record.weight =
                CorrectWeight(weight, adults.IsAdult(check.birthYear) ? AdultWeightLimit
                                                                      : LambWeightLimit(jobKind));
        }
        return check;
    }
    case 3:
        record.date = CutField(line);
        record.ram = CutField(line);
        if (TextToInt(record.ram) < 1)
            record.ram = CutField(line);
        if (TextToInt(record.tag) <= 0)
            check.skipped = "øremerket er ikke et nummer";
        else if (TextToInt(record.ram) <= 0)
            check.skipped = "væren mangler";
        else if (record.date.size() < 9)
            check.skipped = "dato mangler";
        return check;
    case 4:
        record.litterSize = CutField(line);
        record.date = CutField(line);
        if (TextToInt(record.tag) <= 0)
            check.skipped = "øremerket er ikke et nummer";
        else if (record.date.size() < 9)
            check.skipped = "dato mangler";
        return check;
    default:
        check.skipped = "ukjent jobb";
        return check;
    }
}

bool ReadResultRecord(int jobKind, std::string_view line, const AdultTest& adults,
                      AcceptedRecord& record) {
    return CheckResultRecord(jobKind, line, adults, record).skipped.empty();
}

std::optional<AcceptedRecord> ReadResultRecord(int jobKind, std::string_view line,
                                               const AdultTest& adults) {
    AcceptedRecord record;
    if (!ReadResultRecord(jobKind, line, adults, record))
        return std::nullopt;
    return record;
}

} // namespace flokk
