#pragma once

namespace flokk {

// This season's lambs are born in thisYear; an animal born before it is adult. A birth year after
// thisYear (a PC clock set back) counts as a lamb everywhere.
constexpr bool IsLamb(int birthYear, int thisYear) {
    return birthYear >= thisYear;
}

// The import keeps ewes younger than twelve years and every animal born in thisYear.
constexpr bool PassesImportAgeAndSex(int birthYear, bool ewe, int thisYear) {
    return thisYear - birthYear < 12 && (birthYear == thisYear || ewe);
}

} // namespace flokk
