#pragma once

// A flock line of the usual shape read from its tab bits, without the general column, number and
// date readers: nearly every line of a large file. The usual shape: at most LineTabs::Span bytes,
// every column read present, the producer, the animal number and the other numbers read written
// as plain digits, a birth date written d.m.yyyy (see PlainBirthYear). Any other line is left to
// ReadFlockLine, which reads a line of this shape the same.

#include "register/FlockLine.h"
#include "register/LineTabs.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace flokk {

namespace plain {

// The value of one to eighteen plain digits, or -1.
inline std::int64_t Digits(std::string_view text) {
    if (text.empty() || text.size() > 18)
        return -1;
    std::int64_t value = 0;
    for (const char c : text) {
        const auto digit = static_cast<unsigned>(c - '0');
        if (digit > 9)
            return -1;
        value = value * 10 + digit;
    }
    return value;
}

// Eight bytes as a word whose lowest byte is the first, as the readings below take it.
static_assert(std::endian::native == std::endian::little);
inline std::uint64_t Word(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Whether the first one to eight bytes of a word (the first in its lowest byte) are all digits,
// checked at once: a digit is 0x30 to 0x39, its high half is 3 and stays 3 when 6 is added.
inline bool WordHoldsDigits(std::uint64_t word, std::size_t count) {
    const std::uint64_t kept = ~std::uint64_t{0} >> (64 - 8 * count);
    const std::uint64_t zeros = 0x3030303030303030 & kept;
    constexpr std::uint64_t HighHalves = 0xF0F0F0F0F0F0F0F0;
    word &= kept;
    return (word & HighHalves) == zeros &&
           ((word + (0x0606060606060606 & kept)) & HighHalves) == zeros;
}

// The value of the first one to eight bytes of a word when they are plain digits, or -1.
inline std::int64_t WordDigits(std::uint64_t word, std::size_t count) {
    if (!WordHoldsDigits(word, count))
        return -1;
    // The digits in the highest bytes, behind leading zeros; then pairs, fours and all eight.
    const std::uint64_t kept = ~std::uint64_t{0} >> (64 - 8 * count);
    std::uint64_t value = ((word & kept) - (0x3030303030303030 & kept)) << (8 * (8 - count));
    value = value * 10 + (value >> 8);
    value = ((value & 0x000000FF000000FF) * (100 + (1000000ull << 32)) +
             ((value >> 16) & 0x000000FF000000FF) * (1 + (10000ull << 32))) >>
            32;
    return static_cast<std::int64_t>(value);
}

// Digits, with the eight bytes from the text's start read at once where they lie before end.
inline std::int64_t Digits(std::string_view text, const char* end) {
    if (!text.empty() && text.size() <= 8 && end - text.data() >= 8)
        return WordDigits(Word(text.data()), text.size());
    return Digits(text);
}

// What the general reader makes of an empty column too.
inline std::int64_t DigitsOrEmpty(std::string_view text) {
    return text.empty() ? 0 : Digits(text);
}

// The tabs of a line not yet passed, the lowest first; Bits is std::uint64_t for a line of at most
// 64 bytes, unsigned __int128 for a longer one.
template <typename Bits> class Tabs {
  public:
    Tabs(std::string_view line, Bits bits) : m_line(line), m_rest(bits) {}

    void skip(int count) {
        for (int i = 0; i < count; ++i)
            m_rest &= m_rest - 1;
    }
    // The column after the next tab, which is passed; false when there is no such tab.
    bool column(std::string_view& text) {
        if (m_rest == 0)
            return false;
        const std::size_t start = lowest() + 1;
        m_rest &= m_rest - 1;
        const std::size_t end = m_rest == 0 ? m_line.size() : lowest();
        text = std::string_view(m_line.data() + start, end - start); // start <= end <= size
        return true;
    }

  private:
    std::size_t lowest() const {
        if constexpr (sizeof(Bits) == sizeof(std::uint64_t)) {
            return static_cast<std::size_t>(__builtin_ctzll(m_rest));
        } else {
            const auto low = static_cast<std::uint64_t>(m_rest);
            return low != 0 ? static_cast<std::size_t>(__builtin_ctzll(low))
                            : 64 + static_cast<std::size_t>(
                                       __builtin_ctzll(static_cast<std::uint64_t>(m_rest >> 64)));
        }
    }

    std::string_view m_line;
    Bits m_rest;
};

} // namespace plain

// The producer number as a plain file writes it, compared a word at a time.
class ProducerText {
  public:
    explicit ProducerText(std::int64_t key) : m_text(std::to_string(key)) {
        if (m_text.size() >= 8 && m_text.size() <= 16) {
            m_first = plain::Word(m_text.data());
            m_last = plain::Word(m_text.data() + m_text.size() - 8);
        }
    }

    enum class Match { Same, Other, Unsure };
    // Unsure: the text is no plain number, or has leading zeros, so only reading it tells.
    Match match(std::string_view column) const {
        if (column.size() == m_text.size()) {
            if (column.size() >= 8 && column.size() <= 16
                    ? plain::Word(column.data()) == m_first &&
                          plain::Word(column.data() + column.size() - 8) == m_last
                    : column == m_text)
                return Match::Same;
        }
        const bool digits =
            column.size() >= 8 && column.size() <= 16
                ? plain::WordHoldsDigits(plain::Word(column.data()), 8) &&
                      plain::WordHoldsDigits(plain::Word(column.data() + column.size() - 8), 8)
                : plain::Digits(column) >= 0;
        if (!digits || (column.size() > 1 && column.front() == '0'))
            return Match::Unsure;
        return Match::Other;
    }

  private:
    std::string m_text;
    std::uint64_t m_first = 0;
    std::uint64_t m_last = 0;
};

enum class PlainLine { Read, OtherProducer, Unusual };

namespace plain {

// Bits: std::uint64_t for a line of at most 64 bytes, unsigned __int128 for a longer one.
template <typename Bits>
PlainLine ReadLine(std::string_view line, Bits tabBits, std::int64_t type,
                   const ProducerText& producer, int thisYear, FlockLine& read) {
    plain::Tabs<Bits> tabs(line, tabBits);
    std::string_view column;
    if (!tabs.column(column))
        return PlainLine::Unusual;
    switch (producer.match(column)) {
    case ProducerText::Match::Same:
        break;
    case ProducerText::Match::Other:
        return PlainLine::OtherProducer;
    case ProducerText::Match::Unsure:
        return PlainLine::Unusual;
    }
    if (!tabs.column(column) ||
        (read.number = plain::Digits(column, line.data() + line.size())) < 0)
        return PlainLine::Unusual;
    // Each column below is found by passing the tabs between it and the one before.
    switch (type) {
    case 4: {
        read.kind = FlockLine::Kind::Animal;
        tabs.skip(7);
        if (!tabs.column(column))
            return PlainLine::Unusual;
        const int year = PlainBirthYear(column);
        tabs.skip(3);
        if (year == 0 || !tabs.column(column))
            return PlainLine::Unusual;
        const std::int64_t sex = plain::DigitsOrEmpty(column);
        if (sex < 0)
            return PlainLine::Unusual;
        read.sex = static_cast<std::int32_t>(sex);
        read.birthYear = year;
        read.passesAgeAndSex = thisYear - year < 12 && (year == thisYear || sex == 2);
        return PlainLine::Read;
    }
    case 5:
        read.kind = FlockLine::Kind::Keep;
        tabs.skip(3);
        if (!tabs.column(column))
            return PlainLine::Unusual;
        read.keepMark = static_cast<std::uint8_t>(column.empty() ? 'N' : column.front());
        return PlainLine::Read;
    case 14: {
        read.kind = FlockLine::Kind::IndexValue;
        tabs.skip(1);
        std::int64_t value = -1;
        if (!tabs.column(column) || (value = plain::DigitsOrEmpty(column)) < 0)
            return PlainLine::Unusual;
        read.indexValue = static_cast<std::int32_t>(value);
        return PlainLine::Read;
    }
    case 16: {
        read.kind = FlockLine::Kind::Removal;
        tabs.skip(2);
        std::int64_t value = -1;
        if (!tabs.column(column) || (value = plain::DigitsOrEmpty(column)) < 0)
            return PlainLine::Unusual;
        read.removes = value > 0;
        return PlainLine::Read;
    }
    default:
        return PlainLine::Unusual;
    }
}

} // namespace plain

// Reads a line of an imported type (see IsImportedType) with its tabs, as ForEachLine gives them.
inline PlainLine ReadPlainFlockLine(std::string_view line, const LineTabs& tabs, std::int64_t type,
                                    const ProducerText& producer, int thisYear, FlockLine& read) {
    if (line.size() <= 64)
        return plain::ReadLine(line, tabs.low, type, producer, thisYear, read);
    if (line.size() <= LineTabs::Span)
        return plain::ReadLine(line, static_cast<unsigned __int128>(tabs.high) << 64 | tabs.low,
                               type, producer, thisYear, read);
    return PlainLine::Unusual;
}

} // namespace flokk
