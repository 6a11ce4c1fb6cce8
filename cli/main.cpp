#include "cli/Cli.h"

#include "Config.h"

#include "common/CommandLine.h"
#include "common/ConsoleText.h"
#include "common/PathText.h"
#include "common/ProgramFolder.h"
#include "language/ProgramTexts.h"

#include <QDir>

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
    const std::vector<std::string> arguments = flokk::CommandLineArguments(argc, argv);
    const std::string programFolder = flokk::PathText(flokk::ProgramFolder(argv[0]));
    // Before any text is made, the help's and the usage errors' too.
    const QtSettingsStore settings;
    QString textsProblem;
    InstallProgramTexts(
        flokk::CliWrittenForm(arguments, flokk::EnvironmentLocale(), settings.readWrittenForm()),
        QDir::fromNativeSeparators(QString::fromStdString(programFolder)), nullptr, &textsProblem);
    // The command goes on: with the written form of its options or the locale, in Bokmål.
    for (const QString& problem : {settings.problem(), textsProblem})
        if (!problem.isEmpty())
            std::cerr << problem.toStdString() << "\n";
    return flokk::RunCli(arguments, programFolder, std::cout, std::cerr);
}
