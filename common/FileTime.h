#pragma once

#include "common/DateValue.h"

#include <filesystem>

namespace flokk {

// The last-modification time of a file as a local date value; throws filesystem_error.
DateValue FileModificationTime(const std::filesystem::path& file);

} // namespace flokk
