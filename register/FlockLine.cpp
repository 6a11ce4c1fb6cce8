#include "register/FlockLine.h"

#include <bit>
#include <cstring>

#include "common/DateText.h"
#include "common/FieldText.h"
#include "common/NumberText.h"

namespace flokk {

std::int64_t FlockLineType(std::string_view line) {
    if (line.size() >= 2 && line[0] >= '1' && line[0] <= '9') {
        // "4" followed by a tab or any other non-digit reads as 4.
        if (line[1] >= '0' && line[1] <= '9')
            return (line[0] - '0') * 10 + (line[1] - '0');
        return line[0] - '0';
    }
    return TextToInt(line.substr(0, 2));
}

bool IsImportedType(std::int64_t type) {
    return type == 4 || type == 5 || type == 14 || type == 16;
}

// Columns are short, so a library search call per column costs more than the search. Eight
// bytes at a time: a byte of the word is a tab where the word xor tabs has a zero byte.
std::size_t FlockColumns::nextTab(std::size_t from) const {
    const char* const data = m_line.data();
    const std::size_t size = m_line.size();
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101u;
        constexpr std::uint64_t highs = 0x8080808080808080u;
        while (from + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, data + from, 8);
            const std::uint64_t x = word ^ (ones * '\t');
            const std::uint64_t zeroBytes = (x - ones) & ~x & highs;
            if (zeroBytes)
                return from + static_cast<std::size_t>(std::countr_zero(zeroBytes) / 8);
            from += 8;
        }
    }
    while (from < size && data[from] != '\t')
        ++from;
    return from;
}

std::string_view FlockColumns::operator[](int n) {
    while (m_found < n && !m_noMoreTabs) {
        const std::size_t tab = nextTab(m_start[static_cast<std::size_t>(m_found)]);
        if (tab == m_line.size())
            m_noMoreTabs = true;
        else
            m_start[static_cast<std::size_t>(++m_found)] = tab + 1;
    }
    if (n > m_found)
        return {};
    const std::size_t start = m_start[static_cast<std::size_t>(n)];
    if (n < m_found)
        return m_line.substr(start, m_start[static_cast<std::size_t>(n) + 1] - 1 - start);
    return m_line.substr(start, nextTab(start) - start);
}

FlockLine ReadFlockLine(std::string_view line, int thisYear, int startYear) {
    FlockColumns columns(line);
    return ReadFlockLine(FlockLineType(line), columns, thisYear, startYear);
}

FlockLine ReadFlockLine(std::int64_t type, FlockColumns& columns, int thisYear, int startYear) {
    FlockLine read;
    read.number = TextToInt(columns[2]);
    switch (type) {
    case 4: {
        read.kind = FlockLine::Kind::Animal;
        const std::int64_t sex = TextToInt(columns[14]);
        const DateValue birth = TextToDate(columns[10], startYear);
        const int year = birth == 0 ? 1899 : ValueToDateTime(birth).year;
        read.sex = static_cast<std::int32_t>(sex);
        read.birthYear = year;
        read.passesAgeAndSex = thisYear - year < 12 && (year == thisYear || sex == 2);
        break;
    }
    case 5: {
        read.kind = FlockLine::Kind::Keep;
        const std::string_view mark = columns[6];
        read.keepMark = static_cast<std::uint8_t>(mark.empty() ? 'N' : mark.front());
        break;
    }
    case 14:
        read.kind = FlockLine::Kind::IndexValue;
        read.indexValue = static_cast<std::int32_t>(TextToInt(columns[4]));
        break;
    case 16:
        read.kind = FlockLine::Kind::Removal;
        read.removes = TextToInt(columns[5]) > 0;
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
