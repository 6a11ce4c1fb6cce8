#include "common/FarmNumbers.h"

#include <gtest/gtest.h>

using namespace flokk;

TEST(DeriveProducerPrefix, FollowsTheBoundsAndKeepsTheOldPrefix) {
    struct Row {
        std::string producer, oldPrefix, prefix;
    } rows[] = {
        {"123456789", "", "12345678"},  {"1234567890", "", "23456789"},
        {"0000000000", "", ""},         {"100000000", "", ""},
        {"100000001", "", "10000000"},  {"2100000000", "", ""},
        {"2099999999", "", "09999999"}, {"12345 7890", "", "2345 789"},
        {"0", "87654321", "87654321"},  {"abc", "87654321", "87654321"},
        {"4394967297", "", "39496729"}, // 2^32 + 100000001: in bounds once narrowed to 32 bits
    };
    for (const auto& row : rows)
        EXPECT_EQ(DeriveProducerPrefix(row.producer, row.oldPrefix), row.prefix) << row.producer;
}

TEST(NumbersArePlausible, TheLimitsOfThePageGuard) {
    EXPECT_TRUE(NumbersArePlausible("100000000", "1000000"));
    EXPECT_FALSE(NumbersArePlausible("99999999", "1000000"));
    EXPECT_FALSE(NumbersArePlausible("100000000", "999999"));
    EXPECT_FALSE(NumbersArePlausible("0000000000", "00000000000000"));
    EXPECT_TRUE(NumbersArePlausible("1234567890", "1234567"));
}

// What the boxes would not have let through, typed on the command line or stored by hand: the
// numbers go into file names, tags and the stick's files.
TEST(NumbersArePlausible, NothingTheBoxesWouldRefuse) {
    for (const char* producer : {"1234567890 ", "0x12345678", "12345/7890", "1234\\67890",
                                 "123456789\t", "12345678901", "12:4567890"})
        EXPECT_FALSE(ProducerNumberIsPlausible(producer)) << producer;
    for (const std::string& herd : {std::string("../1234567"), std::string("1234567 "),
                                    std::string("123456\n"), std::string(5000, '1')})
        EXPECT_FALSE(HerdNumberIsPlausible(herd)) << herd;
}
