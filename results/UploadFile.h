#pragma once

// What the registry's upload file holds: its lines, its name and what the farmer is told of it.

#include "results/ResultRecord.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace flokk {

// One line of the registry's upload file (Windows-1252, without its end): 40 fields for a
// weighing, 39 for a mating or a scanning.
void AppendWebLinje(std::string& out, JobKind jobKind, const AcceptedRecord& record);

// The weight in tenths of a kilogram, rounded to nearest with halves to even.
std::string WeightInTenths(Extended kilograms);

// The producer number cannot name a file: it holds a path separator or a character that a
// Windows file name cannot hold.
class ProducerNumberNameError : public std::runtime_error {
  public:
    explicit ProducerNumberNameError(const std::string& prodNr);
};

// How the upload file's name begins: "Dozozez" + ProdNr + ".Txt".
constexpr const char* UploadFilePrefix = "Dozozez";

// The upload file's name in the folder, with doubled separators removed; an empty folder is
// refused.
std::filesystem::path UploadFilePath(const std::string& folder, const std::string& prodNr);

// What the user is told when the upload file lies ready (UTF-8, a CR is a line break).
// otherFolder: where the file went when not on the desktop (UTF-8); empty for the desktop.
std::string UploadMessage(std::size_t lines, const std::string& prodNr,
                          const std::string& otherFolder = {});

} // namespace flokk
