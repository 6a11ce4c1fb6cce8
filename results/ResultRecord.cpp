#include "results/ResultRecord.h"

#include "results/AdultTest.h"

#include "common/FieldText.h"

#include <cmath>

namespace flokk {

Extended LambWeightLimit(int jobKind) { return jobKind == 0 ? 60 : 90; }

Extended CorrectWeight(Extended weight, Extended limit) {
    while (weight > limit)
        weight /= 10;
    return weight;
}

std::optional<AcceptedRecord> ReadResultRecord(int jobKind, std::string line,
                                               const AdultTest& adults) {
    AcceptedRecord record;
    record.tag = CutBeforeSemicolon(line);
    switch (jobKind) {
    case 0:
    case 1:
    case 2: {
        const Extended weight = TextToReal(CutBeforeSemicolon(line));
        record.date = CutBeforeSemicolon(line);
        // A field of thousands of digits reads as infinite and would never fit a limit.
        if (!(weight > 0.5L) || std::isinf(weight) || record.date.size() < 8)
            return std::nullopt;
        const Extended limit =
            adults.ErVoksen(record.tag) ? AdultWeightLimit : LambWeightLimit(jobKind);
        record.weight = CorrectWeight(weight, limit);
        return record;
    }
    case 3:
        record.date = CutBeforeSemicolon(line);
        record.ram = CutBeforeSemicolon(line);
        if (TextToInt(record.ram) < 1)
            record.ram = CutBeforeSemicolon(line);
        if (TextToInt(record.tag) <= 0 || TextToInt(record.ram) <= 0 || record.date.size() < 9)
            return std::nullopt;
        return record;
    case 4:
        record.litterSize = CutBeforeSemicolon(line);
        record.date = CutBeforeSemicolon(line);
        if (TextToInt(record.tag) <= 0 || record.date.size() < 9)
            return std::nullopt;
        return record;
    default:
        return std::nullopt;
    }
}

} // namespace flokk
