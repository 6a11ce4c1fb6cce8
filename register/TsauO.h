#pragma once

#include "farm/Sex.h"

#include "register/Tsau.h"

#include <optional>

#include <string>

namespace flokk {

// One sheep of the animal list.
class TsauO {
  public:
    Tsau Sau;

    std::string Nummer() const { return Sau.Num6(); }
    char Liv() const { return static_cast<char>(Sau.Liv); }
    std::optional<Sex> sex() const { return SexFromCode(Sau.Kjonn); }
    // The sex the lists give it: one of no known sex goes with the rams.
    Sex listedSex() const { return sex().value_or(Sex::Ram); }
    char Kjon() const { return SexLetter(listedSex()); }
    std::string Oind() const { return std::to_string(Sau.Oind); }
};

} // namespace flokk
