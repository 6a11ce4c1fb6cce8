#pragma once

#include "stick/JobKind.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace flokk {

enum class TransferKind { Send, Fetch };

// The transfer utility's own error: the text of errors.dat (its lines, each followed by CR LF,
// UTF-8; a screenful at most, control characters shown as ^A), which is then deleted. Empty when
// the utility left no error.
std::optional<std::string> TakeUtilityError(const std::filesystem::path& dataFolder);

// The message of a failed transfer, from the utility's error text.
std::string UtilityErrorMessage(TransferKind kind, const std::string& errorText);

// The message of a transfer whose utility crashed (crash: "signal 9", "unntak 0xC0000005"); the
// utility's own error text, when it left one, follows.
std::string UtilityCrashMessage(TransferKind kind, const std::string& crash,
                                const std::optional<std::string>& errorText);

// What the user is told when a send has ended without an error (UTF-8; a carriage return is a
// line break), for the job sent.
std::vector<std::string> SendReadyMessages(JobKind jobKind);

} // namespace flokk
