#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace flokk {

// A program to start and its arguments, each passed on its own (no shell, no quoting to get
// wrong: a data folder with blanks in its name stays one argument).
struct Command {
    std::filesystem::path program;
    std::vector<std::string> arguments; // UTF-8
};

class ProgramStartError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Starts the program, waits for it to end and gives its exit code. Throws ProgramStartError when
// it cannot be started.
int RunProgram(const Command& command);

// The command line Windows would see for the arguments: each quoted where it must be.
std::wstring WindowsCommandLine(const Command& command);

} // namespace flokk
