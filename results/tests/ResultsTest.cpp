/*
 * Tests the path from a reading stick's result records to the upload file and the messages about
 * it. A tag is looked up in the register to tell lambs from adults, that answer decides how a
 * weight is corrected, and an accepted record becomes one semicolon-separated line. The early
 * tests take these steps one at a time, the later ones run WriteUploadFile and FinishFetch on real
 * files in temporary folders. Most of the early tests share one small register and farm, built
 * once and never changed, so a new animal there can change which number a short key finds first.
 */
#include "results/FetchResults.h"
#include "results/FinishFetch.h"
#include "results/ReportNumbers.h"
#include "results/ResultRecord.h"
#include "results/TagBirthYears.h"
#include "results/UploadFile.h"

#include "common/FieldText.h"
#include "common/SaveFile.h"
#include "common/Translate.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

using namespace flokk;
using namespace flokk::testing;
namespace fs = std::filesystem;

namespace {

// The season is fixed, so the tests do not depend on the clock: birth year 2011 makes a lamb, 2010
// or 2009 an adult.
constexpr int ThisYear = 2011;
// A farm of this season whose tags start with these herd number and producer prefix.
Farm TaggedFarm(std::string dyhold, std::string prodNr8) {
    Farm farm;
    farm.dyhold = std::move(dyhold);
    farm.prodNr8 = std::move(prodNr8);
    farm.thisYear = ThisYear;
    return farm;
}
// The herd number and producer prefix the tests' tags carry.
const Farm OurFarm = TaggedFarm("1234567", "23456789");

// A register of these numbers and birth years, in this order.
Tdyra RegisterOf(std::initializer_list<std::pair<const char*, int>> animals) {
    // The order is kept because it matters to the lookup: when several numbers contain the key,
    // the first one in the list decides.
    Tdyra list;
    for (auto [number, year] : animals) {
        TsauO sheep;
        sheep.Sau.setNum6(number);
        sheep.Sau.FodAr = year;
        list.append(std::move(sheep));
    }
    return list;
}

// 000042 is this year's lamb, 000043 was born last year; 142000 holds "42000" first.
const Tdyra& TheRegister() {
    static const Tdyra list = RegisterOf({{"000042", 2011}, {"000043", 2010}, {"142000", 2011}});
    return list;
}

// Built on the first call and shared afterwards. It combines TheRegister with OurFarm, so tags
// starting with 1234567 or 23456789 are shortened before the lookup.
const TagBirthYears& Adults() {
    static const TagBirthYears test(TheRegister(), OurFarm);
    return test;
}

// One line of the upload file, as the program appends it.
std::string LagWebLinje(JobKind jobKind, const AcceptedRecord& record) {
    // AppendWebLinje adds to the text it is given, so an empty string yields just this record. It
    // adds no line ending; the "\r\n" is seen only in the finished file.
    std::string line;
    AppendWebLinje(line, jobKind, record);
    return line;
}

} // namespace

TEST(TagBirthYears, KeyAfterTheHerdNumberOrThePrefix) {
    // The seven-character herd number leaves five characters of a twelve-character tag, the
    // eight-character prefix leaves four. A tag starting with neither is its own key.
    EXPECT_EQ(Adults().keyOf("123456700042").text, "00042");
    EXPECT_EQ(Adults().keyOf("234567890042").text, "0042");
    EXPECT_EQ(Adults().keyOf("1234567004").text, "004"); // a short tag gives a short key
    EXPECT_EQ(Adults().keyOf("999").text, "999");
    // With both farm numbers empty there is nothing to cut off, so the whole tag is the key.
    const TagBirthYears bare(TheRegister(), TaggedFarm("", ""));
    EXPECT_EQ(bare.keyOf("123456700042").text, "123456700042");
}

// An animal that is not found counts as an adult, so only a match born this year gives false. Tag
// 123456742000 gives key 42000, which is in 142000 but not in 000042, hence a lamb.
TEST(TagBirthYears, FirstAnimalHoldingTheKeyDecides) {
    struct Row {
        const char* tag;
        bool adult;
    } rows[] = {
        {"123456700042", false}, // 000042, a lamb
        {"123456700043", true},  // 000043, born last year
        {"234567890042", false}, // "0042" is first found in 000042
        {"123456742000", false}, // 142000
        {"123456799999", true},  // not in the register
        {"", true},              // an empty key finds nothing
        {"43", true},
        {"4", false}, // "4" first occurs in 000042
    };
    for (const auto& row : rows)
        EXPECT_EQ(Adults().ErVoksen(row.tag), row.adult) << row.tag;
    // With no animals every lookup fails, so even the tag that is a lamb in TheRegister is an
    // adult here.
    const TagBirthYears empty(Tdyra{}, TaggedFarm("1234567", ""));
    EXPECT_TRUE(empty.ErVoksen("123456700042"));

    // Numbers that are not all digits (a register written from odd text) are found as well.
    const Tdyra odd = RegisterOf({{"0000-5", 2011}, {"00A-5", 2009}});
    // Without farm numbers the tag is searched for as it stands: "-5" occurs in both numbers and
    // the first, born 2011, decides, while "A-5" occurs only in the second, born 2009.
    const TagBirthYears oddTest(odd, TaggedFarm("", ""));
    EXPECT_FALSE(oddTest.ErVoksen("-5"));
    // Here the herd number is cut off first, leaving "000-5" and "00A-5", which point to different
    // animals.
    const TagBirthYears oddHerd(odd, TaggedFarm("1234567", ""));
    EXPECT_FALSE(oddHerd.ErVoksen("1234567000-5"));
    EXPECT_TRUE(oddHerd.ErVoksen("123456700A-5"));
    EXPECT_TRUE(oddTest.ErVoksen("A-5"));
    EXPECT_FALSE(oddTest.ErVoksen("00"));
    EXPECT_TRUE(oddTest.ErVoksen("B"));
}

// The tag was made from the end of the number: a lamb whose number merely holds the key does not
// decide for the adult whose number ends with it.
TEST(TagBirthYears, AWholeTagIsFoundByTheEndOfTheNumber) {
    // The order is chosen so that the two tests disagree: 000420 contains 00042 and stands first,
    // but only 000042 ends with it. A plain search for the first number containing the key would
    // call the ewe a lamb.
    const Tdyra animals = RegisterOf({{"000420", 2011}, {"000042", 2010}, {"004200", 2011}});
    const TagBirthYears adults(animals, OurFarm);
    struct Row {
        const char* tag;
        bool adult;
    } rows[] = {
        {"123456700042", true},  // 000042, the ewe, not lamb 000420 before it
        {"234567890042", true},  // prefix tag: 000042 ends with 0042
        {"123456704200", false}, // 004200 ends with 04200
        {"123456700420", false}, // 000420 itself
        {"12345670042", false},  // eleven characters: the contains test, 000420 first
        {"0042", false},         // a whole-tag key: the contains test
    };
    for (const auto& row : rows)
        EXPECT_EQ(adults.ErVoksen(row.tag), row.adult) << row.tag;
}

// Compares two lookups over the same animals that differ only in the third constructor argument, 0
// against one more than the number of animals. Whichever way the lookup is done, the answers must
// be the same.
TEST(TagBirthYears, TablesAndMapAgree) {
    // A fixed seed gives the same animals and keys on each run, so a failure can be repeated.
    std::mt19937 random(6);
    Tdyra animals;
    for (int i = 0; i < 3000; ++i) {
        TsauO sheep;
        std::string number = std::to_string(random() % 1000000);
        // About one number in fifty gets a letter in place of a digit, so that numbers which
        // cannot be treated as integers are covered too.
        if (random() % 50 == 0)
            number[random() % number.size()] = 'x';
        sheep.Sau.setNum6(PadLeft(number, '0', 6));
        // Birth years run from 2009 to 2011, so about a third of the animals are lambs and a wrong
        // match has a fair chance of changing the answer.
        sheep.Sau.FodAr = 2009 + static_cast<int>(random() % 3);
        animals.append(std::move(sheep));
    }
    const TagBirthYears tables(animals, OurFarm, 0);
    const TagBirthYears map(animals, OurFarm, animals.Antall() + 1);
    for (int i = 0; i < 20000; ++i) {
        // Keys have one to six digits. Short ones occur in many numbers, which tests that both
        // lookups choose the same first animal.
        const std::string key = std::to_string(random() % 1000000).substr(0, 1 + random() % 6);
        // The three forms take different routes: a tag with the herd number, matched by the end of
        // the number when it has twelve characters; a bare key, matched anywhere; and a key with
        // "x", which can only match a number given a letter above.
        for (const std::string& tag : {"1234567" + PadLeft(key, '0', 5), key, "x" + key}) {
            ASSERT_EQ(tables.ErVoksen(tag), map.ErVoksen(tag)) << tag;
            // Asking for the birth year first and judging it afterwards must give the same answer
            // as asking directly, also when no animal is found.
            ASSERT_EQ(tables.ErVoksen(tag), tables.IsAdult(tables.BirthYear(tag))) << tag;
        }
    }
}

// A weight above the limit for the animal and job is taken as ten times too high and divided by
// ten. A spring lamb may weigh 60, so 60,0 stays and 60,1 becomes 6.01; an adult at 200,0 stays
// and one at 650,0 becomes 65. Weights of 0,5 or less are refused, 0,6 is kept. The limits
// themselves are tested because a change from "above" to "at least" would show only there.
TEST(ResultRecord, WeighingsAreTestedAndCorrected) {
    struct Row {
        JobKind job;
        std::string line;
        bool accepted;
        Extended weight;
    } rows[] = {
        {JobKind::SpringWeighing, "123456700042;75,0;12/05/2011;", true, 7.5L},
        {JobKind::SpringWeighing, "123456700043;75,0;12/05/2011;", true, 75},
        {JobKind::AutumnWeighing, "123456700042;75,0;12/05/2011;", true,
         75}, // an autumn lamb may weigh 90
        {JobKind::SpringWeighing, "123456700043;650,0;12/05/2011;", true, 65},
        {JobKind::SpringWeighing, "123456700099;0,5;12/05/2011;", false, 0},
        {JobKind::SpringWeighing, "123456700099;0,6;12/05/2011;", true, 0.6L},
        {JobKind::SpringWeighing, "123456700043;200,0;12/05/2011;", true, 200},
        {JobKind::SpringWeighing, "123456700042;60,0;12/05/2011;", true, 60},
        {JobKind::SpringWeighing, "123456700042;60,1;12/05/2011;", true, TextToReal("60,1") / 10},
        {JobKind::OtherWeighings, "123456700042;90,1;12/05/2011;", true, TextToReal("90,1") / 10},
        {JobKind::SpringWeighing, "123456700042;45,2;1/5/2011;", true, 45.2L}, // 8 characters
        {JobKind::SpringWeighing, "123456700042;45,2;1/5/201;", false, 0},     // 7
        {JobKind::SpringWeighing, ";45,2;12/05/2011;", true, 45.2L},           // no tag: an adult
        {JobKind::SpringWeighing, "123456700042;45,2;12/05/2011", false,
         0}, // the date is not closed by ";"
        {JobKind::SpringWeighing, "no semicolon", false, 0},
        {JobKind::SpringWeighing, "123456700043;" + std::string(5000, '9') + ";12/05/2011;", false,
         0}, // infinite
        {JobKind::SpringWeighing, "123456700043;-5;12/05/2011;", false, 0},
    };
    // Weights are compared exactly. That is why the two rows just above a limit repeat the
    // division by ten: a literal such as 6.01L could differ from the quotient in its last bit.
    for (const auto& row : rows) {
        const auto record = ReadResultRecord(row.job, row.line, Adults());
        ASSERT_EQ(record.has_value(), row.accepted) << row.line.substr(0, 40);
        // A refused record has no weight to compare.
        if (record) {
            EXPECT_EQ(record->weight, row.weight) << row.line;
        }
    }
}

TEST(ResultRecord, MatingsAndScanning) {
    // A mating line holds tag, date and two places for the ram. The first place is used unless it
    // is empty or "0", then the second. With 7654321 and 9 both given, 7654321 wins.
    auto mating =
        ReadResultRecord(JobKind::Matings, "123456700044;12/11/2011;;123456789;", Adults());
    ASSERT_TRUE(mating);
    EXPECT_EQ(mating->ram, "123456789");
    mating = ReadResultRecord(JobKind::Matings, "123456700044;12/11/2011;0;77;", Adults());
    ASSERT_TRUE(mating);
    EXPECT_EQ(mating->ram, "77");
    EXPECT_EQ(
        ReadResultRecord(JobKind::Matings, "123456700044;12/11/2011;7654321;9;", Adults())->ram,
        "7654321");
    // Neither place names a ram here, since "0" counts as empty, so the record is refused.
    EXPECT_FALSE(ReadResultRecord(JobKind::Matings, "123456700044;12/11/2011;;0;", Adults()));
    EXPECT_FALSE(
        ReadResultRecord(JobKind::Matings, "123456700044;1/1/2011;5;;", Adults())); // date of 8
    // A mating needs a tag, unlike a weighing, where a missing tag is accepted and treated as an
    // adult.
    EXPECT_FALSE(ReadResultRecord(JobKind::Matings, ";12/11/2011;5;;", Adults()));

    // An empty litter size is accepted and passed on as empty, not turned into 0. A tag of "0" is
    // refused, even when the litter size and date are good.
    const auto scan = ReadResultRecord(JobKind::Scanning, "123456700044;;12/02/2011;", Adults());
    ASSERT_TRUE(scan);
    EXPECT_EQ(scan->litterSize, "");
    EXPECT_FALSE(ReadResultRecord(JobKind::Scanning, "0;2;12/02/2011;", Adults()));
    EXPECT_FALSE(ReadResultRecord(JobKind::Scanning, "5;2;1/2/2011;", Adults()));
    EXPECT_FALSE(ReadResultRecord(JobKind::Scanning, "no semicolon", Adults()));
}

// The stick's records of one job read as another (the farmer picked the wrong job on the reading
// page), or bytes that are no records: no field in the wrong place reaches the upload file.
TEST(ResultRecord, ARecordOfAnotherJobIsSkippedAndSaysWhy) {
    // The expected text names the first field that fails. In the first row both the weight
    // "12/11/2011" and the date "123456700099" are wrong, and the weight is reported, so its check
    // must come before the date's. The dates of eleven to thirteen digits show that length alone
    // does not make a date.
    const struct {
        JobKind job;
        const char* line;
        const char* skipped;
    } rows[] = {
        {JobKind::AutumnWeighing, "123456700044;12/11/2011;123456700099;;",
         "vekta er ikke et tall (en annen jobb?)"},
        {JobKind::SpringWeighing, "123456700044;171,2;1234567000421;",
         "datoen er ikke en dato (en annen jobb?)"},
        {JobKind::OtherWeighings, "\x01\x7f\xff;4,5\x02;12/05/2011;",
         "vekta er ikke et tall (en annen jobb?)"},
        {JobKind::Matings, "123456700044;12/11/2011;12ab;;",
         "øremerket eller væren er ikke et nummer (en annen "
         "jobb?)"},
        {JobKind::Matings, "123456700044;12345678901;77;",
         "datoen er ikke en dato (en annen jobb?)"},
        {JobKind::Scanning, "123456700044;045,2;12/05/2011;",
         "øremerket eller kullstørrelsen er ikke et tall (en "
         "annen jobb?)"},
        {JobKind::Scanning, "123456700044;2;123456789012;",
         "datoen er ikke en dato (en annen jobb?)"},
    };
    // Both entry points are tried on the same line: CheckResultRecord must give the reason and
    // ReadResultRecord must return no record.
    for (const auto& row : rows) {
        AcceptedRecord record;
        EXPECT_EQ(CheckResultRecord(row.job, row.line, Adults(), record).skipped, row.skipped)
            << row.line;
        EXPECT_FALSE(ReadResultRecord(row.job, row.line, Adults())) << row.line;
    }
}

TEST(UploadFile, LinesHaveTheirFieldsInPlace) {
    // The record has every field filled, so a job that wrote a field belonging to another job
    // would show in its line.
    AcceptedRecord record{"123456700042", "12/05/2011", 45.2L, "765432100007", "2"};
    const std::string weighing = LagWebLinje(JobKind::SpringWeighing, record);
    EXPECT_EQ(weighing, "123456700042;;;;;;;;;452;12/05/2011;;;;;;;;;;;;;;;;;;;;;;;;;;;;;");
    // The receiver can tell fields apart only by their position, so empty ones keep their
    // semicolons. A weighing line has 39 of them, the other two kinds 38.
    EXPECT_EQ(std::count(weighing.begin(), weighing.end(), ';'), 39);
    const std::string mating = LagWebLinje(JobKind::Matings, record);
    EXPECT_EQ(mating, "123456700042;;;;;;;;;;;;;765432100007;;12/05/2011;;;;;;;;;;;;;;;;;;;;;;;");
    EXPECT_EQ(std::count(mating.begin(), mating.end(), ';'), 38);
    const std::string scanning = LagWebLinje(JobKind::Scanning, record);
    EXPECT_EQ(scanning, "123456700042;;;;;;;;;;;;;;;;2;12/05/2011;;;;;;;;;;;;;;;;;;;;;");
    EXPECT_EQ(std::count(scanning.begin(), scanning.end(), ';'), 38);
}

TEST(UploadFile, WeightsInTenthsRoundHalvesToEven) {
    struct Row {
        Extended kilograms;
        const char* tenths;
    } rows[] = {{45.2L, "452"},
                {6.01L, "60"},
                {7.5L, "75"},
                {0.6L, "6"},
                {0.25L, "2"},
                {0.75L, "8"},
                {1.25L, "12"},
                {200, "2000"},
                // every count of digits, and past the eight written at once
                {0, "0"},
                {0.9L, "9"},
                {1234567.8L, "12345678"},
                {9999999.9L, "99999999"},
                {10000000, "100000000"},
                {1234567890.1L, "12345678901"}};
    for (const auto& row : rows)
        EXPECT_EQ(WeightInTenths(row.kilograms), row.tenths) << static_cast<double>(row.kilograms);
    // Text from the stick may have a leading zero and a decimal comma; 045,2 must come out as 452
    // tenths.
    EXPECT_EQ(WeightInTenths(TextToReal("045,2")), "452");
}

TEST(ReportNumbers, IntegersOfEveryLengthAndSign) {
    // The values lie on both sides of the step from eight to nine digits and at the ends of the
    // range. The smallest long long is the hard one, because its positive counterpart does not fit
    // in the type.
    for (const long long value :
         {0LL, 7LL, -1LL, -2011LL, 12345678LL, 99999999LL, -99999999LL, 100000000LL,
          std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()}) {
        char number[NumberBytes];
        // WriteInteger returns the position after the last character, which ends the string here;
        // no terminating zero is needed.
        EXPECT_EQ(std::string(number, WriteInteger(number, value)), std::to_string(value));
    }
}

TEST(UploadFile, UploadPathAndMessage) {
    // The folder may be given with or without a closing slash, and the result is the same path.
    EXPECT_EQ(UploadFilePath("/home/ola/Skrivebord/", "1234567890"),
              fs::path("/home/ola/Skrivebord/Dozozez1234567890.Txt"));
    EXPECT_EQ(UploadFilePath("/home/ola", "1234567890"),
              fs::path("/home/ola/Dozozez1234567890.Txt"));
    // The producer number becomes part of a file name, so separators, line breaks and characters
    // that Windows forbids in names are refused on every platform. Otherwise "..\\..\\x" could
    // lead out of the chosen folder.
    for (const char* bad :
         {"12/34", "12\\34", "..\\..\\x", "12:34", "a*b", "1\n2", "x?", "<>", "|", "\"q\""})
        EXPECT_THROW(UploadFilePath("/home/ola", bad), ProducerNumberNameError) << bad;
    EXPECT_THROW(UploadFilePath("", "1234567890"), std::runtime_error);
    // A folder given as third argument is named in the message; without one, as in the next check,
    // the message speaks of the desktop.
    EXPECT_NE(UploadMessage(1, "1234567890", "/tmp/ut")
                  .find("legges i mappa \"/tmp/ut\", og du må importere fra min side."),
              std::string::npos);
    EXPECT_EQ(UploadMessage(1, "1234567890"),
              "Det er lest inn 1 endringer/registreringer som må hentes inn i webben.\rFila til "
              "flokkreg vil nå legges på skrivebordet, og du må importere fra min side.\rDu "
              "overføres nå til flokkreg. Der går du til registrering- lesestav. \rFila du skal "
              "hente ligger på skrivebordet, og heter:Dozozez1234567890.Txt");
}

// The message is in the farm's written form sentence by sentence, its line breaks where they were
// and the file's name as it is written.
TEST(UploadFile, TheMessageInAWrittenFormKeepsTheFilesName) {
    // The brackets show which pieces are translated separately. The place name is translated first
    // and then put into its sentence, which gives the nested brackets, while the "\r" breaks stay
    // outside.
    InstallTranslator(
        [](const char*, const char* bokmal) { return "[" + std::string(bokmal) + "]"; });
    const std::string message = UploadMessage(2, "1234567890");
    // The translator is shared by the whole program, so it is removed before the comparison; left
    // in place it would put brackets into the messages that other tests compare.
    InstallTranslator(nullptr);
    EXPECT_EQ(message, "[Det er lest inn 2 endringer/registreringer som må hentes inn i webben.]\r"
                       "[Fila til flokkreg vil nå legges [på skrivebordet], og du må importere fra "
                       "min side.]\r[Du overføres nå til flokkreg. Der går du til registrering- "
                       "lesestav.] \r[Fila du skal hente ligger [på skrivebordet], og "
                       "heter:Dozozez1234567890.Txt]");
}

// The parameter is the name of a case folder under the test data. It also goes into the output's
// name, so the cases do not write to the same file.
class UploadFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(UploadFixture, GivesTheGoldenUploadFile) {
    const fs::path folder = TestData() / GetParam();
    // The number in job.txt must belong to a known job, since the result is dereferenced without a
    // test.
    const JobKind job = *JobKindFromNumber(std::stoi(ReadAll(folder / "job.txt")));
    const fs::path out = fs::temp_directory_path() / ("flokk-upload-" + std::string(GetParam()));
    // WriteUploadFile leaves an existing file alone when it accepts nothing, so a file from an
    // earlier run could otherwise pass for this run's output.
    fs::remove(out);
    std::ifstream results(folder / "Resultat.Txt", std::ios::binary);
    // The farm is filled by position, with the prefix before the herd number, the reverse of
    // TaggedFarm's arguments. Both are strings, so the compiler would not notice a swap.
    FetchRequest request{job, &TheRegister(), {"", "23456789", "1234567", ThisYear, std::nullopt}};
    const std::size_t lines = WriteUploadFile(results, request, out);
    // With this variable set the new output replaces the expected file before it is read, so the
    // comparison below passes whatever was written. The changed files must be read through before
    // they are kept.
    if (std::getenv("FLOKK_UPDATE_GOLDEN"))
        fs::copy_file(out, folder / "Dozozez.Txt", fs::copy_options::overwrite_existing);
    const std::string expected = ReadAll(folder / "Dozozez.Txt");
    EXPECT_EQ(ReadAll(out), expected);
    // The returned count is the number of lines written, not the number of records read.
    EXPECT_EQ(lines, static_cast<std::size_t>(std::count(expected.begin(), expected.end(), '\n')));
    fs::remove(out);
}

INSTANTIATE_TEST_SUITE_P(Cases, UploadFixture,
                         ::testing::Values("spring-weighing", "other-weighings", "autumn-weighing",
                                           "matings", "scanning"));

TEST(WriteUploadFile, NoAcceptedRecordLeavesTheOldFileAndASecondFetchReplacesIt) {
    const fs::path out = fs::temp_directory_path() / "flokk-upload-replace.Txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call.
    std::ofstream(out, std::ios::binary) << "old upload";
    FetchRequest request{
        JobKind::SpringWeighing, nullptr, {"", "", "1234567", ThisYear, std::nullopt}};
    // A weight of 0,1 is too low to be accepted, which leaves nothing to write.
    std::istringstream nothing("x;0,1;12/05/2011;\r\n");
    EXPECT_EQ(WriteUploadFile(nothing, request, out), 0u);
    EXPECT_EQ(ReadAll(out), "old upload");
    // There is no register, so "x" counts as an adult and 150,0 stays, giving 1500 tenths. As a
    // lamb it would have been divided by ten.
    std::istringstream one("x;150,0;12/05/2011;\r\n");
    EXPECT_EQ(WriteUploadFile(one, request, out), 1u);
    EXPECT_EQ(ReadAll(out), "x;;;;;;;;;1500;12/05/2011;;;;;;;;;;;;;;;;;;;;;;;;;;;;;\r\n");
    fs::remove(out);
    std::istringstream again("x;150,0;12/05/2011;\r\n");
    // A missing folder is reported as an error and not created.
    EXPECT_THROW(WriteUploadFile(again, request, fs::temp_directory_path() / "missing" / "D.Txt"),
                 FileWriteError);
}

TEST(ResultFileStamp, OnlyAFileWrittenDuringTheFetchIsNew) {
    const fs::path file = fs::temp_directory_path() / "flokk-Resultat.Txt";
    fs::remove(file);
    // A stamp can be taken before the file exists. Against it a missing file is not new, but one
    // that appears later is.
    const ResultFileStamp none = ResultFileStamp::Of(file);
    EXPECT_FALSE(IsNewResultFile(file, none));
    std::ofstream(file) << "a;";
    EXPECT_TRUE(IsNewResultFile(file, none));
    const ResultFileStamp before = ResultFileStamp::Of(file);
    EXPECT_FALSE(IsNewResultFile(file, before)); // left by an earlier fetch
    // Only the write time changes, not the contents, and that alone makes the file new. Setting
    // the time directly avoids waiting for the clock.
    fs::last_write_time(file, before.written + std::chrono::seconds(1));
    EXPECT_TRUE(IsNewResultFile(file, before));
    fs::remove(file);
}

TEST(ResultFileStamp, ANewFileOfTheSameSizeAndWriteTimeIsNew) {
    const fs::path file = fs::temp_directory_path() / "flokk-Resultat-same.Txt";
    std::ofstream(file, std::ios::binary) << "123456700042;45,5;12/09/2011;\r\n";
    const ResultFileStamp before = ResultFileStamp::Of(file);
    // The new line has other digits but the same length. With size and write time equal, only the
    // contents can tell the two files apart.
    std::ofstream(file, std::ios::binary) << "123456700042;46,5;23/09/2011;\r\n";
    fs::last_write_time(file, before.written); // a clock that cannot tell the two writes apart
    // Stops the test if the sizes differ, since the next check would then pass without the
    // contents having been compared.
    ASSERT_EQ(fs::file_size(file), before.size);
    EXPECT_TRUE(IsNewResultFile(file, before));
    std::ofstream(file, std::ios::binary) << "123456700042;45,5;12/09/2011;\r\n";
    fs::last_write_time(file, before.written);
    EXPECT_FALSE(IsNewResultFile(file, before)); // the old results, written over unchanged
    fs::remove(file);
}

class FinishFetchTest : public TempFolderTest {
  protected:
    // Data and upload share one folder, so a test can see everything a fetch leaves behind. The
    // job is not set here; each test chooses its own.
    FinishFetchRequest request() {
        FinishFetchRequest r;
        r.dataFolder = folder;
        r.farm.prodNr = "1234567890";
        r.farm.dyhold = "1234567";
        r.farm.thisYear = ThisYear;
        r.uploadFolder = folder.string();
        return r;
    }
    void results(const std::string& text) {
        // Opening the stream empties the file, so each call replaces the earlier results.
        std::ofstream(folder / "Resultat.Txt", std::ios::binary) << text;
    }
};

TEST_F(FinishFetchTest, AMissingRegisterWarnsForWeighingsOnly) {
    // Scanning needs no birth years, so the missing register gives no warning and the only message
    // is the one about the upload.
    results("123456700042;2;12/02/2011;\r\n");
    auto scanning = request();
    scanning.jobKind = JobKind::Scanning;
    FetchReport report = FinishFetch(scanning);
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(report.messages[0].substr(0, 18), "Det er lest inn 1 ");
    EXPECT_TRUE(report.openPortal);
    EXPECT_EQ(report.animals, 0);

    results("123456700042;75,0;12/05/2011;\r\n");
    auto weighing = request();
    weighing.jobKind = JobKind::SpringWeighing;
    report = FinishFetch(weighing);
    // The warning comes first, then the upload message. The lamb of the other tests counts as an
    // adult without a register, so 75,0 is kept and uploaded as 750 instead of 75.
    ASSERT_EQ(report.messages.size(), 2u);
    EXPECT_EQ(report.messages[0], NoRegisterForWeightsMessage());
    EXPECT_EQ(ReadAll(report.uploadFile),
              "123456700042;;;;;;;;;750;12/05/2011;;;;;;;;;;;;;;;;;;;;;;;;;;;;;\r\n");
}

TEST_F(FinishFetchTest, NothingNewOrNothingAcceptedTellsSoAndOpensNoPortal) {
    auto fetch = request();
    fetch.jobKind = JobKind::Scanning;
    FetchReport report = FinishFetch(fetch); // no result file at all
    EXPECT_EQ(report.messages, std::vector<std::string>{NothingToSendMessage()});
    EXPECT_FALSE(report.resultFetched);

    // The file is new but its only record has tag "0" and is refused. The message is the same as
    // with no file at all; resultFetched is what separates the two cases.
    results("0;2;12/02/2011;\r\n");
    report = FinishFetch(fetch);
    EXPECT_TRUE(report.resultFetched);
    EXPECT_EQ(report.messages, std::vector<std::string>{NothingToSendMessage()});
    EXPECT_FALSE(report.openPortal);
    EXPECT_FALSE(fs::exists(report.uploadFile));

    results("123456700042;2;12/02/2011;\r\n");
    // The record is acceptable this time, but the stamp matches the file, so it is not sent a
    // second time.
    fetch.before = ResultFileStamp::Of(folder / "Resultat.Txt"); // left by the last fetch
    EXPECT_EQ(FinishFetch(fetch).messages, std::vector<std::string>{NothingToSendMessage()});
}

TEST_F(FinishFetchTest, AProducerNumberThatCannotNameAFileWritesNothing) {
    results("123456700042;2;12/02/2011;\r\n");
    auto fetch = request();
    fetch.jobKind = JobKind::Scanning;
    fetch.farm.prodNr = "..\\1234";
    EXPECT_THROW(FinishFetch(fetch), ProducerNumberNameError);
    // The folder is listed after the exception to show that neither an upload file nor a
    // half-written one is left there.
    for (const auto& entry : fs::directory_iterator(folder)) // the folder's lock file stays
        EXPECT_TRUE(entry.path().filename() == "Resultat.Txt" ||
                    entry.path().filename() == "FlokkregORV.lock")
            << entry.path();
}
