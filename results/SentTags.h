#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

// The tags of the last send of a job, the first field of each line of its archived Dyr.txt: a
// list given, or the file, read again each time they are asked for, so that a long one is never
// held.
class SentTags {
  public:
    SentTags() = default;
    SentTags(std::vector<std::string> tags) : m_tags(std::move(tags)) {}
    static SentTags OfFile(std::filesystem::path animalFile);

    // In the order sent; none when the file cannot be opened. Throws std::runtime_error for a
    // file that is no plain file or cannot be read to its end.
    void forEach(const std::function<void(std::string_view)>& onTag) const;

  private:
    std::vector<std::string> m_tags;
    std::filesystem::path m_file;
};

} // namespace flokk
