#pragma once

// Every weighing of a fetch's Resultat.Txt put into the history, the plain way: the program
// looks up only the tags of the fetch it reports on, the newest archived weighing first, and the
// tests compare it with this.

#include "results/ResultRecord.h"
#include "results/TagBirthYears.h"
#include "results/WeightHistory.h"

#include "farm/JobKind.h"

#include "common/TextFile.h"

#include <istream>

namespace flokk::testing {

// Adds the weighings of an archived fetch (its Resultat.Txt) to the history, later ones winning.
inline void AddToHistory(WeightHistory& history, JobKind jobKind, std::istream& results,
                         const TagBirthYears& adults) {
    if (!IsWeighing(jobKind))
        return;
    AcceptedRecord accepted;
    ForEachTextLine(results, [&](std::string_view line) {
        if (!ReadResultRecord(jobKind, line, adults, accepted))
            return;
        if (const auto day = StickDay(accepted.date))
            history.set(accepted.tag, {*day, static_cast<double>(accepted.weight)});
    });
}

} // namespace flokk::testing
