/*
 * Works out what a carcass settles at in a given week from a price list that can be typed and
 * written back as text. The text is read line by line into one table, which is handed out only
 * when no line was refused and it holds at least one group and one week price. A settlement rounds
 * the weight, finds its weight group, and adds that group's deduction, and the subsidy where it is
 * due, to the best price of the week. Weeks are compared by their place in the season and weights
 * in whole tenths, in reading and pricing alike.
 */
#include "season/PayTable.h"

#include "results/ReportNumbers.h"

#include "common/DateValue.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace flokk {

namespace {

// Weights are compared as whole tenths because a value such as 15.1 has no exact double; here it
// becomes 151.
long Tenths(double kilograms) {
    return std::lround(kilograms * 10);
}

// Weeks 1–26 belong to the winter after the season's autumn.
int SeasonOrder(int week) {
    // Week 53 stays 53 and week 1 becomes 54, so the order runs on over New Year and ends with
    // week 26 at 79.
    return week >= 27 ? week : week + 53;
}

// Takes a signed number with a comma or a point, and gives none unless the whole text is used up.
std::optional<double> Decimal(std::string_view text) {
    std::string number(text);
    std::replace(number.begin(), number.end(), ',', '.');
    // from_chars takes a leading minus but not a plus, so "+4,50" must lose its sign first.
    if (!number.empty() && number.front() == '+')
        number.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The range test is written negated so that "nan", which from_chars accepts, fails it too.
    if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
        !(std::abs(value) < 10000))
        return std::nullopt;
    return value;
}

std::optional<int> Week(std::string_view text) {
    int week = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), week);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || week < 1 ||
        week > 53)
        return std::nullopt;
    return week;
}

// The words are views into the line, so they hold only as long as the text behind it does.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        // The last word has no blank after it; find_first_of then gives npos, which min turns into
        // the line's end.
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

bool IsWeekWord(std::string_view word) {
    return word == "uke" || word == "veke";
}

// One line into the table; false when it cannot be read.
bool ReadLine(const std::vector<std::string_view>& words, PayTable& table) {
    // Needs at least one word, which the caller ensures by skipping empty lines.
    const std::string_view kind = words.front();
    if (kind == "gruppe" && words.size() == 3) {
        const auto group = PriceTableFromText(words[1]);
        const auto kroner = Decimal(words[2]);
        // The dash is demanded because the group parser would also take a lone "13,1", as a group
        // without an upper end.
        if (!group || group->groups.size() != 1 || !kroner || words[1].find('-') == words[1].npos)
            return false;
        const PriceGroup& added = group->groups.front();
        // After 13,1-15,0 a group may start at 15,1 (151 > 150) but not at 15,0. Nothing can
        // follow a group without an upper end.
        if (!table.groups.groups.empty()) {
            const PriceGroup& before = table.groups.groups.back();
            if (!before.highest || Tenths(*before.highest) >= Tenths(added.lowest))
                return false; // lightest first, without overlaps
        }
        // The two lists grow together, since a group's deduction is found by the group's index.
        table.groups.groups.push_back(added);
        table.belowBest.push_back(*kroner);
        return true;
    }
    if ((kind == "under" || kind == "over") && words.size() == 2) {
        const auto kroner = Decimal(words[1]);
        if (!kroner)
            return false;
        (kind == "under" ? table.belowLightest : table.pastHeaviest) = *kroner;
        return true;
    }
    if ((kind == "grunntilskudd" || kind == "grunntilskot") && words.size() == 3) {
        const auto from = Decimal(words[1]);
        const auto kroner = Decimal(words[2]);
        if (!from || !kroner || *from < 0 || *kroner < 0)
            return false;
        table.subsidyFromKilograms = *from;
        table.subsidyPerKilogram = *kroner;
        return true;
    }
    if (IsWeekWord(kind) && words.size() == 3) {
        const auto week = Week(words[1]);
        const auto kroner = Decimal(words[2]);
        if (!week || !kroner || *kroner <= 0)
            return false;
        // Equal weeks are refused as well, so a week has one price. Weeks 35, 40, 2 pass, as 35 <
        // 40 < 55.
        if (!table.weekPrices.empty() &&
            SeasonOrder(table.weekPrices.back().week) >= SeasonOrder(*week))
            return false; // in the season's order
        table.weekPrices.push_back({*week, *kroner});
        return true;
    }
    if (kind == "endring" && (words.size() == 2 || words.size() == 5)) {
        const auto kroner = Decimal(words[1]);
        if (!kroner)
            return false;
        table.changePerWeek = *kroner;
        // A later "endring" line replaces an earlier one entirely, its end week included.
        table.changeUntilWeek.reset();
        if (words.size() == 5) {
            const auto until = Week(words[4]);
            if (words[2] != "til" || !IsWeekWord(words[3]) || !until)
                return false;
            table.changeUntilWeek = until;
        }
        return true;
    }
    return false;
}

// Kroner and øre with a decimal comma, "-5,50".
std::string Kroner(double value) {
    // Rounding to whole øre comes before the sign is chosen, so -0.001 gives "0,00" and not
    // "-0,00". For -5.5 the count is -550, written as 5, then 5 and 0.
    const long long ore = std::llround(value * 100);
    const long long whole = (ore < 0 ? -ore : ore);
    std::string text = ore < 0 ? "-" : "";
    text += std::to_string(whole / 100) + ",";
    text += static_cast<char>('0' + whole % 100 / 10);
    text += static_cast<char>('0' + whole % 10);
    return text;
}

} // namespace

PayTable DefaultPayTable() {
    PayTable table;
    table.groups = DefaultPriceTable();         // 13,1-15,0 15,1-16,0 16,1-18,0 18,1-24,0
    // One entry for each default group, in the same order.
    table.belowBest = {-5.50, -5.50, -1.00, 0}; // 16.1 kg: +4.50 kr/kg
    table.belowLightest = -11.50;               // 13.1 kg: +6.00 kr/kg more
    table.pastHeaviest = -3.00;
    table.subsidyFromKilograms = 13.0;
    table.subsidyPerKilogram = 5.60;
    table.weekPrices = {{35, 82.00}};
    table.changePerWeek = -2.30;
    // Week 40 is five weeks past week 35, so the price settles at 82.00 - 5 * 2.30 = 70.50.
    table.changeUntilWeek = 40;
    return table;
}

int WeekOf(std::int64_t day) {
    using namespace std::chrono;
    // Day 0 is 30 December 1899.
    const sys_days date = sys_days(year{1899} / December / 30) + days(day);
    const weekday weekdayOfDate{date};
    // Monday gives 0 and Sunday 6.
    const int fromMonday = static_cast<int>((weekdayOfDate.iso_encoding() + 6) % 7);
    const sys_days thursday = date - days(fromMonday) + days(3); // its week's year is the ISO year
    const year_month_day thursdayDate{thursday};
    const sys_days firstOfYear = sys_days(thursdayDate.year() / January / 1);
    // Friday 1 January 2021 has its Thursday on 31 December 2020, 365 days into that year: 365 / 7
    // + 1 = week 53.
    return static_cast<int>((thursday - firstOfYear).count() / 7) + 1;
}

double BestPriceInWeek(const PayTable& table, int week) {
    if (table.weekPrices.empty())
        return 0;
    const int order = SeasonOrder(week);
    // A week before the first typed one gets the first price. The loop relies on the prices being
    // in season order, so the last match is the nearest typed week.
    const PayTable::WeekPrice* typed = &table.weekPrices.front();
    for (const PayTable::WeekPrice& price : table.weekPrices)
        if (SeasonOrder(price.week) <= order)
            typed = &price;
    // Between typed weeks the price stands still; the weekly change applies only after the last
    // one.
    if (typed != &table.weekPrices.back())
        return typed->kroner;
    const int from = SeasonOrder(typed->week);
    const int to =
        table.changeUntilWeek ? std::min(order, SeasonOrder(*table.changeUntilWeek)) : order;
    // With the defaults, week 38 gives 82.00 - 3 * 2.30 = 75.10. The max keeps a week before the
    // typed one, or an end week before it, from running the change backwards.
    return typed->kroner + table.changePerWeek * std::max(0, to - from);
}

double SettlementOf(double carcassKilograms, int week, const PayTable& table) {
    // A 17.0 kg carcass in week 35 with the defaults gets 82.00 - 1.00 + 5.60 = 86.60 kr/kg,
    // 1472.20 kroner in all.
    const double carcass = static_cast<double>(Tenths(carcassKilograms)) / 10;
    if (carcass <= 0)
        return 0;
    const PriceStanding standing = StandingOf(carcass, table.groups);
    double kroner = BestPriceInWeek(table, week);
    switch (standing.place) {
    case PricePlace::Below:
        kroner += table.belowLightest;
        break;
    case PricePlace::Inside:
        // A group without an entry of its own is paid the best price.
        kroner += standing.group < table.belowBest.size() ? table.belowBest[standing.group] : 0;
        break;
    case PricePlace::TooHeavy:
        kroner += table.pastHeaviest;
        break;
    }
    // The rounded weight decides, so 12.96 kg counts as 13.0 and gets the default subsidy.
    if (Tenths(carcass) >= Tenths(table.subsidyFromKilograms))
        kroner += table.subsidyPerKilogram;
    // Deductions larger than the price give nothing rather than a negative settlement.
    return std::max(0.0, carcass * kroner);
}

PayTableReading PayTableFromText(std::string_view text) {
    PayTableReading reading;
    PayTable table;
    std::size_t number = 0;
    std::size_t at = 0;
    // With "<=" the stretch after the last line break is also visited; it may be empty, and is
    // then skipped like a blank line.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Blank and comment lines count too, so the number matches what the farmer sees.
        ++number;
        line = line.substr(0, line.find('#'));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::vector<std::string_view> words = Words(line);
        if (words.empty())
            continue;
        if (!ReadLine(words, table)) {
            // The half-filled table is dropped here; ReadLine may already have changed it before
            // refusing the line.
            reading.garbledLine = number;
            return reading;
        }
    }
    // Neither a table nor a garbled line is set in this case, which tells an incomplete list from
    // an unreadable one.
    if (table.groups.groups.empty() || table.weekPrices.empty())
        return reading; // a table needs its groups and a price
    reading.table = std::move(table);
    return reading;
}

std::string PayTableText(const PayTable& table) {
    std::string text;
    for (std::size_t i = 0; i < table.groups.groups.size(); ++i) {
        const PriceGroup& group = table.groups.groups[i];
        // The dash is written even without an upper end, because ReadLine refuses a group without
        // one.
        text += "gruppe " + NumberText(group.lowest, 1) + "-" +
                (group.highest ? NumberText(*group.highest, 1) : std::string()) + " " +
                Kroner(i < table.belowBest.size() ? table.belowBest[i] : 0) + "\n";
    }
    text += "under " + Kroner(table.belowLightest) + "\n";
    text += "over " + Kroner(table.pastHeaviest) + "\n";
    text += "grunntilskudd " + NumberText(table.subsidyFromKilograms, 1) + " " +
            Kroner(table.subsidyPerKilogram) + "\n";
    for (const PayTable::WeekPrice& price : table.weekPrices)
        text += "uke " + std::to_string(price.week) + " " + Kroner(price.kroner) + "\n";
    // Leaving the line out loses nothing: a table read without it has no change and no end week.
    if (table.changePerWeek != 0 || table.changeUntilWeek) {
        text += "endring " + Kroner(table.changePerWeek);
        if (table.changeUntilWeek)
            text += " til uke " + std::to_string(*table.changeUntilWeek);
        text += "\n";
    }
    return text;
}

std::vector<std::string> StepsWithoutPay(const PriceTable& steps, const PayTable& table) {
    std::vector<std::string> missing;
    for (const PriceGroup& step : steps.groups) {
        const bool found = std::any_of(
            table.groups.groups.begin(), table.groups.groups.end(), [&step](const PriceGroup& g) {
                // Both upper ends must be present or both absent before they are compared, which
                // also keeps the dereferences valid.
                return Tenths(g.lowest) == Tenths(step.lowest) &&
                       g.highest.has_value() == step.highest.has_value() &&
                       (!g.highest || Tenths(*g.highest) == Tenths(*step.highest));
            });
        if (!found)
            missing.push_back(PriceGroupText(step));
    }
    return missing;
}

} // namespace flokk
