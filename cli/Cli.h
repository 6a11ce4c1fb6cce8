#pragma once

#include "common/WrittenForm.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace flokk {

// flokkregorv-cli: the window's jobs from a terminal. Returns the exit status: 0 done, 1 the job
// stopped with a message, 2 wrong usage. programFolder is the default data folder. The texts are
// those installed (CliWrittenForm's choice, at start).
int RunCli(const std::vector<std::string>& arguments, const std::string& programFolder,
           std::ostream& out, std::ostream& err);

// The written form the command line speaks: --malform nb|nn, else the window's (WrittenFormOf:
// the farmer's choice, else the locale's, else Bokmål). A wrong --malform counts as not given
// here: RunCli tells it as wrong usage, in the form chosen without it.
WrittenForm CliWrittenForm(const std::vector<std::string>& arguments, const LocaleVariables& locale,
                           std::optional<WrittenForm> stored);

} // namespace flokk
