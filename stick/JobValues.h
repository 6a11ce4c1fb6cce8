#pragma once

#include "stick/SendJob.h"

#include "register/TsauO.h"

#include <optional>
#include <string>
#include <string_view>

namespace flokk {

// A value the stick reads between ";" in Prog.Txt or Dyr.txt: a ";" or a control character (a
// pasted line break) would end the field or the line and add one the stick never asked for.
bool FitsInJobField(std::string_view value);

// The keep mark as Dyr.txt can hold it: one printable character other than ";", else none.
std::string KeepMarkField(char keepMark);

// The Norwegian message for the first value of the request that cannot go to the stick; none
// when all can. Only values that this send writes are looked at.
std::optional<std::string> UnfitJobValue(const SendRequest& request);

// The same for an animal of the register whose number would go into Dyr.txt: a register written
// by another program can hold a number the import never gives.
std::optional<std::string> UnfitAnimalNumber(const TsauO& sheep);

} // namespace flokk
