/*
 * Holds the whole-number reading of weights in PlainWeight against the slower way through
 * Extended, which serves as the answer key. ExpectAgrees compares the two for one field, and the
 * first two tests feed it systematic and random fields. The others pin down which fields are taken
 * and compare finished upload lines. An empty result from correctedTenths is no failure: it leaves
 * the figure to the Extended way.
 */
#include "results/PlainWeight.h"
#include "results/AdultTest.h"
#include "results/ResultRecord.h"
#include "results/WebFile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace flokk;

namespace {

// The figure the Extended way gives: read, corrected, rounded to tenths.
std::string ExtendedTenths(const std::string& field, Extended limit) {
    return WeightInTenths(CorrectWeight(TextToReal(field), limit));
}

// Every answer the whole numbers give is the Extended way's; only exact halves are left to it.
void ExpectAgrees(const std::string& field, std::size_t& halves) {
    // The ASSERT macros leave only this helper, so the caller's loop goes on to its next field
    // after a failure.
    const auto plain = PlainWeight::Read(field);
    ASSERT_TRUE(plain) << field;
    EXPECT_EQ(plain->overHalf(), TextToReal(field) > 0.5L) << field;
    for (const int limit : {60, 90, 200}) {
        // The limit decides how often the weight is divided by ten, so one field can be a half
        // under one limit and not under another.
        const auto tenths = plain->correctedTenths(static_cast<std::uint64_t>(limit));
        if (tenths)
            ASSERT_EQ(std::to_string(*tenths), ExtendedTenths(field, limit))
                << field << " limit " << limit;
        else
            ++halves;
    }
}

TEST(PlainWeight, AgreesWithTheExtendedWayOnEveryShortWeight) {
    std::size_t halves = 0;
    for (int whole = 0; whole < 10000; ++whole) {
        const std::string digits = std::to_string(whole);
        ExpectAgrees(digits, halves);
        for (int tenth = 0; tenth < 10; ++tenth)
            ExpectAgrees(digits + "," + std::to_string(tenth), halves);
        // Adds a leading zero, a point for the comma and up to two decimals: 1234 gives
        // "01234.34".
        ExpectAgrees("0" + digits + "." + std::to_string(whole % 100), halves);
    }
    // Shows that the branch without an answer was reached at all.
    EXPECT_GT(halves, 0u); // "2005" is 200,5 kg for an adult: halfway
}

TEST(PlainWeight, AgreesWithTheExtendedWayOnLongFields) {
    // A fixed seed, so that a failing field turns up again when the same build is run.
    std::mt19937_64 random(15);
    std::size_t halves = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string field;
        // One to twelve digits, the most that Read takes; the separator does not count among them.
        const auto length = 1 + random() % 12;
        for (std::size_t d = 0; d < length; ++d)
            field.push_back(static_cast<char>('0' + random() % 10));
        // About two fields in three get a separator, which may also land first or last, as in ",5"
        // and "5,".
        if (random() % 3 != 0)
            field.insert(random() % (field.size() + 1), 1, random() % 2 ? ',' : '.');
        ExpectAgrees(field, halves);
    }
}

TEST(PlainWeight, TakesOnlyPlainFieldsOfTwelveDigits) {
    for (const char* field : {"123456789012", "1,5", ".5", "5.", ",", "", "007"})
        EXPECT_TRUE(PlainWeight::Read(field)) << field;
    for (const char* field : {"1234567890123", "1,2,3", "1e2", "-5", "+5", " 5", "5 kg", "5;"})
        EXPECT_FALSE(PlainWeight::Read(field)) << field;
    // 2005 is divided to 200.5, still above 200, and then to 20.05 kg, which is 200.5 tenths: a
    // half, so no answer. 2006 ends at 200.6 tenths and rounds to 201.
    EXPECT_EQ(PlainWeight::Read("2005")->correctedTenths(200), std::nullopt);
    EXPECT_EQ(PlainWeight::Read("2006")->correctedTenths(200), 201u);
    EXPECT_EQ(PlainWeight::Read("045,2")->correctedTenths(60), 452u);
    // The test is strict: exactly half a kilogram is not over it.
    EXPECT_EQ(PlainWeight::Read("0,5")->overHalf(), false);
    EXPECT_EQ(PlainWeight::Read("0,51")->overHalf(), true);
}

// The upload file's line is the same read either way, whatever the weight field holds.
TEST(PlainWeight, UploadLinesAreThoseOfTheExtendedWay) {
    Tdyra animals;
    for (const auto& [number, year] : {std::pair{"000042", 2011}, {"000043", 2010}}) {
        TsauO sheep;
        sheep.Sau.setNum6(number);
        sheep.Sau.FodAr = year;
        animals.append(std::move(sheep));
    }
    const AdultTest adults(animals, "1234567", "23456789", 2011);
    // Mixes fields that Read refuses, such as "1e2" and "12 kg", with halves such as "7,25", so
    // that the fallback is tried too. The last tag belongs to neither animal in the register.
    for (const char* weight : {"045,2", "2005", "650,5", "1e2", "12 kg", "-5", "0,5", "",
                               "1234567890123", "99999999999,9", "7,25", "60,05"})
        for (const char* tag : {"123456700042", "123456700043", "123456799999"})
            for (int job = 0; job <= 2; ++job) {
                const std::string line = std::string(tag) + ";" + weight + ";12/05/2011;T;";
                AcceptedRecord upload, extended;
                const bool taken = ReadUploadRecord(job, line, adults, upload);
                // Both ways must first agree on whether the line is taken; a refused line has no
                // upload line to compare.
                ASSERT_EQ(taken, ReadResultRecord(job, line, adults, extended)) << line;
                if (taken) {
                    // Compares the written lines, not the records, since WriteWeighingLine can
                    // take the weight from uploadTenths or round it from weight.
                    EXPECT_EQ(LagWebLinje(job, upload), LagWebLinje(job, extended)) << line;
                }
            }
}

} // namespace
