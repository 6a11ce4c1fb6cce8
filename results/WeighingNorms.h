#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace flokk {

// What a weight may do since the animal's weighing before before it is flagged as doubtful in the
// report. A flag never changes the upload file.
//
// Lambs in Norwegian sheep recording gain 332 to 344 g a day from birth to the spring weighing
// (the recording's yearly figures), so over a month or more a lamb's gain outside 100 to 500 g a
// day is worth a look. What is in the gut alone moves a weight by about 2 kg, which over a few
// days is more than any gain: there only a change beyond the gain's range and that much is.
//
// A grown sheep grows no more and gains less than the fastest lamb: its weight follows its
// condition, and one unit of the five-step condition score is 7 to 8 kg whatever the frame (NSW
// DPI, Sheep Drought Feeding Guide). A gain beyond the lamb's most, 500 g a day (a whole unit in
// a fortnight), and what is in the gut is a misread weight or a tag read on another animal.
struct WeighingNorm {
    double leastLambGramsPerDay;
    double mostLambGramsPerDay;
    std::int64_t daysForDailyGain; // from this many days apart the gain a day is judged alone
    double gutFillGrams;
    double farBelowShare; // any animal below this share of its last weight was misread
    double mostAdultGramsPerDay;
};
inline constexpr WeighingNorm WeighingNorms{100, 500, 30, 2000, 0.8, 500};

// The patterns of the doubts: in Bokmål as Rapport.csv keeps them whatever the farm's written
// form, or as the farmer reads them, looked up once for a whole report.
struct DoubtWords {
    std::string farLighter;    // %1: the earlier weight
    std::string gainUnder;     // %1: the least gain a day
    std::string gainOver;      // %1: the most gain a day
    std::string beyondGutFill; // none

    static const DoubtWords& Bokmal();
    static DoubtWords Shown();
};

// Why a weight does not fit the weighing before (UTF-8), empty when it does. days: between the
// two, none when a date did not read.
std::string WeightDoubt(bool lamb, double earlierKilograms, double kilograms,
                        std::optional<std::int64_t> days,
                        const DoubtWords& words = DoubtWords::Bokmal());

// A doubt WeightDoubt gave in Bokmål, in the words given; another text as it is.
std::string ShownDoubt(std::string_view doubt, const DoubtWords& words);

// A weight against the animal's weighing before: the days between (none when today's date did
// not read), the gain a day (when days passed) and the doubt.
struct SinceEarlier {
    std::optional<std::int64_t> days;
    std::optional<double> gramsPerDay;
    std::string doubt;
};
SinceEarlier CompareWithEarlier(bool lamb, std::int64_t earlierDay, double earlierKilograms,
                                std::optional<std::int64_t> today, double kilograms,
                                const DoubtWords& words = DoubtWords::Bokmal());

} // namespace flokk
