#pragma once

#include <array>
#include <optional>

namespace flokk {

// An animal's sex.
enum class Sex { Ewe, Ram };

inline constexpr std::array<Sex, 2> AllSexes = {Sex::Ewe, Sex::Ram};

// The register's sex code (Kjonn): 2 an ewe, 1 a ram; any other code is no known sex.
inline constexpr int EweCode = 2;
inline constexpr int RamCode = 1;

constexpr std::optional<Sex> SexFromCode(int code) {
    if (code == EweCode)
        return Sex::Ewe;
    if (code == RamCode)
        return Sex::Ram;
    return std::nullopt;
}

constexpr int SexCode(Sex sex) {
    return sex == Sex::Ewe ? EweCode : RamCode;
}

// The letter the stick's files and the lists write: 'T' an ewe, 'V' a ram.
constexpr char SexLetter(Sex sex) {
    return sex == Sex::Ewe ? 'T' : 'V';
}

constexpr std::optional<Sex> SexFromLetter(char letter) {
    for (const Sex sex : AllSexes)
        if (SexLetter(sex) == letter)
            return sex;
    return std::nullopt;
}

} // namespace flokk
