#include "common/TableCell.h"

#include <gtest/gtest.h>

using namespace flokk;

// A field that would end the field or the row is quoted, and only such a field.
TEST(TableCell, ASemicolonTableFieldStaysOneField) {
    const struct {
        std::string field, written;
    } cases[] = {
        {"012345", "012345"},
        {"", ""},
        {"01;345", "\"01;345\""},
        {"01\n345", "\"01\n345\""},
        {"01\r345", "\"01\r345\""},
        {"0\"1", "\"0\"\"1\""},
        {"S\xC3\xB8ye 1", "S\xC3\xB8ye 1"},
    };
    for (const auto& [field, written] : cases)
        EXPECT_EQ(SemicolonField(field), written) << field;
}
