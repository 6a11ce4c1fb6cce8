#include "register/FlockLine.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/DateText.h"
#include "common/FieldText.h"
#include "common/NumberText.h"

namespace flokk {

// Columns are short, so a library search call per column costs more than the search: sixteen
// bytes are compared at once, and each tab is then a bit.
void FlockColumns::findTabs() {
    m_searched = true;
    const char* const data = m_line.data();
    const std::size_t size = m_line.size();
    const auto take = [this](std::uint32_t bits, std::size_t at) {
        for (; bits != 0 && m_tabs <= Count; bits &= bits - 1)
            m_tab[static_cast<std::size_t>(m_tabs++)] =
                at + static_cast<std::size_t>(std::countr_zero(bits));
    };
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    for (; at + 16 <= size && m_tabs <= Count; at += 16) {
        const __m128i piece = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        take(static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(piece, tab))), at);
    }
#endif
    for (; at < size && m_tabs <= Count; ++at) // never read past the line
        if (data[at] == '\t')
            m_tab[static_cast<std::size_t>(m_tabs++)] = at;
}

std::string_view FlockColumns::operator[](int n) {
    if (!m_searched)
        findTabs();
    if (n > m_tabs)
        return {};
    const std::size_t start = n == 0 ? 0 : m_tab[static_cast<std::size_t>(n) - 1] + 1;
    const std::size_t end = n < m_tabs ? m_tab[static_cast<std::size_t>(n)] : m_line.size();
    return m_line.substr(start, end - start);
}

int FlockBirthYear(std::string_view text, int startYear) {
    if (const int year = PlainBirthYear(text); year != 0)
        return year;
    const DateValue birth = TextToDate(text, startYear);
    return birth == 0 ? 1899 : ValueToDateTime(birth).year;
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
        const int year = FlockBirthYear(columns[10], startYear);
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

TsauO SheepOf(const FlockLine& animal) {
    TsauO sheep;
    if (animal.number >= 0 && animal.number <= 999999) {
        // Nearly every number: its six digits written in place, a hundred thousand of them
        // without a text made for each.
        std::int64_t rest = animal.number;
        for (std::size_t i = 6; i-- > 0; rest /= 10)
            sheep.Sau.Num6Chars[i] = static_cast<char>('0' + rest % 10);
        sheep.Sau.Num6Length = 6;
    } else {
        sheep.Sau.setNum6(PadLeft(std::to_string(animal.number), '0', 6));
    }
    sheep.Sau.Kjonn = animal.sex;
    sheep.Sau.FodAr = animal.birthYear;
    return sheep;
}

} // namespace flokk
