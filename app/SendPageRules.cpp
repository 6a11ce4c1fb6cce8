#include "SendPageRules.h"

#include "stick/SendJob.h"

SortingPages sortingPagesFor(std::optional<flokk::JobKind> jobKind) {
    SortingPages pages;
    pages.tabVisible[flokk::NoSorting] = true;
    if (!jobKind || !flokk::IsWeighing(*jobKind))
        return pages;
    pages.tabVisible[flokk::SortByOwnChoice] = true;
    if (flokk::OffersWeightSorting(*jobKind)) {
        pages.tabVisible = {true, true, true, true};
        pages.weightLimitsVisible = true;
    }
    return pages;
}

bool sortingPageEnabled(int page, bool visible, bool tagSchemeChosen) {
    if (!visible)
        return false;
    return page == flokk::SortByWeight || page == flokk::NoSorting || tagSchemeChosen;
}
