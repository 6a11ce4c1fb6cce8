/*
 * Turns one tab-separated flock line into a FlockLine, and an animal record into the sheep added
 * to the list. The record type decides which columns are read and which fields are set; the rest
 * keep their defaults. ReadPlainFlockLine reads lines of the usual shape by the same rules, so a
 * rule changed here must change there too.
 */
#include "register/FlockLine.h"

#include "register/AgeRules.h"

#include "common/DateText.h"
#include "common/FieldText.h"
#include "common/IntText.h"

#include <algorithm>
#include <charconv>

namespace flokk {

// InvalidDateError from the date reader passes through, so 1899 comes only from text that holds no
// date.
int FlockBirthYear(std::string_view text, int startYear) {
    const std::optional<CalendarDateTime> birth = TextToCalendarDate(text, startYear);
    return birth ? birth->year : 1899;
}

FlockLine ReadFlockLine(std::string_view line, int thisYear, int startYear) {
    FlockColumns columns(line);
    return ReadFlockLine(FlockLineType(line), columns, thisYear, startYear);
}

FlockLine ReadFlockLine(std::int64_t type, FlockColumns& columns, int thisYear, int startYear) {
    FlockLine read;
    read.number = TextToInt(columns[FlockColumn::Number]);
    switch (type) {
    case 4: {
        read.kind = FlockLine::Kind::Animal;
        const std::int64_t sex = TextToInt(columns[FlockColumn::Sex]);
        const int year = FlockBirthYear(columns[FlockColumn::BirthDate], startYear);
        read.sex = static_cast<std::int32_t>(sex);
        read.birthYear = year;
        // Sex is compared before it is narrowed: 4294967298 would become 2 in 32 bits.
        read.passesAgeAndSex = PassesImportAgeAndSex(year, sex == 2, thisYear);
        break;
    }
    case 5: {
        read.kind = FlockLine::Kind::Keep;
        const std::string_view mark = columns[FlockColumn::KeepMark];
        read.keepMark = static_cast<std::uint8_t>(mark.empty() ? 'N' : mark.front());
        break;
    }
    case 14:
        read.kind = FlockLine::Kind::IndexValue;
        read.indexValue = static_cast<std::int32_t>(TextToInt(columns[FlockColumn::IndexValue]));
        break;
    case 16:
        read.kind = FlockLine::Kind::Removal;
        read.removes = TextToInt(columns[FlockColumn::Removal]) > 0;
        break;
    default:
        break;
    }
    return read;
}

TsauO SheepOf(const FlockLine& animal) {
    TsauO sheep;
    // The number filled to six characters with zeros in front.
    char text[32] = "000000";
    const char* const end = std::to_chars(text + 6, text + sizeof text, animal.number).ptr;
    const auto digits = static_cast<std::size_t>(end - (text + 6));
    // Skips one leading zero per digit, up to six: 123 starts at offset 3 and gives 000123, while
    // 1234567 starts at 6 and keeps all seven digits.
    sheep.Sau.setNum6(std::string_view(text + std::min<std::size_t>(digits, 6),
                                       std::max<std::size_t>(digits, 6)));
    sheep.Sau.Kjonn = animal.sex;
    sheep.Sau.FodAr = animal.birthYear;
    return sheep;
}

} // namespace flokk
