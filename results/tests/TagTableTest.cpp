/*
 * Checks that TagTable numbers tags in the order they are first added and that WeightHistory keeps
 * one last weight for each tag. Both are fed the same list of look-alike tags, where a tag's place
 * in the list is the number or weight expected of it. The tests add everything first and look it
 * up again afterwards, so an entry disturbed by a later one shows up. Tags that were never added
 * are asked for as well, and must not be found.
 */
#include "results/TagTable.h"
#include "results/WeightHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace flokk;

namespace {

// Tags of every shape, some alike but for their length, leading zeros or a character that is no
// digit: each is a tag of its own.
const std::vector<std::string>& TagsOfEveryShape() {
    // Entries must differ from each other, and none may be a tag the tests expect to be absent,
    // such as "1", "2" or "x4". The texts with a zero byte are given their length, as they would
    // otherwise end at that byte; "\0" stands apart from "42" because "\042" would be read as one
    // octal escape.
    static const std::vector<std::string> tags = {"123456700042",  // a whole tag
                                                  "765432100042",  // another herd's
                                                  "0123456700042", // thirteen digits
                                                  "23456700042",   // eleven
                                                  "00042",
                                                  "0042",
                                                  "42",
                                                  "042",
                                                  "0",
                                                  "00",
                                                  "1234567890123456", // the most digits a key holds
                                                  "12345678901234567", // one more
                                                  "0000000000000000",
                                                  "00000000000000000",
                                                  "",
                                                  "x",
                                                  "42x",
                                                  "x42",
                                                  "4 2",
                                                  " 42",
                                                  "42 ",
                                                  "-42",
                                                  "+42",
                                                  std::string("42\0", 3),
                                                  std::string("\0"
                                                              "42",
                                                              3),
                                                  "\xF8remerke",
                                                  std::string(300, '7'),
                                                  std::string(300, '7') + "8"};
    return tags;
}

} // namespace

TEST(TagTable, EveryShapeOfTagIsToldApart) {
    TagTable table;
    const std::vector<std::string>& tags = TagsOfEveryShape();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // Asked before the tag is added but with its forerunners held: "42" must not be found
        // although "00042" and "0042" already are.
        EXPECT_FALSE(table.find(tags[i])) << i;
        EXPECT_EQ(table.add(tags[i]), i) << i;
    }
    ASSERT_EQ(table.size(), tags.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // Adding a held tag again gives its old number; the size check after the loop shows that
        // nothing was added.
        EXPECT_EQ(table.add(tags[i]), i) << i;
        EXPECT_EQ(table.find(tags[i]), i) << i;
    }
    EXPECT_EQ(table.size(), tags.size());
    for (const char* absent : {"000042", "1", "x4", "123456700043", "7777"})
        EXPECT_FALSE(table.find(absent)) << absent;
}

// Many tags, as the table grows: digits alone and texts mixed, each keeps its number.
TEST(TagTable, ManyTagsKeepTheirNumbers) {
    TagTable table;
    std::vector<std::string> tags;
    // Gives "0", "01", "n2", "3", "04", "n5" and so on, with no tag twice.
    for (int i = 0; i < 30000; ++i)
        tags.push_back(i % 3 == 0   ? std::to_string(i)
                       : i % 3 == 1 ? "0" + std::to_string(i)
                                    : "n" + std::to_string(i));
    for (std::size_t i = 0; i < tags.size(); ++i)
        ASSERT_EQ(table.add(tags[i]), i) << tags[i];
    // A loop of its own, so that the early numbers are looked up after all 30000 tags are in.
    for (std::size_t i = 0; i < tags.size(); ++i)
        ASSERT_EQ(table.find(tags[i]), i) << tags[i];
    // Zero falls to the plain digits, so only "0" was added, never "00" or "n0".
    EXPECT_FALSE(table.find("00"));
    EXPECT_FALSE(table.find("n0"));
}

// The last weight of a tag counts; one held without a weight has none, but is held.
TEST(WeightHistory, TheLastWeightOfEachTag) {
    WeightHistory history;
    const std::vector<std::string>& tags = TagsOfEveryShape();
    // Day and weight both follow from i, so a mix-up of two tags shows. Halves and quarters are
    // exact in a double, which lets the test compare with EXPECT_EQ.
    for (std::size_t i = 0; i < tags.size(); ++i)
        history.set(tags[i], {static_cast<std::int64_t>(40000 + i), 10.5 + i});
    // Replaces day 40006 and 16.5 kg, set as the seventh tag.
    history.set("42", {45000, 99.25});
    const std::size_t held = history.hold("1");
    EXPECT_EQ(history.hold("1"), held);
    EXPECT_TRUE(history.holds("1"));
    EXPECT_FALSE(history.find("1"));
    EXPECT_FALSE(history.holds("2"));
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const std::optional<EarlierWeight> weight = history.find(tags[i]);
        // Must stop the test when empty, as the next lines read through the optional.
        ASSERT_TRUE(weight) << i;
        EXPECT_EQ(weight->day, tags[i] == "42" ? 45000 : static_cast<std::int64_t>(40000 + i));
        EXPECT_EQ(weight->kilograms, tags[i] == "42" ? 99.25 : 10.5 + i);
    }
    // Sets by the number from hold, not by the tag, and gives "1" its first weight.
    history.set(held, {-700000, 0.5}); // a day before 1899
    EXPECT_EQ(history.find("1")->day, -700000);
    // Only "1" came on top of the list: setting "42" twice and asking for "2" added nothing.
    EXPECT_EQ(history.size(), tags.size() + 1);
}
