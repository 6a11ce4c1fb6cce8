#include "results/ResultRecord.h"

#include "results/AdultTest.h"
#include "results/PlainWeight.h"

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
[[gnu::always_inline]] inline std::string_view CutField(std::string_view& rest) {
#if defined(__SSE2__)
    // A record's fields are short: the first sixteen bytes nearly always hold the semicolon.
    if (rest.size() >= 16) {
        const __m128i piece = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rest.data()));
        if (const auto semicolons =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(piece, _mm_set1_epi8(';'))));
            semicolons != 0) {
            const auto at = static_cast<std::size_t>(__builtin_ctz(semicolons));
            const std::string_view field = rest.substr(0, at);
            rest.remove_prefix(at + 1);
            return field;
        }
    }
#endif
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
bool OnlyOf(std::string_view field, std::string_view allowed) {
    return field.find_first_not_of(allowed) == std::string_view::npos;
}
bool IsWeightShaped(std::string_view field) {
    return OnlyOf(field, "0123456789,. ");
}
bool IsDateShaped(std::string_view field) {
    return OnlyOf(field, "0123456789/.- ") && field.find_first_of("/.-") != std::string_view::npos;
}
bool IsNumberShaped(std::string_view field) {
    return OnlyOf(field, "0123456789 ");
}

// What a record is read for. The upload file and the last weighing need only whether the animal
// is adult, which the test answers from a table that stays in the cache; the report shows the
// birth year. The upload file needs only the figure it shows, found in whole numbers when it can.
enum class ReadFor { Report, Weight, Upload };

template <ReadFor Purpose>
RecordCheck Check(int jobKind, std::string_view line, const AdultTest& adults,
                  AcceptedRecord& record) {
    RecordCheck check;
    record.tag = CutField(line);
    switch (jobKind) {
    case 0:
    case 1:
    case 2: {
        check.weightText = CutField(line);
        record.date = CutField(line);
        record.uploadTenths.reset();
        std::optional<PlainWeight> plain;
        if constexpr (Purpose == ReadFor::Upload)
            plain = PlainWeight::Read(check.weightText);
        Extended weight = 0;
        bool overHalf = false;
        if (plain) {
            overHalf = plain->overHalf();
        } else {
            weight = TextToReal(check.weightText);
            check.weightRead = weight;
            // A field of thousands of digits reads as infinite and would never fit a limit.
            overHalf = weight > 0.5L && !std::isinf(weight);
        }
        if (!overHalf)
            check.skipped = "vekt mangler eller er ikke over 0,5 kg";
        else if (record.date.size() < 8)
            check.skipped = "dato mangler";
        else if (!IsWeightShaped(check.weightText))
            check.skipped = "vekta er ikke et tall (en annen jobb?)";
        else if (!IsDateShaped(record.date))
            check.skipped = "datoen er ikke en dato (en annen jobb?)";
        else {
            bool adult = false;
            if constexpr (Purpose == ReadFor::Report) {
                check.birthYearLooked = true;
                check.birthYear = adults.BirthYear(record.tag);
                adult = adults.IsAdult(check.birthYear);
            } else {
                adult = adults.ErVoksen(record.tag);
            }
            const Extended limit = adult ? AdultWeightLimit : LambWeightLimit(jobKind);
            if (plain)
                record.uploadTenths = plain->correctedTenths(static_cast<std::uint64_t>(limit));
            if (!record.uploadTenths)
                record.weight = CorrectWeight(plain ? TextToReal(check.weightText) : weight, limit);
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
        else if (!IsNumberShaped(record.tag) || !IsNumberShaped(record.ram))
            check.skipped = "øremerket eller væren er ikke et nummer (en annen jobb?)";
        else if (!IsDateShaped(record.date))
            check.skipped = "datoen er ikke en dato (en annen jobb?)";
        return check;
    case 4:
        record.litterSize = CutField(line);
        record.date = CutField(line);
        if (TextToInt(record.tag) <= 0)
            check.skipped = "øremerket er ikke et nummer";
        else if (record.date.size() < 9)
            check.skipped = "dato mangler";
        else if (!IsNumberShaped(record.tag) || !IsNumberShaped(record.litterSize))
            check.skipped = "øremerket eller kullstørrelsen er ikke et tall (en annen jobb?)";
        else if (!IsDateShaped(record.date))
            check.skipped = "datoen er ikke en dato (en annen jobb?)";
        return check;
    default:
        check.skipped = "ukjent jobb";
        return check;
    }
}

} // namespace

RecordCheck CheckResultRecord(int jobKind, std::string_view line, const AdultTest& adults,
                              AcceptedRecord& record) {
    return Check<ReadFor::Report>(jobKind, line, adults, record);
}

bool ReadResultRecord(int jobKind, std::string_view line, const AdultTest& adults,
                      AcceptedRecord& record) {
    return Check<ReadFor::Weight>(jobKind, line, adults, record).skipped.empty();
}

bool ReadUploadRecord(int jobKind, std::string_view line, const AdultTest& adults,
                      AcceptedRecord& record) {
    return Check<ReadFor::Upload>(jobKind, line, adults, record).skipped.empty();
}

std::optional<AcceptedRecord> ReadResultRecord(int jobKind, std::string_view line,
                                               const AdultTest& adults) {
    AcceptedRecord record;
    if (!ReadResultRecord(jobKind, line, adults, record))
        return std::nullopt;
    return record;
}

} // namespace flokk
