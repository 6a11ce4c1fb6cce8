/*
 * Judges a weight against the animal's weighing before and words the doubt. CompareWithEarlier
 * works out the days and the daily gain and hands the days to WeightDoubt, which fills a pattern
 * of the DoubtWords it is given. ShownDoubt goes back from a Bokmål doubt to its number and fills
 * that into other words. The patterns are thus also what kept doubts are read by: after a change
 * to one, doubts worded the old way are shown unchanged.
 */
#include "results/WeighingNorms.h"

#include "results/ReportNumbers.h"

#include "common/Translate.h"

#include <cmath>

namespace flokk {

namespace {

constexpr const char* FarLighter = FLOKK_TEXT("WeighingNorms", "mye lettere enn sist (%1 kg)");
constexpr const char* GainUnder = FLOKK_TEXT("WeighingNorms", "tilvekst under %1 g per dag");
constexpr const char* GainOver = FLOKK_TEXT("WeighingNorms", "tilvekst over %1 g per dag");
constexpr const char* BeyondGutFill =
    FLOKK_TEXT("WeighingNorms", "endret mer enn tilvekst og vomfyll forklarer");

// What stands for %1 in a text made from a pattern of at most one placeholder ("" for none);
// none when the text was not made from it.
std::optional<std::string_view> FilledValue(std::string_view pattern, std::string_view text) {
    const std::size_t at = pattern.find("%1");
    if (at == std::string_view::npos)
        return text == pattern ? std::optional<std::string_view>("") : std::nullopt;
    const std::string_view head = pattern.substr(0, at), tail = pattern.substr(at + 2);
    // The size check keeps head and tail from sharing characters: "tilvekst under g per dag"
    // begins and ends right for GainUnder, but with one space counted twice.
    if (text.size() < head.size() + tail.size() || !text.starts_with(head) || !text.ends_with(tail))
        return std::nullopt;
    return text.substr(head.size(), text.size() - head.size() - tail.size());
}

} // namespace

const DoubtWords& DoubtWords::Bokmal() {
    static const DoubtWords words{FarLighter, GainUnder, GainOver, BeyondGutFill};
    return words;
}

DoubtWords DoubtWords::Shown() {
    return {Tr("WeighingNorms", FarLighter), Tr("WeighingNorms", GainUnder),
            Tr("WeighingNorms", GainOver), Tr("WeighingNorms", BeyondGutFill)};
}

std::string WeightDoubt(bool lamb, double earlierKilograms, double kilograms,
                        std::optional<std::int64_t> days, const DoubtWords& words) {
    const WeighingNorm& norm = WeighingNorms;
    // Judged before the days, so it holds without a date too: after 80 kg the limit is 64, and
    // 63.9 is doubtful.
    if (kilograms < earlierKilograms * norm.farBelowShare)
        return Fill(words.farLighter, NumberText(earlierKilograms, 1));
    if (!days || *days < 0)
        return "";
    // In whole grams, so that a gain right at a limit is inside it.
    const double change = std::round((kilograms - earlierKilograms) * 1000);
    const double daysApart = static_cast<double>(*days);
    if (!lamb) {
        const double mostChange = norm.mostAdultGramsPerDay * daysApart;
        if (*days >= norm.daysForDailyGain)
            return change > mostChange
                       ? Fill(words.gainOver, NumberText(norm.mostAdultGramsPerDay, 0))
                       : "";
        // Over 5 days 2500 g of gain and 2000 g of gut fill are allowed: 80 to 84.5 kg passes,
        // 84.6 does not.
        return change > mostChange + norm.gutFillGrams ? words.beyondGutFill : "";
    }
    const double leastChange = norm.leastLambGramsPerDay * daysApart;
    const double mostChange = norm.mostLambGramsPerDay * daysApart;
    // At 30 days the range is 3000 to 15000 g, so a lamb of 20 kg may weigh 23 to 35.
    if (*days >= norm.daysForDailyGain) {
        if (change < leastChange)
            return Fill(words.gainUnder, NumberText(norm.leastLambGramsPerDay, 0));
        if (change > mostChange)
            return Fill(words.gainOver, NumberText(norm.mostLambGramsPerDay, 0));
    } else if (change < leastChange - norm.gutFillGrams ||
               change > mostChange + norm.gutFillGrams) {
        return words.beyondGutFill;
    }
    return "";
}

std::string ShownDoubt(std::string_view doubt, const DoubtWords& words) {
    const DoubtWords& bokmal = DoubtWords::Bokmal();
    const std::pair<const std::string&, const std::string&> patterns[] = {
        {bokmal.farLighter, words.farLighter},
        {bokmal.gainUnder, words.gainUnder},
        {bokmal.gainOver, words.gainOver},
        {bokmal.beyondGutFill, words.beyondGutFill}};
    // An empty doubt matches no pattern and comes back empty.
    for (const auto& [from, to] : patterns)
        if (const std::optional<std::string_view> value = FilledValue(from, doubt))
            return Fill(to, *value);
    return std::string(doubt);
}

SinceEarlier CompareWithEarlier(bool lamb, std::int64_t earlierDay, double earlierKilograms,
                                std::optional<std::int64_t> today, double kilograms,
                                const DoubtWords& words) {
    SinceEarlier since;
    if (today) {
        since.days = *today - earlierDay;
        // The same day would divide by zero, and a negative count has no gain; WeightDoubt still
        // gets the days and judges day 0 by gut fill.
        if (*since.days > 0)
            since.gramsPerDay =
                (kilograms - earlierKilograms) * 1000 / static_cast<double>(*since.days);
    }
    since.doubt = WeightDoubt(lamb, earlierKilograms, kilograms, since.days, words);
    return since;
}

} // namespace flokk
