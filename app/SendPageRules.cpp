/*
 * Decides which sorting pages are shown for a job kind and which of those can be used.
 */
#include "SendPageRules.h"

SortingPages sortingPagesFor(int jobKind) {
    SortingPages pages;
    // Shown for every kind, also for -1.
    pages.tabVisible[3] = true;
    if (jobKind == 0) {
        pages.tabVisible[1] = true;
    } else if (jobKind == 1 || jobKind == 2) {
        pages.tabVisible = {true, true, true, true};
        pages.weightLimitsVisible = true;
    }
    return pages;
}

bool sortingPageEnabled(int page, bool visible, bool tagSchemeChosen) {
    if (!visible)
        return false;
    return page == 0 || page == 3 || tagSchemeChosen;
}
