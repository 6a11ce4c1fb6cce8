#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace flokk {

// A file could not be written; the message names it, in Norwegian.
class FileWriteError : public std::runtime_error {
  public:
    explicit FileWriteError(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return m_file; }

  private:
    std::filesystem::path m_file;
};

// Writes the whole content to a temporary file in the same folder and moves it over the old file
// only when it is complete and on disk, so a failure leaves the old file whole.
void SaveFile(const std::filesystem::path& file, std::string_view content);

// The path as UTF-8 text, for messages, and a path from UTF-8 text.
std::string PathText(const std::filesystem::path& path);
std::filesystem::path PathFromText(const std::string& utf8);

} // namespace flokk
