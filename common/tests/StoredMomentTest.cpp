#include "common/StoredMoment.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace flokk;

namespace {

using Moment = std::tuple<int, unsigned, unsigned, unsigned, unsigned, unsigned>;

std::optional<Moment> Read(std::string_view text) {
    const auto read = ReadStoredMoment(text);
    if (!read)
        return std::nullopt;
    return Moment{read->year, read->month, read->day, read->hour, read->minute, read->second};
}

} // namespace

// The forms a time of import was stored in under the regional settings a farmer is likely to
// have had: Norwegian, an English Windows, another European one, the year first.
TEST(StoredMoment, ReadsTheFormsThatTellTheDayFromTheMonth) {
    const struct {
        const char* text;
        Moment moment;
    } cases[] = {
        {"4.1.2027 13:02:06", {2027, 1, 4, 13, 2, 6}},
        {"04.01.2027 13:02", {2027, 1, 4, 13, 2, 0}},
        {"04.01.2027 13.02.06", {2027, 1, 4, 13, 2, 6}},
        {"04.01.2027", {2027, 1, 4, 0, 0, 0}},
        {"4.1.2027. 13:02:06", {2027, 1, 4, 13, 2, 6}},
        {"1/4/2027 1:02:06 PM", {2027, 1, 4, 13, 2, 6}},
        {"1/4/2027 12:02:06 AM", {2027, 1, 4, 0, 2, 6}},
        {"1/4/2027 1:02:06\xE2\x80\xAFpm", {2027, 1, 4, 13, 2, 6}},
        {"04/01/2027 13:02:06", {2027, 1, 4, 13, 2, 6}},
        {"17/12/2026", {2026, 12, 17, 0, 0, 0}},
        {"12/17/2026", {2026, 12, 17, 0, 0, 0}},
        {"5/5/2026", {2026, 5, 5, 0, 0, 0}},
        {"4-1-2027 13:02", {2027, 1, 4, 13, 2, 0}},
        {"2027-01-04 13:02:06", {2027, 1, 4, 13, 2, 6}},
        {" 2027/1/4\xC2\xA0"
         "13:02 ",
         {2027, 1, 4, 13, 2, 0}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Read(row.text), row.moment) << row.text;
}

// Either day, or no moment at all: not read, so that the text is kept rather than guessed.
TEST(StoredMoment, LeavesAmbiguousAndBrokenTextsUnread) {
    for (const char* text :
         {"4/1/2027", "12/17/26", "4.1.27 13:02", "", "i morgen", "31.02.2027", "4.1.2027 25:00",
          "4.1.2027 13:2", "4.1.2027 13:02:06 t", "4.1.2027 0:30 PM", "4.1/2027", "4.1.2027x",
          "12345.1.2027", "4.1.2027 13:02:06:01"})
        EXPECT_EQ(Read(text), std::nullopt) << text;
}
