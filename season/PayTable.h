#pragma once

#include "season/PriceTable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

// What the slaughterhouse pays for a lamb's carcass: the price of the best weight group in the
// week, less the group's deduction, and the base subsidy from its weight. Class, fat group and
// the Stjernelam and Gourmetlam supplements need the slaughterhouse's judgement and are left out.
//
// Sources (read 2025):
// - Nortura, "Vektgrenser som betyr mykje for prisen" (03.07.2024): from 13.1 kg carcass a new
//   weight group (+6.00 kr/kg), from 16.1 kg another (+4.50 kr/kg); the base subsidy only from
//   13 kg carcass, 5.60–6.60 kr/kg in 2025 (the lower figure in autumn). Nortura's notice of
//   18.12.2024 moved the top price to about 18–24 kg; a heavier carcass is paid less.
// - Nortura's planned price path for lamb (autumn 2018 and 2019, as published): the price falls
//   from week 35 to week 41 by 0.50–2.00 kr/kg a week; in 2024 the farmer's price fell about
//   11.50 kr/kg from week 35 to week 40, about 2.30 a week.
// The price level of the best group in week 35 (82 kr/kg) and the deductions of the groups the
// December 2024 notice added (16.1–18.0 kg, past 24 kg) are estimates: the farmer's own price
// list sets them, as it sets the winter's prices: the defaults hold week 40's price on.
struct PayTable {
    PriceTable groups;                // the weight groups, lightest first
    std::vector<double> belowBest;    // kr/kg against the best group, one per group (≤ 0)
    double belowLightest = 0;         // kr/kg, a carcass under the lightest group
    double pastHeaviest = 0;          // kr/kg, a carcass past the heaviest group's upper end
    double subsidyFromKilograms = 13; // the base subsidy
    double subsidyPerKilogram = 0;
    struct WeekPrice {
        int week = 0;      // ISO week; weeks 1–26 come after week 52 of the season
        double kroner = 0; // per kilogram, the best group
        bool operator==(const WeekPrice&) const = default;
    };
    std::vector<WeekPrice> weekPrices;  // typed, in the season's order
    double changePerWeek = 0;           // kr/kg a week after the last typed week...
    std::optional<int> changeUntilWeek; // ...up to this week (none: on)
    bool operator==(const PayTable&) const = default;
};
PayTable DefaultPayTable();

// The week of a day, Monday to Sunday, as the slaughterhouse's price list numbers them (ISO).
int WeekOf(std::int64_t day);
// The best group's price per kilogram in the week.
double BestPriceInWeek(const PayTable& table, int week);
// The settlement for a carcass delivered in the week, in kroner; carcassKilograms is taken to a
// tenth, as the slaughterhouse weighs.
double SettlementOf(double carcassKilograms, int week, const PayTable& table);

// The table as the farmer types it, a line each (blank lines and lines after "#" are skipped):
//   gruppe 13,1-15,0 -5,50     a weight group and its price against the best group, kr/kg
//   under -11,50               a carcass under the lightest group
//   over -3,00                 past the heaviest group's upper end
//   grunntilskudd 13,0 5,60    the base subsidy from a carcass weight, kr/kg
//   uke 35 82,00               the best group's price from a week on ("veke" too)
//   endring -2,30 til uke 40   a change a week after the last typed week, up to a week
struct PayTableReading {
    std::optional<PayTable> table;          // none: the text cannot be read
    std::optional<std::size_t> garbledLine; // the first line that cannot be read, from 1
};
PayTableReading PayTableFromText(std::string_view text);
std::string PayTableText(const PayTable& table);

// Where the delivery list's price steps and the pay table's groups differ, the steps without a
// group of the same ends (UTF-8, "16,1–18,0"); empty when they agree.
std::vector<std::string> StepsWithoutPay(const PriceTable& steps, const PayTable& table);

} // namespace flokk
