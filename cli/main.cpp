#include "cli/Cli.h"

#include "common/ProgramFolder.h"
#include "common/SaveFile.h"

#include <iostream>

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return flokk::RunCli(arguments, flokk::PathText(flokk::ProgramFolder(argv[0])), std::cout,
                         std::cerr);
}
