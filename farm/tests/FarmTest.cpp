/*
 * Checks that the farm's small value types convert to and from the numbers, codes and letters that
 * stand for them, and that input outside their range gives none. The enum lists with a value at
 * each index share one templated helper, which takes a list and its two conversion functions; tag
 * schemes, sexes, job rules, the farm record and day numbers have tests of their own. The tests
 * share no state and can run in any order.
 */
#include "farm/Farm.h"
#include "farm/DayNumber.h"
#include "farm/JobKind.h"
#include "farm/PortChoice.h"
#include "farm/Sex.h"
#include "farm/SortingMode.h"
#include "farm/TagScheme.h"

#include <gtest/gtest.h>

namespace flokk {
namespace {

// Each list's values are numbered by their place in it, so a control's index, an argument and a
// stored number all mean the same value; anything beside the list is none.
template <typename Value, std::size_t Count, typename FromNumber, typename ToNumber>
void ExpectNumberedInOrder(const std::array<Value, Count>& all, FromNumber fromNumber,
                           ToNumber toNumber) {
    for (std::size_t i = 0; i < Count; ++i) {
        const int number = static_cast<int>(i);
        EXPECT_EQ(toNumber(all[i]), number);
        // An empty optional equals no value, so a number wrongly refused fails here without being
        // dereferenced.
        EXPECT_EQ(fromNumber(number), all[i]) << number;
        EXPECT_EQ(NumberOfValue(all[i], all), number);
    }
    EXPECT_FALSE(fromNumber(-1));
    // Count is the first number past the end: for the four sorting modes 0 to 3 convert and 4 must
    // not.
    EXPECT_FALSE(fromNumber(static_cast<int>(Count)));
}

TEST(FarmVocabulary, NumbersAreTheValuesPlacesInTheirLists) {
    ExpectNumberedInOrder(AllJobKinds, JobKindFromNumber, JobKindNumber);
    ExpectNumberedInOrder(AllSortingModes, SortingModeFromNumber, SortingModeNumber);
    ExpectNumberedInOrder(AllPortChoices, PortChoiceFromNumber, PortChoiceNumber);
    EXPECT_EQ(AllPortChoices.back(), PortChoice::NotScanned);
    EXPECT_FALSE(PortChoiceFromNumber(NoPortChoiceNumber));
}

TEST(FarmVocabulary, AValueNotInAShownListHasNoPlaceInIt) {
    constexpr std::array<PortChoice, 2> shown = {PortChoice::Adults, PortChoice::Rest};
    EXPECT_EQ(NumberOfValue(PortChoice::Rest, shown), 1);
    // Places are counted in the list passed in, not in the enum, so a valid choice left out of it
    // gives -1.
    EXPECT_EQ(NumberOfValue(PortChoice::TwoLambs, shown), -1);
    EXPECT_EQ(ValueOfNumber(NumberOfValue(PortChoice::Adults, shown), shown), PortChoice::Adults);
}

TEST(FarmVocabulary, ATagSchemeIsStoredAsItsNumberAndNoneAsMinusOne) {
    // The round trip also proves acceptance: a refused number would come back as -1 and differ.
    for (const int number : {0, 1, 2})
        EXPECT_EQ(TagSchemeNumber(TagSchemeFromNumber(number)), number);
    EXPECT_EQ(TagSchemeNumber(std::nullopt), -1);
    for (const int number : {-1, 3, 99})
        EXPECT_FALSE(TagSchemeFromNumber(number)) << number;
}

TEST(FarmVocabulary, WhichJobsWeighAndWhichSortByWeight) {
    EXPECT_TRUE(IsWeighing(JobKind::SpringWeighing));
    EXPECT_FALSE(OffersWeightSorting(JobKind::SpringWeighing));
    EXPECT_TRUE(OffersWeightSorting(JobKind::AutumnWeighing));
    EXPECT_FALSE(IsWeighing(JobKind::Matings));
    EXPECT_FALSE(IsWeighing(JobKind::Scanning));
}

TEST(FarmVocabulary, AFarmKeepsWhatWasTypedAndDerivesItsPrefix) {
    const Farm farm = FarmOf("1234567890", "1234567", 2027, TagScheme::HerdAndFive);
    EXPECT_EQ(farm.prodNr, "1234567890");
    EXPECT_EQ(farm.dyhold, "1234567");
    EXPECT_EQ(farm.thisYear, 2027);
    EXPECT_EQ(farm.tagScheme, TagScheme::HerdAndFive);
    // The prefix is not among the arguments, so a non-empty one shows that FarmOf filled it in.
    EXPECT_FALSE(farm.prodNr8.empty());
}

TEST(FarmVocabulary, ASexByTheRegistersCodeAndByItsLetter) {
    const struct {
        Sex sex;
        int code;
        char letter;
    } sexes[] = {{Sex::Ewe, 2, 'T'}, {Sex::Ram, 1, 'V'}};
    for (const auto& c : sexes) {
        EXPECT_EQ(SexFromCode(c.code), c.sex) << c.code;
        EXPECT_EQ(SexCode(c.sex), c.code);
        EXPECT_EQ(SexLetter(c.sex), c.letter);
        EXPECT_EQ(SexFromLetter(c.letter), c.sex) << c.letter;
    }
    for (const int code : {0, 3, -1})
        EXPECT_FALSE(SexFromCode(code)) << code;
    // Letters are matched by case: 'T' is a ewe, 't' is none.
    for (const char letter : {'t', 'v', 'S', ' '})
        EXPECT_FALSE(SexFromLetter(letter)) << letter;
}

TEST(FarmVocabulary, TheDayOfAMomentIsTheDayItFallsOn) {
    EXPECT_EQ(DayOf(CalendarDateTime{}), 0);
    const DayNumber may20 = DayOf(CalendarDateTime{2026, 5, 20});
    EXPECT_EQ(may20, static_cast<DayNumber>(DateToValue(2026, 5, 20)));
    EXPECT_EQ(DayOf(CalendarDateTime{2026, 5, 20, 23, 59, 59, 999}), may20);
    EXPECT_EQ(DayOf(CalendarDateTime{2026, 5, 21}), may20 + 1);
    // A fraction of 0.75 is 18:00. Rounding to the nearest day would give may20 + 1, and cutting
    // toward zero would turn -0.25 into 0, so the two checks together require rounding down.
    EXPECT_EQ(DayOf(DateToValue(2026, 5, 20) + 0.75), may20);
    // Before the epoch the time of day still belongs to its own day, not to the next one.
    EXPECT_EQ(DayOf(-0.25), -1);
}

} // namespace
} // namespace flokk
