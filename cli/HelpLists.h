#pragma once

#include <string>

namespace flokk {

// The help's lists of values, made from the types' own lists so that a value added there is
// explained here too (UTF-8, each line indented under its command and ended).

// "JOBB: 0 vårvekter, … MODUS: 0 etter vekt, …" and the weight limits, wrapped as the help is.
std::string JobAndSortingHelp();

// The port choices as the window's boxes list them, a number each.
std::string PortChoiceHelp();

} // namespace flokk
