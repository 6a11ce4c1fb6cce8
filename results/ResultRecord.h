#pragma once

#include "common/RealText.h"

#include "farm/DayNumber.h"
#include "farm/JobKind.h"

#include <optional>
#include <string>
#include <string_view>

namespace flokk {

class TagBirthYears;

// One record of Resultat.Txt that passed the tests of its job kind, with the values the upload
// file takes (8-bit text as read). The texts are views into the line it was read from.
struct AcceptedRecord {
    std::string_view tag;
    std::string_view date;
    Extended weight = 0;         // weighings: corrected, in kilograms
    std::string_view ram;        // matings
    std::string_view litterSize; // scanning
};

// Weight limits of the correction, by weighing job.
constexpr Extended AdultWeightLimit = 200;
Extended LambWeightLimit(JobKind jobKind);

// A weight above the limit had its decimal point misplaced: divided by ten until it fits.
Extended CorrectWeight(Extended weight, Extended limit);

// Why a line of Resultat.Txt was left out of the upload file (UTF-8, a text of the program's
// own); empty when it was taken. The weight as read, for weighings.
struct RecordCheck {
    std::string_view skipped;
    Extended weightRead = 0;
    std::string_view weightText;  // the weight field as read, a view into the line
    bool birthYearLooked = false; // weighings look the animal up
    std::optional<std::int32_t> birthYear;
};

// The tests of ReadResultRecord with the reason of a failure.
RecordCheck CheckResultRecord(JobKind jobKind, std::string_view line, const TagBirthYears& adults,
                              AcceptedRecord& record);

// A reason of CheckResultRecord's as the farmer reads it; Rapport.csv keeps the reason itself.
std::string ShownSkipReason(std::string_view reason);

// The day of a date as the stick writes it ("20/05/2026"); none for a text that is no date.
std::optional<DayNumber> StickDay(std::string_view text);

// The record of one line of Resultat.Txt for a job kind, or none when it fails a test.
std::optional<AcceptedRecord> ReadResultRecord(JobKind jobKind, std::string_view line,
                                               const TagBirthYears& adults);
// The same into a record the caller keeps; false when the line fails a test.
bool ReadResultRecord(JobKind jobKind, std::string_view line, const TagBirthYears& adults,
                      AcceptedRecord& record);

} // namespace flokk
