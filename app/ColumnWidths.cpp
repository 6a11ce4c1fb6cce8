/*
 * Shares a table's width among its columns in stages, each tried when the one before still sums to
 * more than room. The two lambdas in FitColumns edit the same widths: wrapHeadings narrows one
 * kind of column, and fitFreeText then reads what the others take, so it must run after each
 * wrapping.
 */
#include "ColumnWidths.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>

namespace {

int Sum(const std::vector<int>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0);
}

// The widest the given columns may be so that they fit in room, the widest cut to the same
// width and the narrower ones whole; none when all fit whole.
std::optional<int> WidestThatFits(std::vector<int> needs, int room) {
    std::sort(needs.begin(), needs.end(), std::greater<>());
    int rest = Sum(needs);
    if (rest <= room)
        return std::nullopt;
    // Cuts the widest one, then two, and so on, until the shared width is no less than the next
    // column's need. Needs of 100, 60 and 20 in 120: one cut gives 40, below 60; two give (120 -
    // 20) / 2 = 50, so 50, 50 and 20. The division rounds down, so a pixel may be left over.
    for (std::size_t cut = 1; cut <= needs.size(); ++cut) {
        rest -= needs[cut - 1];
        const int widest = (room - rest) / static_cast<int>(cut);
        if (cut == needs.size() || widest >= needs[cut])
            return widest;
    }
    return std::nullopt;
}

} // namespace

std::vector<int> FitColumns(const std::vector<ColumnNeed>& columns, int room, int leastFreeText) {
    using Kind = ColumnNeed::Kind;
    std::vector<int> widths;
    for (const ColumnNeed& column : columns)
        widths.push_back(std::max(column.cells, column.heading));
    if (Sum(widths) <= room)
        return widths;
    for (std::size_t i = 0; i < columns.size(); ++i)
        widths[i] = std::max(columns[i].cells, columns[i].headingTight);
    if (Sum(widths) <= room)
        return widths;

    const auto wrapHeadings = [&](Kind kind) {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i].kind == kind)
                widths[i] = std::max(columns[i].cells, columns[i].headingWrapped);
    };
    // The free-text columns in what the others leave, none narrower than its least.
    const auto fitFreeText = [&] {
        std::vector<std::size_t> free;
        std::vector<int> wants;
        int others = 0;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].kind == Kind::FreeText) {
                free.push_back(i);
                wants.push_back(std::max(columns[i].cells, columns[i].headingTight));
            } else {
                others += widths[i];
            }
        }
        const std::optional<int> widest = WidestThatFits(wants, room - others);
        for (std::size_t at = 0; at < free.size(); ++at) {
            const ColumnNeed& column = columns[free[at]];
            const int least = std::max(leastFreeText, column.headingWrapped);
            // The shared width can be tiny or negative when the others fill the room; the least
            // then holds, itself capped by what the column wants, so a short column is not padded.
            widths[free[at]] = std::max(std::min(wants[at], widest.value_or(wants[at])),
                                        std::min(least, wants[at]));
        }
        return Sum(widths) <= room;
    };

    wrapHeadings(Kind::Empty);
    if (fitFreeText())
        return widths;
    wrapHeadings(Kind::Whole);
    fitFreeText();
    return widths;
}
