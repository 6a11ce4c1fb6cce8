/*
 * Tells which job a folder was archived for by trying each job kind's archive name in turn.
 */
#include "stick/JobKind.h"

#include "common/Archive.h"

namespace flokk {

std::optional<JobKind> ArchivedJobKind(const std::filesystem::path& folder, bool fetched) {
    for (const JobKind kind : AllJobKinds)
        if (IsArchivedAs(folder, JobArchiveName(kind, fetched)))
            return kind;
    return std::nullopt;
}

} // namespace flokk
