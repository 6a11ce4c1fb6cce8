#pragma once

#include <array>
#include <string>

namespace flokk {

// The jobs, by job kind 0 to 4, as the radio groups show them (UTF-8).
inline const std::array<std::string, 5>& JobCaptions() {
    static const std::array<std::string, 5> captions = {
        "Vårvekter ", "Andre veginger (hver veiing må leses før neste)", "Høstvekt med disponering",
        "Paringer (ikke semin)", "Skanning lammetall."};
    return captions;
}

constexpr int MatingJob = 3;

// Job kinds 0 to 2 weigh the animals, and only they send the stick a list of them.
constexpr bool IsWeighingJob(int jobKind) {
    return jobKind >= 0 && jobKind < MatingJob;
}

// The jobs in short, as the archive's folder names and the season's tables name them: nothing a
// folder name cannot end with.
inline std::string JobShortName(int jobKind) {
    static const std::array<std::string, 5> names = {"Vårvekter", "Andre veginger", "Høstvekt",
                                                     "Paringer", "Skanning"};
    return jobKind >= 0 && jobKind < 5 ? names[jobKind] : "Jobb";
}

inline std::string JobArchiveName(int jobKind, bool fetched) {
    return JobShortName(jobKind) + (fetched ? " hentet" : " sendt");
}

} // namespace flokk
