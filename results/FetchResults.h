#pragma once

#include "register/Tdyra.h"

#include "farm/Farm.h"
#include "farm/JobKind.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace flokk {

// How Resultat.Txt stood before a fetch, so that only a file the utility wrote during this fetch
// is taken (an old one must not reach the registry twice). The write time and size alone can
// coincide for a new file (a coarse clock, a weighing of as many animals), so its content counts
// too.
struct ResultFileStamp {
    bool exists = false;
    std::filesystem::file_time_type written{};
    std::uintmax_t size = 0;
    std::uint64_t contentDigest = 0;

    static ResultFileStamp Of(const std::filesystem::path& file);
    // Resultat.Txt of the data folder, as it stands before a fetch.
    static ResultFileStamp InDataFolder(const std::filesystem::path& dataFolder);
    bool operator==(const ResultFileStamp&) const = default;
};
bool IsNewResultFile(const std::filesystem::path& file, const ResultFileStamp& before);

class TagBirthYears;

struct FetchRequest {
    JobKind jobKind = JobKind::SpringWeighing;
    const Tdyra* register_ = nullptr; // empty or none: every animal counts as adult
    Farm farm;
    const TagBirthYears* adults = nullptr; // built from the register already: used instead of it
};

// Checks and corrects the records of a result file and gives the upload line of each accepted
// one, in file order (Windows-1252, without its end). Gives the number of lines.
std::size_t ForEachUploadLine(std::istream& results, const FetchRequest& request,
                              const std::function<void(std::string_view line)>& onLine);

// Checks and corrects the records of a result file and writes the accepted ones, in file order,
// to the upload file, which replaces an old one only when complete and only when at least one
// record was accepted. Gives the number of records written. Throws FileWriteError.
std::size_t WriteUploadFile(std::istream& results, const FetchRequest& request,
                            const std::filesystem::path& uploadFile);

// What the farmer is told after a fetch (UTF-8).
std::string NothingToSendMessage();
std::string NoRegisterForWeightsMessage();

} // namespace flokk
