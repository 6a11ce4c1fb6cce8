#include "cli/Cli.h"

#include "common/CommandLine.h"
#include "common/ConsoleText.h"
#include "common/ProgramFolder.h"
#include "common/SaveFile.h"

#include <iostream>

int main(int argc, char* argv[]) {
    const flokk::ConsoleText console;
    return flokk::RunCli(flokk::CommandLineArguments(argc, argv),
                         flokk::PathText(flokk::ProgramFolder(argv[0])), std::cout, std::cerr);
}
