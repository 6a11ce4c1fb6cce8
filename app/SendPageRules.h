#pragma once

#include "stick/JobKind.h"

#include <array>
#include <optional>

// Which sorting pages the sending page offers for the job chosen (none: only "no sorting"), by
// sorting mode.
struct SortingPages {
    std::array<bool, 4> tabVisible{};
    bool weightLimitsVisible = false;
};

SortingPages sortingPagesFor(std::optional<flokk::JobKind> jobKind);

// A hidden page is disabled too, so no key reaches it; pages 1 and 2 wait for a tag scheme.
bool sortingPageEnabled(int page, bool visible, bool tagSchemeChosen);
