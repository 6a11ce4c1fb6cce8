#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace flokk {

// One sheep of the register, as stored in Sauer.Data.
struct Tsau {
    std::uint8_t Num6Length = 0;     // characters in use, 0 to 6
    std::array<char, 6> Num6Chars{}; // the animal number, left-padded with "0"
    std::int32_t FodAr = 0;          // birth year
    std::uint8_t Liv = 0;            // keep mark: 'J', 'N', another letter, or 0 for none
    std::int32_t Kjonn = 0;          // sex code: 1 ram, 2 ewe
    std::int32_t Oind = 0;           // index value

    std::string Num6() const;
    void setNum6(std::string_view number); // keeps the first 6 characters
};

// The 24-byte little-endian record of the register file, written field by field.
constexpr std::size_t TsauRecordSize = 24;
void EncodeTsau(const Tsau& sau, unsigned char* record);
Tsau DecodeTsau(const unsigned char* record);
// Whether a record has the shape the import gives every animal: a number of at most six digits,
// a birth year of four digits at most, a keep mark that is none or a character.
bool HasRegisterShape(const unsigned char* record);

} // namespace flokk
