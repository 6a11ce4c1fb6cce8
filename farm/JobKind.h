#pragma once

#include "farm/NumberedValue.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace flokk {

// The jobs the stick does. The values are the radio buttons' ids on the sending and reading
// pages and the command line's JOBB numbers.
enum class JobKind : int {
    SpringWeighing = 0, // "Vårvekter"
    OtherWeighings = 1, // each read back before the next
    AutumnWeighing = 2, // "Høstvekt med disponering"
    Matings = 3,
    Scanning = 4,
};

inline constexpr std::array<JobKind, 5> AllJobKinds = {
    JobKind::SpringWeighing, JobKind::OtherWeighings, JobKind::AutumnWeighing, JobKind::Matings,
    JobKind::Scanning};

// The one way a number (a button's id, an argument, a stored value) becomes a job kind.
constexpr std::optional<JobKind> JobKindFromNumber(int number) {
    return ValueOfNumber(number, AllJobKinds);
}

constexpr int JobKindNumber(JobKind kind) {
    return static_cast<int>(kind);
}

// Weighings weigh the animals, and only they send the stick a list of them.
constexpr bool IsWeighing(JobKind kind) {
    return kind == JobKind::SpringWeighing || kind == JobKind::OtherWeighings ||
           kind == JobKind::AutumnWeighing;
}

// The spring weighing sorts by the farmer's own choice only; the later weighings by weight too.
constexpr bool OffersWeightSorting(JobKind kind) {
    return kind == JobKind::OtherWeighings || kind == JobKind::AutumnWeighing;
}

// The jobs as the radio groups show them (UTF-8).
std::string JobCaption(JobKind kind);

// The jobs in short, as the archive's folder names and the season's tables name them: nothing a
// folder name cannot end with. Data: the archive's names stay as they are in every written form.
inline const std::string& JobShortName(JobKind kind) {
    static const std::array<std::string, 5> names = {"Vårvekter", "Andre veginger", "Høstvekt",
                                                     "Paringer", "Skanning"};
    return names[static_cast<std::size_t>(kind)];
}
// The short name as the farmer reads it in a window (UTF-8).
std::string JobShortCaption(JobKind kind);

// How an archive folder's name ends for a job sent or fetched.
inline constexpr const char* SentFolderEnding = " sendt";
inline constexpr const char* FetchedFolderEnding = " hentet";

inline std::string JobArchiveName(JobKind kind, bool fetched) {
    return JobShortName(kind) + (fetched ? FetchedFolderEnding : SentFolderEnding);
}

// The job an archived folder holds, by its name; none for a folder of no known job.
std::optional<JobKind> ArchivedJobKind(const std::filesystem::path& folder, bool fetched);

} // namespace flokk
