/*
 * Passes a job's sent tags to a callback one by one, first those held in memory, then those of the
 * archived file, opened anew on every call.
 */
#include "results/SentTags.h"

#include "common/Archive.h"
#include "common/TextFile.h"

namespace flokk {

SentTags SentTags::OfFile(std::filesystem::path animalFile) {
    SentTags tags;
    tags.m_file = std::move(animalFile);
    return tags;
}

void SentTags::forEach(const std::function<void(std::string_view)>& onTag) const {
    for (const std::string& tag : m_tags)
        onTag(tag);
    if (m_file.empty())
        return;
    ArchivedFile in(m_file);
    if (!in)
        return;
    ForEachTextLine(in, [&onTag](std::string_view line) {
        // A line without a semicolon is taken whole.
        const std::string_view tag = line.substr(0, line.find(';'));
        if (!tag.empty())
            onTag(tag);
    });
}

} // namespace flokk
