#pragma once

#include "register/Tsau.h"

#include <string>

namespace flokk {

// One sheep of the animal list.
class TsauO {
  public:
    Tsau Sau;

    std::string Nummer() const { return Sau.Num6(); }
    char Liv() const { return static_cast<char>(Sau.Liv); }
    char Kjon() const { return Sau.Kjonn == 2 ? 'T' : 'V'; }
    std::string Oind() const { return std::to_string(Sau.Oind); }
};

} // namespace flokk
