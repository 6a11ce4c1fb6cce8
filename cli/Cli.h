#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace flokk {

// flokkregorv-cli: the window's jobs from a terminal. Returns the exit status: 0 done, 1 the job
// stopped with a message, 2 wrong usage. programFolder is the default data folder.
int RunCli(const std::vector<std::string>& arguments, const std::string& programFolder,
           std::ostream& out, std::ostream& err);

} // namespace flokk
