#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

namespace flokk {

// What the program was doing with a file when the system refused.
enum class FileUse { Read, Write, Other };

// Why the system refused, in the farmer's words (one sentence), from its error code, the same on
// Windows as here; empty for a code that has no words of its own.
std::string KnownFileProblemReason(std::error_code error, FileUse use);
// The same, with a sentence naming the code for the rest.
std::string FileProblemReason(std::error_code error, FileUse use);

// A file the program reads that it cannot open, named with the reason (UTF-8).
std::string UnreadableFileMessage(const std::filesystem::path& file, std::error_code error);

// An error's message for the farmer (UTF-8): the standard library's file errors, which are in
// English and name a call, become the file and the reason in Norwegian; the program's own
// messages are already.
std::string ErrorMessage(const std::exception& error);

} // namespace flokk
