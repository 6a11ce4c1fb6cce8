/*
 * Checks one function over a table: a singular or plural noun is picked for a count and written
 * after the number.
 */
#include "common/CountText.h"

#include <gtest/gtest.h>

using namespace flokk;

TEST(CountText, TheNounAgreesWithItsNumber) {
    // The whole number decides, not its last digit: 21 and 101 take the plural. Minus one counts
    // as singular.
    struct Row {
        std::int64_t count;
        const char *one, *many, *text;
    } rows[] = {
        {1, "lesing", "lesinger", "1 lesing"},
        {0, "lesing", "lesinger", "0 lesinger"},
        {2, "lesing", "lesinger", "2 lesinger"},
        {11, "dag", "dager", "11 dager"},
        {21, "dag", "dager", "21 dager"},
        {-1, "dag", "dager", "-1 dag"},
        {1, "dyr", "dyr", "1 dyr"},
        {101, "mappe", "mapper", "101 mapper"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CountText(row.count, row.one, row.many), row.text) << row.count;
}
