#pragma once

#include "season/DeliveryList.h"
#include "season/PayTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace flokk {

// The delivery week chosen and the three after it.
inline constexpr std::size_t PayWeeks = 4;

// When a lamb's forecast's low end first reaches its target.
struct TargetReach {
    enum class Kind { OnDay, Beyond, Unknown } kind = Kind::Unknown;
    std::int64_t day = 0; // OnDay
};
// Beyond: not within the horizon. Unknown: the forecast ends before it (weigh again).
inline constexpr std::int64_t ReachHorizonDays = 42;

struct LambPay {
    std::string number, tag; // Windows-1252
    LambSex sex = LambSex::Ewe;
    ReadyGroup group = ReadyGroup::NotReady;
    // The expected settlement if delivered in each week, over the forecast's range; none past
    // what the lamb's weighings tell.
    std::array<std::optional<double>, PayWeeks> kroner;
    std::optional<std::size_t> bestWeek; // index into kroner
    TargetReach reach;
};

struct ReadyInWeek {
    int week = 0;
    std::size_t lambs = 0;
};

struct DeliveryPay {
    std::array<std::int64_t, PayWeeks> days{}; // the delivery day and the same weekday after
    std::array<int, PayWeeks> weeks{};
    std::vector<LambPay> lambs; // in the list's order
    std::array<double, PayWeeks> totals{};
    std::array<std::size_t, PayWeeks> reckoned{}, bestIn{};
    std::vector<ReadyInWeek> readyByWeek; // the weeks in order, from the delivery week
    std::size_t readyBeyond = 0, readyUnknown = 0;
};

// A group of the list that is offered for slaughter: not kept, not gone, weighed lately.
bool IsOffered(ReadyGroup group);

// The expected settlement for a carcass whose forecast is the range, delivered in the week: each
// tenth of a kilogram by its chance, the range being nineteen weighings of twenty.
double ExpectedSettlement(const WeightRange& carcass, int week, const PayTable& table);

// What each offered lamb of the list pays by week, the best week, and when it reaches its
// target. lambs: those the list was made from.
DeliveryPay DeliveryPayOf(const std::vector<SeasonLamb>& lambs, const DeliveryList& list,
                          const ForecastChoices& choices, const PayTable& table);

// The list and its pay from the archive, for the request's day.
struct DeliveryListAndPay {
    DeliveryList list;
    DeliveryPay pay;
};
DeliveryListAndPay DeliveryPayOf(const ForecastRequest& request, const PayTable& table);

// What the figures cannot tell (UTF-8, the written form).
std::string PayLeavesOutNote();
// Where the list's price steps have no price in the table (UTF-8); empty when none.
std::string StepsWithoutPayNote(const PriceTable& steps, const PayTable& table);
// The farmer's table could not be read: named by where it is kept (UTF-8).
std::string UnreadablePayTableNote(const std::string& where, std::optional<std::size_t> line);

// The reach as the farmer reads it ("12.09.2025", "over 6 uker", "vei på nytt"), or the fixed
// Bokmål words for programs.
std::string ReachText(const TargetReach& reach, WordsFor reader);

// The tables as semicolon text, a heading first (UTF-8, LF), fixed Bokmål words and headings:
// a lamb a row; a week a row; the lambs reaching their target by week.
std::string PayText(const DeliveryPay& pay);
std::string PayWeeksText(const DeliveryPay& pay);
std::string ReadyWeeksText(const DeliveryPay& pay);
// The totals per week and the lambs reaching their target by week, as the farmer reads them.
std::vector<std::string> PayLines(const DeliveryPay& pay);
// The heads and cells of the lambs' table as the farmer reads them.
std::vector<std::string> PayColumns();
std::vector<std::string> PayCells(const LambPay& lamb, const DeliveryPay& pay, WordsFor reader);

} // namespace flokk
