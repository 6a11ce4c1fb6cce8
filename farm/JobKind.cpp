/*
 * Gives job kinds their window captions in the installed written form, and finds the job kind an
 * archive folder was named for.
 */
#include "farm/JobKind.h"

#include "common/Archive.h"
#include "common/Translate.h"

namespace flokk {

std::string JobCaption(JobKind kind) {
    static constexpr std::array<const char*, 5> captions = {
        FLOKK_TEXT("JobKind", "Vårvekter "),
        FLOKK_TEXT("JobKind", "Andre veginger (hver veiing må leses før neste)"),
        FLOKK_TEXT("JobKind", "Høstvekt med disponering"),
        FLOKK_TEXT("JobKind", "Paringer (ikke semin)"),
        FLOKK_TEXT("JobKind", "Skanning lammetall.")};
    // The enum's value is the index, so the captions must keep the enum's order: Matings, 3, picks
    // "Paringer (ikke semin)".
    return Tr("JobKind", captions[static_cast<std::size_t>(kind)]);
}

std::string JobShortCaption(JobKind kind) {
    static constexpr std::array<const char*, 5> names = {
        FLOKK_TEXT("JobKind", "Vårvekter"), FLOKK_TEXT("JobKind", "Andre veginger"),
        FLOKK_TEXT("JobKind", "Høstvekt"), FLOKK_TEXT("JobKind", "Paringer"),
        FLOKK_TEXT("JobKind", "Skanning")};
    return Tr("JobKind", names[static_cast<std::size_t>(kind)]);
}

std::optional<JobKind> ArchivedJobKind(const std::filesystem::path& folder, bool fetched) {
    // The names tried are the untranslated ones, so a change of written form does not hide older
    // folders.
    for (const JobKind kind : AllJobKinds)
        if (IsArchivedAs(folder, JobArchiveName(kind, fetched)))
            return kind;
    return std::nullopt;
}

} // namespace flokk
