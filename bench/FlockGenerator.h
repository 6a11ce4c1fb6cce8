#pragma once

#include <cstdint>
#include <filesystem>

namespace flokk::bench {

constexpr std::int64_t GeneratedProducer = 1234567890;

// A synthetic flock file of the given number of lines introducing the given number of animals:
// animal, keep, index and removal records of our producer, other producers' lines, other record
// types and short lines, in random order, with CR LF line ends.
void GenerateFlockFile(const std::filesystem::path& file, std::size_t lines, std::size_t animals,
                       unsigned seed = 1);

} // namespace flokk::bench
