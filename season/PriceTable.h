#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

// Kilograms as the farmer writes them, "45", "45,5" or "45.5", above nothing and below a tonne;
// none for another text.
std::optional<double> KilogramsFromText(std::string_view text);

// One weight group of the slaughterhouse's price list, in carcass kilograms to a tenth, both ends
// inside it. What a group pays (its price against the others, the base subsidy, the week) is the
// group's own and belongs beside its ends here.
struct PriceGroup {
    double lowest = 0;
    std::optional<double> highest; // none: no upper end
    bool operator==(const PriceGroup&) const = default;
};

// The weight groups a farm's slaughterhouse pays by, lightest first, without gaps or overlaps.
//
// Nortura, 2024–2025: from 13.1 kg carcass a new weight group and the base subsidy (paid only
// from 13 kg), about +6 kr/kg plus 3.80–4.80 kr/kg of subsidy; from 15.1 kg the Stjernelam
// addition (+2.50 kr/kg); from 16.1 kg the Gourmetlam addition and a new group (+3.00 and
// +4.50 kr/kg) ("Vektgrenser som betyr mykje for prisen", 03.07.2024). The lamb weight groups were
// changed again in December 2024 (notice of 18.12.2024), the top price paid within a band of about
// 18 to 24 kg; a heavier carcass is paid less. The groups change yearly: the farmer's setting,
// these only its default.
struct PriceTable {
    std::vector<PriceGroup> groups;
    bool operator==(const PriceTable&) const = default;
};
PriceTable DefaultPriceTable();

// Where a carcass lands: below the lightest group, in one, or past the heaviest one's upper end.
enum class PricePlace { Below, Inside, TooHeavy };
struct PriceStanding {
    PricePlace place = PricePlace::Below;
    std::size_t group = 0; // Inside: which
};
// carcassKilograms is taken to a tenth, as the slaughterhouse weighs.
PriceStanding StandingOf(double carcassKilograms, const PriceTable& table);

// The groups as the farmer writes them, a blank between: "13,1-15,0 15,1-16,0 16,1-18,0
// 18,1-24,0". A lone weight is a lower end, its group reaching to the next one's (the last one's
// to no upper end), so that steps written the older way, "13,1 15,1 16,1", still read. None for a
// text with anything but weights, or groups that overlap or are upside down.
std::optional<PriceTable> PriceTableFromText(std::string_view text);
// The same from the stored setting: the older default steps give today's default groups.
std::optional<PriceTable> PriceTableFromSetting(std::string_view text);
std::string PriceTableText(const PriceTable& table);
// One group as the list shows it, "16,1–18,0", or "16,1–" without an upper end (UTF-8).
std::string PriceGroupText(const PriceGroup& group);

} // namespace flokk
