#include "register/FlockLine.h"

#include "register/AgeRules.h"

#include "common/DateText.h"
#include "common/FieldText.h"
#include "common/IntText.h"

#include <algorithm>
#include <charconv>

namespace flokk {

// The tabs are found only as far as the column asked for: most lines are decided by their first
// columns. Byte by byte, since columns are short.
std::string_view FlockColumns::operator[](int n) {
    for (; m_tabs <= n && m_scanned < m_line.size(); ++m_scanned)
        if (m_line[m_scanned] == '\t')
            m_tab[static_cast<std::size_t>(m_tabs++)] = m_scanned;
    if (n > m_tabs)
        return {};
    const std::size_t start = n == 0 ? 0 : m_tab[static_cast<std::size_t>(n) - 1] + 1;
    const std::size_t end = n < m_tabs ? m_tab[static_cast<std::size_t>(n)] : m_line.size();
    return m_line.substr(start, end - start);
}

int FlockBirthYear(std::string_view text, int startYear) {
    const DateValue birth = TextToDate(text, startYear);
    return birth == 0 ? 1899 : ValueToDateTime(birth).year;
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
    sheep.Sau.setNum6(std::string_view(text + std::min<std::size_t>(digits, 6),
                                       std::max<std::size_t>(digits, 6)));
    sheep.Sau.Kjonn = animal.sex;
    sheep.Sau.FodAr = animal.birthYear;
    return sheep;
}

} // namespace flokk
