#pragma once

#include <filesystem>

namespace flokk {

// The folder of the running program's own file.
std::filesystem::path ProgramFolder(const char* argv0);

} // namespace flokk
