#pragma once

namespace flokk {

// The version the project's build names; the window's caption and the command line show it.
constexpr const char* ProgramVersion = FLOKK_VERSION;

} // namespace flokk
