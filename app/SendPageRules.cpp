/*
 * Decides which sorting tabs a chosen job shows and which of those can be picked, as plain
 * functions that touch no widgets.
 */
#include "SendPageRules.h"

using flokk::SortingMode;

SortingPages sortingPagesFor(std::optional<flokk::JobKind> jobKind) {
    SortingPages pages;
    const auto show = [&pages](SortingMode page) {
        pages.tabVisible[static_cast<std::size_t>(flokk::SortingModeNumber(page))] = true;
    };
    show(SortingMode::None);
    if (!jobKind || !flokk::IsWeighing(*jobKind))
        return pages;
    show(SortingMode::ByOwnChoice);
    if (flokk::OffersWeightSorting(*jobKind)) {
        for (const SortingMode page : flokk::AllSortingModes)
            show(page);
        pages.weightLimitsVisible = true;
    }
    return pages;
}

bool sortingPageEnabled(SortingMode page, bool visible, bool tagSchemeChosen) {
    if (!visible)
        return false;
    // These two modes pick no port by tag, so they need no tag scheme to be enabled.
    return page == SortingMode::ByWeight || page == SortingMode::None || tagSchemeChosen;
}
