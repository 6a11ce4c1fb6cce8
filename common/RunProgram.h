#pragma once

#include <cstdint>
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

// How a started program ended.
struct ProgramEnd {
    int exitCode = 0;
    // Ended by a crash (a signal; on Windows an exception status), not by itself.
    bool crashed = false;
    std::string crash; // Norwegian: "signal 9", "unntak 0xC0000005"
};

// The Norwegian description of an exception status of Windows, empty for an ordinary exit code.
std::string WindowsCrash(std::uint32_t exitCode);

// Starts the program and waits for it to end. Throws ProgramStartError when it cannot be started.
ProgramEnd RunProgram(const Command& command);

// The command line Windows would see for the arguments: each quoted where it must be.
std::wstring WindowsCommandLine(const Command& command);

} // namespace flokk
