#pragma once

#include "farm/JobKind.h"
#include "farm/SortingMode.h"

#include <array>
#include <cstddef>
#include <optional>

// Which sorting pages the sending page offers for the job chosen (none: only "no sorting").
struct SortingPages {
    std::array<bool, flokk::AllSortingModes.size()> tabVisible{};
    bool weightLimitsVisible = false;
    bool visible(flokk::SortingMode page) const {
        return tabVisible[static_cast<std::size_t>(flokk::SortingModeNumber(page))];
    }
};

SortingPages sortingPagesFor(std::optional<flokk::JobKind> jobKind);

// A hidden page is disabled too, so no key reaches it; the pages that pick ports by the animals'
// tags wait for a tag scheme.
bool sortingPageEnabled(flokk::SortingMode page, bool visible, bool tagSchemeChosen);
