#include "cli/Cli.h"

#include "common/CommandLine.h"
#include "common/ConsoleText.h"
#include "common/PathText.h"
#include "common/ProgramFolder.h"

#include <csignal>
#include <iostream>

int main(int argc, char* argv[]) {
#ifdef SIGPIPE
    // A reader that went away, or a file-size limit reached, is a write that failed (exit 1 with
    // a message), not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const flokk::ConsoleText console;
    return flokk::RunCli(flokk::CommandLineArguments(argc, argv),
                         flokk::PathText(flokk::ProgramFolder(argv[0])), std::cout, std::cerr);
}
