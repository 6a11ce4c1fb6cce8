#pragma once

#include "farm/JobKind.h"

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

// How a transfer ended once its utility has: crashed (nothing of it is used), with the utility's
// own error, or well; and what the farmer is told then, in order (UTF-8).
struct TransferEnd {
    enum class Outcome { Crashed, UtilityError, WentWell } outcome = Outcome::WentWell;
    std::vector<std::string> messages;
    bool wentWell() const { return outcome == Outcome::WentWell; }
};
// crash: how the utility crashed, empty when it ended by itself. Takes the utility's error file
// (TakeUtilityError). A send that went well is told it is ready; a fetch goes on to its records.
TransferEnd EndOfTransfer(TransferKind kind, JobKind jobKind, const std::string& crash,
                          const std::filesystem::path& dataFolder);

} // namespace flokk
