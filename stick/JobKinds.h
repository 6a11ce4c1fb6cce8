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

// The jobs in the archive's folder names: short, and nothing a folder name cannot end with.
inline std::string JobArchiveName(int jobKind, bool fetched) {
    static const std::array<std::string, 5> names = {"Vårvekter", "Andre veginger", "Høstvekt",
                                                     "Paringer", "Skanning"};
    const std::string name = jobKind >= 0 && jobKind < 5 ? names[jobKind] : "Jobb";
    return name + (fetched ? " hentet" : " sendt");
}

} // namespace flokk
