#pragma once

#include "common/DateValue.h"

#include <filesystem>

namespace flokk {

// The last-modification time of a file as a local date value; throws std::runtime_error with a
// Norwegian message naming the file when it cannot be read.
DateValue FileModificationTime(const std::filesystem::path& file);

} // namespace flokk
