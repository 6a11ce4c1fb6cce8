/*
 * Converts a sheep between Tsau and its 24-byte register record. EncodeTsau and DecodeTsau share
 * one layout: number length at 0, characters from 1, FodAr at 8, Liv at 12, Kjonn at 16 and Oind
 * at 20, so an offset must change in both. HasRegisterShape judges a record through DecodeTsau.
 */
#include "register/Tsau.h"

#include <algorithm>
#include <cstring>

namespace flokk {

namespace {

void putInt32(unsigned char* at, std::int32_t value) {
    // Shifting an unsigned value gives the same byte order on any machine: -2 is stored as FE FF
    // FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(bits >> (8 * i));
}

std::int32_t getInt32(const unsigned char* at) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

} // namespace

std::string Tsau::Num6() const {
    return std::string(Num6Chars.data(), std::min<std::size_t>(Num6Length, Num6Chars.size()));
}

void Tsau::setNum6(std::string_view number) {
    Num6Chars.fill(0);
    Num6Length = static_cast<std::uint8_t>(std::min<std::size_t>(number.size(), 6));
    std::memcpy(Num6Chars.data(), number.data(), Num6Length);
}

void EncodeTsau(const Tsau& sau, unsigned char* record) {
    // Clears the gaps and unused characters, so equal sheep give equal bytes.
    std::memset(record, 0, TsauRecordSize);
    record[0] = sau.Num6Length;
    std::memcpy(record + 1, sau.Num6Chars.data(), std::min<std::size_t>(sau.Num6Length, 6));
    putInt32(record + 8, sau.FodAr);
    record[12] = sau.Liv;
    putInt32(record + 16, sau.Kjonn);
    putInt32(record + 20, sau.Oind);
}

Tsau DecodeTsau(const unsigned char* record) {
    Tsau sau;
    // Cut to 6, so a bad length byte cannot make memcpy overrun Num6Chars.
    sau.Num6Length = std::min<std::uint8_t>(record[0], 6);
    std::memcpy(sau.Num6Chars.data(), record + 1, sau.Num6Length);
    sau.FodAr = getInt32(record + 8);
    sau.Liv = record[12];
    sau.Kjonn = getInt32(record + 16);
    sau.Oind = getInt32(record + 20);
    return sau;
}

bool HasRegisterShape(const unsigned char* record) {
    const Tsau sau = DecodeTsau(record);
    // Looks at the raw byte, as DecodeTsau has already cut the length.
    if (record[0] > sau.Num6Chars.size())
        return false;
    for (std::size_t i = 0; i < sau.Num6Length; ++i)
        if (sau.Num6Chars[i] < '0' || sau.Num6Chars[i] > '9')
            return false;
    return sau.FodAr >= 0 && sau.FodAr <= 9999 && (sau.Liv == 0 || sau.Liv >= 0x20);
}

} // namespace flokk
