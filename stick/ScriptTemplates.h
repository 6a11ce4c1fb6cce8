#pragma once

#include "farm/JobKind.h"

#include <string>
#include <vector>

namespace flokk {

// A script text: its lines, UTF-8 here, written to the stick's files as Windows-1252.
using ScriptText = std::vector<std::string>;

// The stick application script of a job kind.
const ScriptText& ScriptTemplate(JobKind jobKind);
// The warning texts appended to every script.
const ScriptText& WarningBlock();

// In the weighing templates: where the global values stand.
constexpr std::size_t GlobalLine = 28;
constexpr std::size_t FirstGlobalValueLine = 29;

} // namespace flokk
