/*
 * Finds the weights of given animals in the newest archived weighing that can be opened, and
 * counts how they would fall on the three ports. The archive is walked from its newest folder
 * back, and the first usable weighing ends the search even if it holds none of the animals.
 * LastWeighingText therefore tells apart no weighing, a weighing without these animals, and
 * weights to sort.
 */
#include "results/LastWeighing.h"

#include "results/ReadBackReport.h"
#include "results/ResultRecord.h"
#include "results/TagBirthYears.h"
#include "results/TagTable.h"

#include "farm/JobKind.h"
#include "stick/SendJob.h"

#include "common/Archive.h"
#include "common/DataFolderFiles.h"
#include "common/InputFile.h"
#include "common/RealText.h"
#include "common/TextFile.h"
#include "common/Translate.h"

namespace flokk {

namespace fs = std::filesystem;

std::optional<LastWeighing> LastWeighingOf(const fs::path& dataFolder, const TagList& tags,
                                           const TagBirthYears& adults) {
    const std::vector<fs::path> fetches = ArchivedFolders(dataFolder, FetchedFolderEnding);
    for (auto folder = fetches.rbegin(); folder != fetches.rend(); ++folder) {
        const std::optional<JobKind> found = ArchivedJobKind(*folder, true);
        if (!found || !IsWeighing(*found))
            continue;
        const JobKind jobKind = *found;
        ArchivedFile results(*folder / ResultFileName);
        if (!results)
            continue;
        // The table gives each different tag a number, which is its place in byNumber; -1 there
        // means no weight yet.
        TagTable wanted;
        for (const std::string_view tag : tags)
            wanted.add(tag);
        std::vector<double> byNumber(wanted.size(), -1);
        AcceptedRecord record;
        ForEachTextLine(results, [&](std::string_view line) {
            if (!ReadResultRecord(jobKind, line, adults, record))
                return;
            if (const auto number = wanted.find(record.tag))
                byNumber[*number] = static_cast<double>(record.weight); // the last counts
        });
        LastWeighing last{*folder, {}, {}};
        // Goes by the order of the tags asked for, not of the file. The lookup cannot fail, as
        // these same tags filled the table.
        for (const std::string_view tag : tags)
            if (double& kilograms = byNumber[*wanted.find(tag)]; kilograms >= 0) {
                last.kilograms.push_back(kilograms);
                last.tags.emplace_back(tag);
                kilograms = -1; // a tag given twice is one animal
            }
        return last;
    }
    return std::nullopt;
}

// Whether a register was found is not passed on to the caller.
std::optional<LastWeighing> LastWeighingOf(const SendRequest& request, const TagList& tags) {
    bool found = false;
    std::size_t animals = 0;
    const TagBirthYears adults =
        RegisterTagBirthYears(request.dataFolder / RegisterFileName, request.farm, found, animals);
    return LastWeighingOf(request.dataFolder, tags, adults);
}

std::string LastWeighingText(const std::optional<LastWeighing>& last, std::string_view lowLimit,
                             std::string_view highLimit) {
    if (!last)
        return Tr("LastWeighing", "Ingen veiing i arkivet ennå å vise vektene fra.");
    if (last->kilograms.empty())
        return Tr("LastWeighing", "Ingen av dyra er med i siste veiing i arkivet.");
    const double low = static_cast<double>(TextToReal(lowLimit));
    const double high = static_cast<double>(TextToReal(highLimit));
    std::size_t ports[3] = {};
    // Both limits belong to port 2: with 40 and 45, a weight of 39.9 goes to port 1, 40 and 45 to
    // port 2, and 45.1 to port 3.
    for (double kilograms : last->kilograms)
        ++ports[kilograms < low ? 0 : kilograms <= high ? 1 : 2];
    return Fill(Tr("LastWeighing",
                   "Etter siste veiing i arkivet (%1 dyr): Port 1: %2 · Port 2: %3 · Port 3: %4"),
                last->kilograms.size(), ports[0], ports[1], ports[2]);
}

} // namespace flokk
