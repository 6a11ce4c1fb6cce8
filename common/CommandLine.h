#pragma once

#include <string>
#include <vector>

namespace flokk {

// The program's arguments after its own name, as UTF-8. On Windows they are taken from the wide
// command line: argv there is in the ANSI code page and loses what it cannot hold.
std::vector<std::string> CommandLineArguments(int argc, char* argv[]);

} // namespace flokk
