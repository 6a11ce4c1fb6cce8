#include "register/FlockLine.h"

#include "common/DateText.h"
#include "common/FieldText.h"
#include "common/NumberText.h"

namespace flokk {

std::int64_t FlockLineProducer(std::string_view line) {
    return TextToInt(TabField(1, line));
}

FlockLine ReadFlockLine(std::string_view line, int thisYear, int startYear) {
    FlockLine read;
    const std::int64_t type = TextToInt(line.substr(0, 2));
    read.number = TextToInt(TabField(2, line));
    switch (type) {
    case 4: {
        read.kind = FlockLine::Kind::Animal;
        const std::int64_t sex = TextToInt(TabField(14, line));
        const DateValue birth = TextToDate(TabField(10, line), startYear);
        const int year = birth == 0 ? 1899 : ValueToDateTime(birth).year;
        read.sex = static_cast<std::int32_t>(sex);
        read.birthYear = year;
        read.passesAgeAndSex = thisYear - year < 12 && (year == thisYear || sex == 2);
        break;
    }
    case 5: {
        read.kind = FlockLine::Kind::Keep;
        const std::string_view mark = TabField(6, line);
        read.keepMark = static_cast<std::uint8_t>(mark.empty() ? 'N' : mark.front());
        break;
    }
    case 14:
        read.kind = FlockLine::Kind::IndexValue;
        read.indexValue = static_cast<std::int32_t>(TextToInt(TabField(4, line)));
        break;
    case 16:
        read.kind = FlockLine::Kind::Removal;
        read.removes = TextToInt(TabField(5, line)) > 0;
        break;
    default:
        break;
    }
    return read;
}

std::unique_ptr<TsauO> NewSheep(const FlockLine& animal) {
    auto sheep = std::make_unique<TsauO>();
    sheep->Sau.setNum6(PadLeft(std::to_string(animal.number), '0', 6));
    sheep->Sau.Kjonn = animal.sex;
    sheep->Sau.FodAr = animal.birthYear;
    return sheep;
}

} // namespace flokk
