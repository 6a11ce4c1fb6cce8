/*
 * Reads, writes and looks up weight groups. Typed text becomes a table sorted lightest first, with
 * missing upper ends filled in from the next group and overlaps refused. The lookup walks that
 * order and stops at the first group that settles the matter, so a table built by other means must
 * be sorted as well. Ends and weights are compared in whole tenths throughout, except when
 * sorting.
 */
#include "season/PriceTable.h"

#include "results/ReportNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace flokk {

namespace {

// Tenths of a kilogram, the unit the groups are written and weighed in.
long Tenths(double kilograms) {
    return std::lround(kilograms * 10);
}

} // namespace

std::optional<double> KilogramsFromText(std::string_view text) {
    std::string number(text);
    std::replace(number.begin(), number.end(), ',', '.');
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A second comma, as in "1,5,2", stops the parse early and is refused here. The negated range
    // also turns away "nan".
    if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
        !(value > 0 && value < 1000))
        return std::nullopt;
    return value;
}

PriceTable DefaultPriceTable() {
    // Each group starts a tenth above the end before it, so no rounded weight falls between two
    // groups.
    return {{{13.1, 15.0}, {15.1, 16.0}, {16.1, 18.0}, {18.1, 24.0}}};
}

PriceStanding StandingOf(double carcassKilograms, const PriceTable& table) {
    const long tenths = Tenths(carcassKilograms);
    // Starts as Below, which is also the answer for a table without groups.
    PriceStanding standing;
    for (std::size_t i = 0; i < table.groups.size(); ++i) {
        const PriceGroup& group = table.groups[i];
        if (tenths < Tenths(group.lowest))
            return standing; // below this one, and past the one before: only below the first
        if (!group.highest || tenths <= Tenths(*group.highest)) {
            standing.place = PricePlace::Inside;
            standing.group = i;
            return standing;
        }
        // Holds unless a later group takes the weight: 24.5 kg passes all four default groups and
        // stays TooHeavy.
        standing.place = PricePlace::TooHeavy;
    }
    return standing;
}

std::optional<PriceTable> PriceTableFromText(std::string_view text) {
    // Text without any words gives an empty table, not none.
    PriceTable table;
    std::vector<bool> lone; // a lone lower end reaches to the next group
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        at = end;
        const std::size_t dash = word.find('-');
        PriceGroup group;
        const auto lowest = KilogramsFromText(word.substr(0, dash));
        if (!lowest)
            return std::nullopt;
        group.lowest = *lowest;
        // "16,1-" has a dash but no end: it stays open and, unlike a lone "16,1", is not closed by
        // the next group.
        if (dash != std::string_view::npos && dash + 1 < word.size()) {
            group.highest = KilogramsFromText(word.substr(dash + 1));
            if (!group.highest || Tenths(*group.highest) < Tenths(group.lowest))
                return std::nullopt;
        }
        table.groups.push_back(group);
        lone.push_back(dash == std::string_view::npos);
    }
    std::vector<std::size_t> order(table.groups.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Indices are sorted instead of the groups so that each group can still be matched with its
    // entry in lone.
    std::stable_sort(order.begin(), order.end(), [&table](std::size_t a, std::size_t b) {
        return table.groups[a].lowest < table.groups[b].lowest;
    });
    PriceTable sorted;
    for (std::size_t i = 0; i < order.size(); ++i) {
        PriceGroup group = table.groups[order[i]];
        // "13,1 15,1 16,1" becomes 13.1 to 15.0, 15.1 to 16.0, and 16.1 with no upper end.
        if (lone[order[i]] && i + 1 < order.size())
            group.highest = (Tenths(table.groups[order[i + 1]].lowest) - 1) / 10.0;
        if (!sorted.groups.empty()) {
            const PriceGroup& before = sorted.groups.back();
            if (!before.highest || Tenths(*before.highest) >= Tenths(group.lowest))
                return std::nullopt;
        }
        // Catches the same lone weight typed twice: the first 13,1 would end at 13.0, below its
        // own start.
        if (group.highest && Tenths(*group.highest) < Tenths(group.lowest))
            return std::nullopt;
        sorted.groups.push_back(group);
    }
    return sorted;
}

std::optional<PriceTable> PriceTableFromSetting(std::string_view text) {
    // Only this exact text is replaced; read as typed, its last group would have no upper end.
    if (text == "13,1 15,1 16,1") // the default before the groups had upper ends
        return DefaultPriceTable();
    return PriceTableFromText(text);
}

std::string PriceTableText(const PriceTable& table) {
    std::string text;
    for (const PriceGroup& group : table.groups) {
        if (!text.empty())
            text += ' ';
        // The dash is always written, since a lone weight would be read back as reaching to the
        // next group.
        text += NumberText(group.lowest, 1) + "-";
        if (group.highest)
            text += NumberText(*group.highest, 1);
    }
    return text;
}

std::string PriceGroupText(const PriceGroup& group) {
    // This is an en dash, for display only; PriceTableFromText looks for a plain hyphen and would
    // refuse the text.
    return NumberText(group.lowest, 1) + "–" +
           (group.highest ? NumberText(*group.highest, 1) : std::string());
}

} // namespace flokk
