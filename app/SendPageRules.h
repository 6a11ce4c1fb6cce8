#pragma once

#include <array>

// Which sorting pages the sending page offers for a job kind (-1 none, 0 to 4).
struct SortingPages {
    std::array<bool, 4> tabVisible{};
    bool weightLimitsVisible = false;
};

SortingPages sortingPagesFor(int jobKind);

// A hidden page is disabled too, so no key reaches it; pages 1 and 2 wait for a tag scheme.
bool sortingPageEnabled(int page, bool visible, bool tagSchemeChosen);
