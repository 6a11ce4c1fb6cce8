#pragma once

#include "common/TagList.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

class TagBirthYears;
struct SendRequest;

// The weights the newest archived weighing read-back gave some animals: kilograms as its upload
// file took them, an animal read more than once by its last reading.
struct LastWeighing {
    std::filesystem::path folder;
    std::vector<double> kilograms;
    std::vector<std::string> tags; // of the kilograms, one for one (Windows-1252)
};

// For the animals with these tags (Windows-1252); none when the archive holds no weighing
// read-back. Holds some sixteen bytes a tag besides the weights found.
std::optional<LastWeighing> LastWeighingOf(const std::filesystem::path& dataFolder,
                                           const TagList& tags, const TagBirthYears& adults);

// The same for the animals a send would write, against the register in its data folder.
std::optional<LastWeighing> LastWeighingOf(const SendRequest& request, const TagList& tags);

// How those weights fall between the limits of a sorting by weight, as the crate takes them:
// lighter than A port 1, up to B port 2, heavier port 3 (UTF-8, one line). Limits as typed.
std::string LastWeighingText(const std::optional<LastWeighing>& last, std::string_view lowLimit,
                             std::string_view highLimit);

} // namespace flokk
