/*
 * Checks the register's records, list and cursor, the import of flock files and the undo of an
 * import, largely through real files in a temporary folder. Two yardsticks carry much of it:
 * Describe turns a list into text to hold against expected files, and ReadLiterally handles a
 * flock file line by line, so that its encoded bytes can be compared with those of ReadFlockFile.
 * The import and undo tests read Sauer.Data before and after, so a refusal that still changed
 * something shows. Tests of unreadable registers, links and the longest file name are built only
 * off Windows.
 */
#include "register/AgeRules.h"
#include "register/FlockImport.h"
#include "register/FlockLine.h"
#include "register/RegisterRestore.h"
#include "register/Tdyra.h"
#include "register/TsauO.h"

#include "common/Archive.h"
#include "common/DateText.h"
#include "common/FieldText.h"
#include "common/FileTime.h"
#include "common/FolderLock.h"
#include "common/IntText.h"
#include "common/PathText.h"
#include "common/ReadChunk.h"
#include "common/SaveFile.h"
#include "common/Translate.h"

#include "ReferenceFields.h"
#include "ReferenceImport.h"
#include "ReferenceRegister.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <set>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <vector>

using namespace flokk;
using namespace flokk::testing;
namespace fs = std::filesystem;

namespace {

// A fixed season keeps the age rules, and so the expected registers, independent of the day the
// tests run.
constexpr Season Season2011{2011, 2011};
// The producer number in the second column of the flock lines written here. ReadLiterally passes
// over lines with another number, as the import is expected to.
constexpr std::int64_t Producer = 1234567890;

// Writes one line for each sheep: number, birth year, keep mark, sex code and index value. A mark
// of 0 becomes '-', since the NUL itself would end up in the text and spoil the comparison with
// expected.txt. An ewe without a mark reads "000007 2010 - 2 0".
std::string Describe(const Tdyra& list) {
    std::string text;
    for (const auto& sheep : list.DyrLi) {
        const char liv = sheep.Liv();
        text += sheep.Nummer() + " " + std::to_string(sheep.Sau.FodAr) + " " +
                (liv == 0 ? '-' : liv) + " " + std::to_string(sheep.Sau.Kjonn) + " " +
                sheep.Oind() + "\n";
    }
    return text;
}

// Gives each line to Prosess on its own, with no shortcut between lines. The limit of 20
// characters and the test of the producer belong to the yardstick: if the import's own limits
// change, these must follow, or the two ways stop agreeing.
Tdyra ReadLiterally(const std::string& text, Season season) {
    Tdyra list;
    std::istringstream in(text);
    ForEachFlockFileLine(in, [&](std::string_view line) {
        if (line.size() > 20 && TextToInt(TabField(1, line)) == Producer)
            Prosess(list, line, season.thisYear, season.startYear);
    });
    return list;
}

// Sets the number and the year; the keep mark, sex code and index value stay 0. The number is not
// padded here, so callers give all six characters.
TsauO Sheep(const std::string& number, int year = 2010) {
    TsauO sheep;
    sheep.Sau.setNum6(number);
    sheep.Sau.FodAr = year;
    return sheep;
}

} // namespace

// --- The animal list -------------------------------------------------------------------------

TEST(RegisterCursor, EmptyListHasNoAnimalAndSearchesLeaveTheCursor) {
    // An empty list is at its end from the start, so Sau() has no animal to give and returns null.
    // The searches must cope with that, and their misses leave the index at 0.
    Tdyra list;
    RegisterCursor cursor(list);
    EXPECT_EQ(cursor.Sau(), nullptr);
    cursor.fyst();
    EXPECT_TRUE(cursor.Eof());
    EXPECT_FALSE(FinnNr(cursor, 0));
    EXPECT_FALSE(FinnDelNr(cursor, "1"));
    EXPECT_EQ(cursor.index(), 0u);
}

TEST(RegisterCursor, SearchesFindTheFirstMatchAndMissesEndAtEof) {
    Tdyra list;
    // The third number repeats the first, so a search that ran on to the last match would end at
    // index 2 instead of 0.
    for (const char* number : {"012345", "912345", "012345"})
        list.append(Sheep(number));
    RegisterCursor cursor(list);
    EXPECT_TRUE(FinnNr(cursor, 12345));
    EXPECT_EQ(cursor.index(), 0u);
    EXPECT_TRUE(FinnDelNr(cursor, "912"));
    EXPECT_EQ(cursor.index(), 1u);
    // The cursor stands at index 1, and 912345 holds 2345 too. Getting index 0 shows that the
    // search starts over from the first animal rather than from the cursor.
    EXPECT_TRUE(FinnDelNr(cursor, "2345"));
    EXPECT_EQ(cursor.index(), 0u);
    // An empty text is part of every number, yet it must count as a miss; otherwise an empty
    // search field would find the first animal.
    EXPECT_FALSE(FinnDelNr(cursor, ""));
    EXPECT_TRUE(cursor.Eof());
    EXPECT_EQ(cursor.Sau(), &list.DyrLi.back()); // past the end: the last animal
    EXPECT_FALSE(FinnNr(cursor, 54321));
    EXPECT_TRUE(cursor.Eof());
}

TEST(TsauO, AccessorsOfANewSheepAndTheSexLetter) {
    TsauO sheep;
    EXPECT_EQ(sheep.Nummer(), "");
    EXPECT_EQ(sheep.Oind(), "0");
    EXPECT_EQ(sheep.Liv(), '\0');
    // Codes 0 and 3 are no known sex. listedSex() puts such a sheep with the rams, so they give
    // the same letter as code 1.
    for (auto [code, letter] : {std::pair{0, 'V'}, {1, 'V'}, {2, 'T'}, {3, 'V'}}) {
        sheep.Sau.Kjonn = code;
        EXPECT_EQ(sheep.Kjon(), letter) << code;
    }
    sheep.Sau.Oind = -12;
    EXPECT_EQ(sheep.Oind(), "-12");
}

// The number is padded on the left to six characters, then cut after the sixth. 1000000 therefore
// ends as 100000, the same text as another animal's number. A minus sign counts as a character and
// the zeros go before it: -5 becomes 0000-5, and -123456 loses its last digit.
TEST(TsauO, AnImportedNumberIsFilledToSixCharactersAndCut) {
    struct Row {
        std::int64_t number;
        const char* kept;
    } rows[] = {{0, "000000"},       {42, "000042"}, {100000, "100000"}, {999999, "999999"},
                {1000000, "100000"}, {-5, "0000-5"}, {-123456, "-12345"}};
    for (const auto& row : rows) {
        FlockLine animal;
        animal.number = row.number;
        animal.sex = 2;
        animal.birthYear = 2010;
        const TsauO sheep = SheepOf(animal);
        EXPECT_EQ(sheep.Nummer(), row.kept) << row.number;
        EXPECT_EQ(sheep.Sau.Kjonn, 2);
        EXPECT_EQ(sheep.Sau.FodAr, 2010);
    }
}

TEST_F(TempFolderTest, RecordLayoutIsTwentyFourLittleEndianBytes) {
    Tdyra list;
    TsauO sheep;
    sheep.Sau.setNum6("012345");
    sheep.Sau.FodAr = 2010;
    sheep.Sau.Liv = 'J';
    sheep.Sau.Kjonn = 2;
    sheep.Sau.Oind = -2;
    list.append(std::move(sheep));
    // Saving leaves the list as it was: a walk at its end stays there.
    RegisterCursor cursor(list);
    // One step past the only animal puts the cursor at its end, where it must still be after
    // Lagre.
    cursor.Neste();
    list.Lagre(folder / "Sauer.Data");
    EXPECT_TRUE(cursor.Eof());
    // The length 24 is given because the text holds NUL bytes and would otherwise end at the
    // first. 2010 is 0x07DA, stored low byte first as DA 07 00 00. The pieces are separate
    // literals so that \x06 does not take the digits 012345 as part of its hex number.
    const std::string expected("\x06"
                               "012345\0"
                               "\xDA\x07\0\0"
                               "J\0\0\0"
                               "\x02\0\0\0"
                               "\xFE\xFF\xFF\xFF",
                               24);
    EXPECT_EQ(ReadAll(folder / "Sauer.Data"), expected);
}

TEST_F(TempFolderTest, HentAppendsWholeRecordsAndRoundTrips) {
    Tdyra saved;
    for (int i = 0; i < 3; ++i) {
        TsauO sheep = Sheep("00000" + std::to_string(i), 2000 + i);
        sheep.Sau.Liv = i == 0 ? 0 : 'N';
        sheep.Sau.Kjonn = i;
        sheep.Sau.Oind = 100 * i;
        saved.append(std::move(sheep));
    }
    saved.Lagre(folder / "Sauer.Data");

    Tdyra loaded;
    loaded.append(Sheep("999999"));
    RegisterCursor cursor(loaded);
    // Moves past the only animal, to index 1, which is the end for now. Hent appends from that
    // place, so the same index then names the first animal read.
    cursor.Neste();
    ASSERT_TRUE(loaded.Hent(folder / "Sauer.Data"));
    EXPECT_EQ(cursor.index(), 1u); // the cursor stays, on the first animal appended
    EXPECT_EQ(cursor.Sau()->Nummer(), "000000");
    ASSERT_EQ(loaded.Antall(), 4u);
    // Takes away the sheep that was there before Hent, so that what remains can be compared with
    // what was saved.
    loaded.DyrLi.erase(loaded.DyrLi.begin());
    EXPECT_EQ(Describe(loaded), Describe(saved));

    // 50 bytes: two whole records, the last 2 bytes ignored; 0 bytes: nothing.
    std::ofstream(folder / "half", std::ios::binary)
        << ReadAll(folder / "Sauer.Data").substr(0, 50);
    std::ofstream(folder / "empty", std::ios::binary);
    Tdyra partial;
    ASSERT_TRUE(partial.Hent(folder / "half"));
    EXPECT_EQ(partial.Antall(), 2u);
    Tdyra none;
    // An empty file is a register without animals and gives true; a missing file gives false.
    // Callers tell the two apart by this answer, not by the count.
    ASSERT_TRUE(none.Hent(folder / "empty"));
    EXPECT_EQ(none.Antall(), 0u);
    EXPECT_FALSE(none.Hent(folder / "missing"));
}

// Walking the register as a stream gives the animals Hent holds, across the reader's buffer and
// with a record cut off at the end (which is no animal).
TEST_F(TempFolderTest, WalkingTheRegisterGivesWhatHentHolds) {
    Tdyra written;
    for (int i = 0; i < 5000; ++i) {
        TsauO sheep;
        sheep.Sau.setNum6(PadLeft(std::to_string(i), '0', 6));
        sheep.Sau.FodAr = 2000 + i % 12;
        sheep.Sau.Oind = i;
        written.append(std::move(sheep));
    }
    written.Lagre(folder / "Sauer.Data");
    // Seven bytes are fewer than the 24 of a record, so the walk must still end with 5000 animals
    // and without an error. They are appended after Lagre, which writes whole records.
    std::ofstream(folder / "Sauer.Data", std::ios::binary | std::ios::app) << "cut off";
    Tdyra walked;
    ASSERT_TRUE(ForEachRegisterAnimal(folder / "Sauer.Data",
                                      [&walked](const TsauO& sheep) { walked.append(sheep); }));
    // Comparing the encoded bytes covers every field and the order of the animals at once, where
    // Describe would give a very long text on a failure.
    EXPECT_EQ(EncodeRegister(walked), EncodeRegister(written));
    EXPECT_FALSE(ForEachRegisterAnimal(folder / "missing", [](const TsauO&) {}));
}

TEST_F(TempFolderTest, HentReadsAWriteProtectedRegister) {
    std::ofstream(folder / "Sauer.Data", std::ios::binary) << std::string(24, '\0');
    // An ordinary user can no longer open the file for writing, so a reader that asked for write
    // access would fail here. The 24 zero bytes decode as one sheep with an empty number, hence
    // the count of 1.
    fs::permissions(folder / "Sauer.Data", fs::perms::owner_read | fs::perms::group_read);
    Tdyra list;
    EXPECT_TRUE(list.Hent(folder / "Sauer.Data"));
    EXPECT_EQ(list.Antall(), 1u);
}

#ifndef _WIN32
// A register that is there but cannot be read is named with the reason, never taken for one
// that was never imported.
TEST_F(TempFolderTest, AnUnreadableRegisterIsNamedWithTheReason) {
    const fs::path file = folder / "Sauer.Data";
    struct Case {
        std::function<void()> make;
        std::string reason;
        bool failsForRoot; // the system's own user reads past permissions
    };
    // Three registers that are there but cannot be read: a folder, a link to itself and a file
    // without permissions. Each must throw; an answer of false would tell the user that nothing
    // was ever imported.
    const std::vector<Case> cases = {
        {[&] { fs::create_directory(file); }, "Det er en mappe med det navnet.", true},
        {[&] { fs::create_symlink(file, file); },
         "Lenkene på veien dit går i ring, eller er for mange.", true},
        {[&] {
             std::ofstream(file, std::ios::binary) << std::string(24, '\0');
             fs::permissions(file, fs::perms::none);
         },
         "Du har ikke lov til å lese den.", false},
    };
    for (const Case& c : cases) {
        // Clears what the case before left in the register's place. It removes a link itself
        // rather than its target, so the link to itself is no obstacle.
        fs::remove_all(file);
        c.make();
        if (!c.failsForRoot && geteuid() == 0)
            continue;
        try {
            Tdyra list;
            list.Hent(file);
            ADD_FAILURE() << c.reason;
        } catch (const RegisterReadError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Kunne ikke lese fila \"" + PathText(file) + "\". " + c.reason);
        }
    }
    fs::remove_all(file);
    // The status follows the link and finds nothing, which is the answer for a register that was
    // not imported yet: false, and no exception.
    fs::create_symlink(folder / "ingen", file); // a link to nothing is no register
    EXPECT_FALSE(ForEachRegisterAnimal(file, [](const TsauO&) {}));
}
#endif

// --- The import ------------------------------------------------------------------------------

class FlockFixture : public ::testing::TestWithParam<const char*> {};

// expected.txt is written in the form Describe gives. The second comparison holds the import to
// the line by line yardstick byte for byte, so a difference between the two ways shows even if the
// expected text was made from one of them.
TEST_P(FlockFixture, GivesTheExpectedRegisterBothWays) {
    const fs::path folder = TestData() / GetParam();
    const std::string text = ReadAll(folder / "flock.txt");
    std::istringstream in(text);
    const Tdyra fast = ReadFlockFile(in, Producer, Season2011);
    EXPECT_EQ(Describe(fast), ReadAll(folder / "expected.txt"));
    EXPECT_EQ(EncodeRegister(fast), EncodeRegister(ReadLiterally(text, Season2011)));
}

INSTANTIATE_TEST_SUITE_P(Cases, FlockFixture,
                         ::testing::Values("season-rules", "keep-index-removal",
                                           "no-producer-lines"));

TEST(FlockImport, LineLengthsAndLineEnds) {
    // Exactly 20 characters: skipped; 21: examined (a keep record for animal 7).
    const std::string animal = "4\t1234567890\t7\t\t\t\t\t\t\t\t1.1.2010\t\t\t\t2\n";
    // One character for the type, ten for the producer, one for the number, six tabs and "Jx" make
    // 20. One more x gives 21. The mark is the column's first character, so both lines would give
    // J if both were read; that keep20 gives none shows it was passed over.
    const std::string keep20 = "5\t1234567890\t7\t\t\t\tJx";
    const std::string keep21 = "5\t1234567890\t7\t\t\t\tJxx";
    ASSERT_EQ(keep20.size(), 20u);
    for (auto [lines, mark] : {std::pair{keep20, '\0'}, {keep21, 'J'}}) {
        std::istringstream in(animal + lines);
        const Tdyra list = ReadFlockFile(in, Producer, Season2011);
        ASSERT_EQ(list.Antall(), 1u);
        EXPECT_EQ(list.DyrLi[0].Liv(), mark) << lines.size();
    }
    // A CR alone could join the keep record to the lamb's line: the file is refused, naming it.
    std::istringstream crOnly("4\t1234567890\t7\t\t\t\t\t\t\t\t1.1.2011\t\t\t\t2\r" + keep21);
    try {
        ReadFlockFile(crOnly, Producer, Season2011);
        ADD_FAILURE() << "read";
    } catch (const FlockLineError& error) {
        EXPECT_EQ(error.lineNumber(), 1u);
    }
}

// Line ends as editors leave them: the CRs before an LF go with it, a CR LF split by the reader's
// buffer is still one line end, and a CR anywhere else stays in the line for the import to
// refuse.
TEST(FlockImport, LinesLoseTheCarriageReturnsOfTheirEnd) {
    // ReadChunkBytes - 1 letters and the CR fill exactly one chunk, so the LF is the first byte of
    // the next. A reader that settled the CR at the end of each chunk would leave it in the line.
    const std::string atBufferEnd = std::string(ReadChunkBytes - 1, 'x') + "\r\nafter";
    // Each row gives the raw text and the lines expected from it. A CR at the very end of the file
    // goes too, though no LF follows. In the row that starts with "a\r", the CR is inside the line
    // and counts towards the limit: a and CR take two bytes, which leaves LongestLineBytes - 2
    // letters.
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"a\rb\r\n\r\n", {"a\rb", ""}},
        {"\r\r\n", {""}},
        {"a\r", {"a"}},
        {"a\r\rb\r\n", {"a\r\rb"}},
        {"a\r\r\nb", {"a", "b"}},
        {atBufferEnd, {std::string(ReadChunkBytes - 1, 'x'), "after"}},
        // Beyond any record: the first LongestLineBytes of it are the line.
        {std::string(LongestLineBytes + ReadChunkBytes, 'x') + "\r\nafter",
         {std::string(LongestLineBytes, 'x'), "after"}},
        {"a\r" + std::string(LongestLineBytes, 'x') + "\n",
         {"a\r" + std::string(LongestLineBytes - 2, 'x')}},
        {std::string(LongestLineBytes + 1, 'x'), {std::string(LongestLineBytes, 'x')}},
    };
    for (const auto& [text, expected] : cases) {
        std::istringstream in(text);
        std::vector<std::string> lines;
        ForEachFlockFileLine(in, [&lines](std::string_view line) { lines.emplace_back(line); });
        // Names the case by its first 20 characters, since some of the texts are longer than a
        // whole chunk.
        EXPECT_EQ(lines, expected) << text.substr(0, 20);
    }
}

// A file whose lines end in a mix of CR LF and LF, as an editor leaves it, imports every animal;
// one with a CR alone anywhere (it would join two lines or split one) is refused, naming the line,
// and nothing is changed.
TEST_F(TempFolderTest, AFlockFileWithALoneCarriageReturnIsRefused) {
    const std::string lamb = "4\t1234567890\t%\t\t\t\t\t\t\t\t1.1.2011\t\t\t\t2";
    const auto animal = [&lamb](int number) {
        // A copy, because replace changes the string it is called on and lamb serves as the
        // pattern for every animal. The % marks the place of the number.
        std::string line = lamb;
        return line.replace(line.find('%'), 1, std::to_string(number));
    };
    const struct {
        const char* what;
        std::string text;
        std::size_t animals; // 0: refused
        std::size_t line;
    } cases[] = {
        {"CR LF and LF", animal(1) + "\r\n" + animal(2) + "\n" + animal(3) + "\r\n", 3, 0},
        {"CR CR LF", animal(1) + "\r\r\n" + animal(2) + "\r\r\n", 2, 0},
        {"a CR at the end of the file", animal(1) + "\n" + animal(2) + "\r", 2, 0},
        {"a lone CR between animals", animal(1) + "\r\n" + animal(2) + "\r" + animal(3) + "\n", 0,
         2},
        {"a lone CR after another kind of line",
         "99\tsomething else\r" + animal(1) + "\r\n" + animal(2) + "\n", 0, 1},
        {"a lone CR inside an animal's line", animal(1) + "\n4\t1234567890\r\t2\n", 0, 2},
    };
    // A register of three blank records. They are enough to show by their bytes whether a refused
    // import wrote anything.
    const std::string before(3 * TsauRecordSize, '\0');
    for (const auto& c : cases) {
        std::ofstream(folder / "Sauer.Data", std::ios::binary) << before;
        std::ofstream(folder / "1234567890S.Dat", std::ios::binary) << c.text;
        if (c.animals > 0) {
            // The last argument lets the import go on where it would otherwise ask about markedly
            // fewer animals: the register holds three, and two of the accepted files give just
            // two.
            EXPECT_EQ(ImportFlockFile(folder / "1234567890S.Dat", Producer, Season2011,
                                      folder / "Sauer.Data", true, std::nullopt, true)
                          .animals,
                      c.animals)
                << c.what;
            continue;
        }
        try {
            // A moment is given so that an import that got further than it should would leave an
            // archive folder, which the check after the catch looks for.
            ImportFlockFile(folder / "1234567890S.Dat", Producer, Season2011, folder / "Sauer.Data",
                            true, CalendarDateTime{2011, 5, 1, 12, 0, 0, 0}, true);
            ADD_FAILURE() << c.what << ": imported";
        } catch (const FlockLineError& error) {
            EXPECT_EQ(error.lineNumber(), c.line) << c.what;
            EXPECT_NE(std::string(error.what()).find("(CR alene)"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find("Ingenting er endret."), std::string::npos);
        }
        EXPECT_EQ(ReadAll(folder / "Sauer.Data"), before) << c.what;
        EXPECT_TRUE(ArchivedFolders(folder, ImportArchiveName).empty()) << c.what;
        EXPECT_TRUE(fs::exists(folder / "1234567890S.Dat")) << c.what;
    }
}

TEST(FlockImport, ImpossibleDateNamesTheLine) {
    std::istringstream in("short\n4\t1234567890\t7\t\t\t\t\t\t\t\t30.02.2010\t\t\t\t2\n");
    try {
        ReadFlockFile(in, Producer, Season2011);
        FAIL() << "no error";
    } catch (const FlockLineError& error) {
        EXPECT_EQ(error.lineNumber(), 2u);
        EXPECT_NE(std::string(error.what()).find("30.02.2010"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("Linje 2"), std::string::npos);
    }
}

TEST(FlockImport, BadBytesNeitherCrashNorHang) {
    std::string odd = "\xEF\xBB\xBF"
                      "4\t1234567890\t8\t\t\t\t\t\t\t\t1.1.2010\t\t\t\t2\r\n";
    // The length 7 is given because the text starts with NUL and would otherwise be empty. After
    // it come ten million characters without a line end, then 100000 random bytes from a fixed
    // seed, so that a failure can be repeated.
    odd += std::string("\0\0\0\t\t\t\n", 7);
    odd += std::string(10'000'000, 'x') + "\n";
    std::mt19937 random(7);
    for (int i = 0; i < 100000; ++i)
        odd.push_back(static_cast<char>(random()));
    std::istringstream in(odd);
    const Tdyra list = ReadFlockFile(in, Producer, Season2011);
    EXPECT_LE(list.Antall(), 1u); // the byte-order mark spoils the type of the first line
    std::istringstream empty("");
    EXPECT_EQ(ReadFlockFile(empty, Producer, Season2011).Antall(), 0u);
}

namespace {

// A flock file of random records for numbers below the given bound; a few numbers have more than
// six digits and so share the first six with others.
std::string RandomFlockFile(std::mt19937& random, int lines, int numbers) {
    // Gives a number from 0 to n - 1, so n must be above 0.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::string text;
    for (int line = 0; line < lines; ++line) {
        // About one line in ten belongs to another producer. Such a line uses the same animal
        // numbers, so one let through by mistake would change the register.
        const std::string producer = pick(10) == 0 ? "1234567891" : "1234567890";
        // About one number in twenty gets four zeros more. With numbers up to 16000, 1234 and
        // 12340 become 12340000 and 123400000, and both are cut to 123400: two animals that look
        // alike once stored.
        const std::string number = std::to_string(pick(numbers)) + (pick(20) == 0 ? "0000" : "");
        // Two of the five choices give type 4, the record an animal is made from; types 5, 14 and
        // 16 get one each. As the order is random, a record can come before its animal, after it,
        // or name an animal the file does not have.
        switch (pick(5)) {
        case 0:
        case 1:
            // The days stop at 28, so every date exists. The years run from 1998 to 2011, which
            // puts some ewes beyond the oldest the season takes and most rams outside it, so the
            // age rules are at work as well.
            text += "4\t" + producer + "\t" + number + "\t\t\t\t\t\t\t\t" +
                    std::to_string(1 + pick(28)) + ".4." + std::to_string(1998 + pick(14)) +
                    "\t\t\t\t" + std::to_string(1 + pick(2)) + "\n";
            break;
        case 2:
            text += "5\t" + producer + "\t" + number + "\t\t\t\t" + (pick(2) ? "J" : "") + "\n";
            break;
        case 3:
            text += "14\t" + producer + "\t" + number + "\t\t" + std::to_string(pick(200)) + "\n";
            break;
        default:
            text += "16\t" + producer + "\t" + number + "\t\t\t" + std::to_string(pick(2)) + "\n";
        }
    }
    return text;
}

} // namespace

// With 300 lines for 40 numbers, each number comes up seven or eight times on average, so repeated
// animals, marks and index values meet often. Each round goes on with the same generator and gets
// a new file, and the assertion stops at the first round that differs.
TEST(FlockImport, AgreesWithLineByLineProcessingOnRandomFiles) {
    std::mt19937 random(2011);
    for (int round = 0; round < 200; ++round) {
        const std::string text = RandomFlockFile(random, 300, 40);
        std::istringstream in(text);
        ASSERT_EQ(EncodeRegister(ReadFlockFile(in, Producer, Season2011)),
                  EncodeRegister(ReadLiterally(text, Season2011)))
            << "round " << round;
    }
}

TEST(FlockImport, AgreesWithLineByLineProcessingOnALargeFlock) {
    // Enough animals for the index to move from its map to its flat table part way.
    std::mt19937 random(2012);
    const std::string text = RandomFlockFile(random, 40000, 16000);
    std::istringstream in(text);
    const Tdyra fast = ReadFlockFile(in, Producer, Season2011);
    // Keeps the premise true: should the random file come to give few animals, the comparison
    // below would still pass but prove nothing about a large flock.
    EXPECT_GT(fast.Antall(), 4096u);
    EXPECT_EQ(EncodeRegister(fast), EncodeRegister(ReadLiterally(text, Season2011)));
}

TEST(FlockImport, RecordTypeReadsAsTheFirstTwoCharacters) {
    const std::string alphabet = "0123456789\t -+$xXaA";
    for (char first : alphabet)
        for (char second : alphabet) {
            // The alphabet has 19 characters, so 361 pairs are tried: two digits, a digit and a
            // tab, signs, spaces and letters. The tab and digit that follow must have no effect on
            // the type. TextToInt of the two characters is the yardstick, also for pairs that are
            // no number.
            const std::string line{first, second, '\t', '1'};
            EXPECT_EQ(FlockLineType(line), TextToInt(line.substr(0, 2))) << line;
        }
    // Lines of one character and of none have no second character to read; they must not be read
    // beyond their end.
    EXPECT_EQ(FlockLineType("4"), 4);
    EXPECT_EQ(FlockLineType(""), 0);
}

TEST(FlockImport, ColumnsAsTabFieldReadsThem) {
    std::vector<std::string> lines{"a\tbc\td",
                                   "\t\t",
                                   "",
                                   "x",
                                   "0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16",
                                   "4\t1234567890123456789\tlong column text\t\t\t",
                                   std::string(40, '\t')};
    // Tabs at every place of the sixteen bytes compared at once, lines of every length to 100.
    std::mt19937 random(14);
    // Lengths run from 0 to 100 and about one character in four is a tab, so columns are short,
    // often empty, and sometimes cross a block of sixteen bytes.
    for (int i = 0; i < 2000; ++i) {
        std::string line(random() % 101, 'x');
        for (char& c : line)
            if (random() % 4 == 0)
                c = '\t';
        lines.push_back(line);
    }
    for (const std::string& line : lines) {
        // One object answers all seven lookups, out of order and often beyond the last column. An
        // answer must therefore not depend on how far an earlier lookup has searched the line.
        FlockColumns columns(line);
        for (int n : {3, 1, 14, 0, 2, 15, 9})
            ASSERT_EQ(columns[n], TabField(n, line)) << n << " of " << line;
    }
}

// With thisYear 2011: ewes born 2000 to 2011 and every animal born in 2011 are imported; a birth
// year after 2011 is a lamb wherever lambs are told from adults.
TEST(AgeRules, LambsAndTheImportsAgeAndSex) {
    // In these rows a ram must be born in 2011 itself, so those of 2010 and 2012 are left out,
    // while an ewe is held by the oldest year alone: 2000 passes, 1999 does not, and 2012 passes.
    // The lamb column follows the birth year and not the sex.
    const struct {
        int birthYear;
        bool ewe;
        bool imported, lamb;
    } cases[] = {{2000, true, true, false}, {1999, true, false, false}, {2010, false, false, false},
                 {2011, false, true, true}, {2011, true, true, true},   {2012, true, true, true},
                 {2012, false, false, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(PassesImportAgeAndSex(c.birthYear, c.ewe, 2011), c.imported) << c.birthYear;
        EXPECT_EQ(IsLamb(c.birthYear, 2011), c.lamb) << c.birthYear;
    }
}

// An age of 6.5 days gives 6 and 7.5 gives 8, where rounding halves up would give 7 and 8. Both
// halves are exact in binary, so it is truly the rule for halves that is tested. Anything off the
// half goes to the nearest day: 6.6 gives 7 and 0.2 gives 0.
TEST(FlockImport, AgeRoundsHalvesToEven) {
    EXPECT_EQ(FlockFileAgeDays(100, 106.5), 6);
    EXPECT_EQ(FlockFileAgeDays(100, 106.6), 7);
    EXPECT_EQ(FlockFileAgeDays(100, 107.5), 8);
    EXPECT_EQ(FlockFileAgeDays(100, 100.2), 0);
}

TEST_F(TempFolderTest, ImportReplacesTheRegisterThenDeletesTheFlockFile) {
    fs::copy_file(TestData() / "season-rules" / "flock.txt", folder / "1234567890S.Dat");
    std::ofstream(folder / "Sauer.Data", std::ios::binary) << "old";
    const ImportOutcome outcome =
        ImportFlockFile(folder / "1234567890S.Dat", Producer, Season2011, folder / "Sauer.Data");
    EXPECT_EQ(outcome.animals, 4u);
    EXPECT_GT(outcome.fileTime, 40000);
    EXPECT_EQ(fs::file_size(folder / "Sauer.Data"), 4 * 24u);
    EXPECT_FALSE(fs::exists(folder / "1234567890S.Dat"));
    // The first import deleted the flock file after saving, so the same call now finds nothing to
    // open.
    EXPECT_THROW(
        ImportFlockFile(folder / "1234567890S.Dat", Producer, Season2011, folder / "Sauer.Data"),
        FlockFileOpenError);
}

// A file that cannot be the farm's flock file, or would leave the register empty or unreadable,
// changes nothing: the register and the file stay.
TEST_F(TempFolderTest, AFileWithoutTheFarmsAnimalsIsRefused) {
    const std::string seasonRules = ReadAll(TestData() / "season-rules" / "flock.txt");
    std::istringstream season(seasonRules);
    // The underscore is there because register is a reserved word. A real register is used so that
    // the row that imports the register itself meets true records.
    const std::string register_ = EncodeRegister(ReadFlockFile(season, Producer, Season2011));
    // Gives back a function that writes the content. It captures a copy, since the parameter is
    // gone by the time the function is called.
    const auto text = [](std::string content) {
        return
            [content](const fs::path& file) { std::ofstream(file, std::ios::binary) << content; };
    };
    std::string binary = seasonRules;
    binary[40] = '\0';
    // Its end lies pieces after its start.
    std::string unicodeCut = "\xFF\xFE";
    for (const char c : std::string(3 * ReadChunkBytes, '\n') + seasonRules.substr(0, 130))
        unicodeCut += std::string{c, '\0'};
    std::string lateNul = std::string(ReadChunkBytes, '\n') + seasonRules; // a later piece
    // Puts the NUL in the second chunk, where a check of the first piece alone would miss it.
    lateNul[ReadChunkBytes + 100] = '\0';
    struct Row {
        const char* what;
        std::function<void(const fs::path&)> write;
        Season season = Season2011;
    };
    // Each file is refused for its own reason. In the row with the clock ahead, the lines are
    // sound and the producer is right, but for 2031 neither the ewe of 2000 nor the ram of 2011 is
    // young enough, so no animal is left.
    const Row rows[] = {
        {"another farm's file",
         [](const fs::path& file) {
             fs::copy_file(TestData() / "no-producer-lines" / "flock.txt", file);
         }},
        {"an empty file", text("")},
        {"the register itself", nullptr},
        {"keep marks and index values only",
         text("5\t1234567890\t100\t\t\t\tJ\r\n14\t1234567890\t100\t\t120\r\n")},
        {"a clock twenty years ahead",
         text("4\t1234567890\t100\t\t\t\t\t\t\t\t01.04.2000\t\t\t\t2\r\n"
              "4\t1234567890\t103\t\t\t\t\t\t\t\t01.04.2011\t\t\t\t1\r\n"),
         Season{2031, 2031}},
        {"a download that stopped in a line", text(seasonRules.substr(0, 130))},
        {"a UTF-16 download that stopped in a line", text(unicodeCut)},
        {"a file with NUL bytes that is not UTF-16", text(binary)},
        {"NUL bytes further on", text(lateNul)},
    };
    for (const Row& row : rows) {
        std::ofstream(folder / "Sauer.Data", std::ios::binary) << register_;
        const bool itself = std::string(row.what) == "the register itself";
        // The extra "." makes another path to the same file, so comparing the paths as text would
        // not find that the flock file and the register are one.
        const fs::path flock = itself ? folder / "." / "Sauer.Data" : folder / "1234567890S.Dat";
        // The register's own row has an empty writer, which would throw when called, and removing
        // the file would take away the register that is to be protected.
        if (!itself) {
            fs::remove(flock);
            row.write(flock);
        }
        EXPECT_THROW(ImportFlockFile(flock, Producer, row.season, folder / "Sauer.Data"),
                     FlockFileRefusedError)
            << row.what;
        EXPECT_TRUE(fs::exists(flock)) << row.what;
        EXPECT_EQ(ReadAll(folder / "Sauer.Data"), register_) << row.what;
    }
    std::ofstream(folder / "1234567890S.Dat", std::ios::binary) << seasonRules.substr(0, 130);
    try {
        ImportFlockFile(folder / "1234567890S.Dat", Producer, Season2011, folder / "Sauer.Data");
    } catch (const FlockFileRefusedError& error) {
        // Counts the line ends in the 130 bytes kept and adds one for the line that was cut, which
        // has no line end of its own.
        const auto lastLine = std::count(seasonRules.begin(), seasonRules.begin() + 130, '\n') + 1;
        EXPECT_NE(std::string(error.what())
                      .find("slutter midt i linje " + std::to_string(lastLine) + ":"),
                  std::string::npos)
            << error.what();
    }
    // A hard link is the same file under another name.
    fs::remove(folder / "1234567890S.Dat");
    // No path comparison helps here: the two names differ and neither is a link to the other.
    // Importing this file would replace the register and then delete its other name.
    fs::create_hard_link(folder / "Sauer.Data", folder / "1234567890S.Dat");
    EXPECT_THROW(
        ImportFlockFile(folder / "1234567890S.Dat", Producer, Season2011, folder / "Sauer.Data"),
        FlockFileRefusedError);
    EXPECT_EQ(ReadAll(folder / "Sauer.Data"), register_);
}

// Saved again by an editor: a byte-order mark, UTF-16 with or without one, the last line end
// dropped. The same animals as the plain file.
TEST_F(TempFolderTest, AFlockFileSavedAsUnicodeGivesTheSameRegister) {
    const std::string plain = ReadAll(TestData() / "season-rules" / "flock.txt");
    // Widens each byte to two by adding a zero byte, so it stands for the code point of the same
    // value: \xE6 becomes U+00E6. The braces make a string of two characters; with parentheses, c
    // would be taken as a count of NULs.
    const auto utf16 = [](const std::string& of, bool little) {
        std::string units;
        for (char c : of)
            units += little ? std::string{c, '\0'} : std::string{'\0', c};
        return units;
    };
    // Lines of a type the import passes over, of many lengths, so that the file's lines and
    // CR LF pairs fall across the pieces it is read and decoded in.
    std::string padded;
    // The lines hold 0 to 96 letters besides the type and the line end, so their ends drift
    // through the chunks instead of falling at the same place in each. Type 99 must leave no
    // trace: the padded file still gives four animals.
    for (std::size_t line = 0; padded.size() < 3 * ReadChunkBytes; ++line)
        padded += "99\t" + std::string(line % 97, '\xE6') + "\r\n";
    padded += plain;
    for (const auto& [what, text] :
         {std::pair{"plain", plain},
          {"no line end after the last line", plain.substr(0, plain.size() - 2)},
          {"UTF-8 mark", "\xEF\xBB\xBF" + plain},
          {"UTF-16", "\xFF\xFE" + utf16(plain, true)},
          {"UTF-16 without a mark", utf16(plain, true)},
          {"UTF-16, big end first, without a mark", utf16(plain, false)},
          {"an over-long line", std::string(3 * LongestLineBytes, '\t') + "\r\n" + plain},
          {"UTF-16 of many pieces", "\xFF\xFE" + utf16(padded, true)},
          {"UTF-16 of many pieces, big end first", "\xFE\xFF" + utf16(padded, false)}}) {
        std::ofstream(folder / "1234567890S.Dat", std::ios::binary) << text;
        // Deletes the flock file after a good import, which is why each round writes its own. From
        // the second round on, the register it replaces is the one the round before made.
        const ImportOutcome outcome = ImportFlockFile(folder / "1234567890S.Dat", Producer,
                                                      Season2011, folder / "Sauer.Data");
        EXPECT_EQ(outcome.animals, 4u) << what;
        Tdyra read;
        ASSERT_TRUE(read.Hent(folder / "Sauer.Data"));
        // A fresh stream in each round, as reading uses it up.
        std::istringstream in(plain);
        EXPECT_EQ(EncodeRegister(read), EncodeRegister(ReadFlockFile(in, Producer, Season2011)))
            << what;
    }
}

// An import keeps what it replaces, so a wrong one can be undone; undoing keeps the register it
// replaces too.
TEST_F(TempFolderTest, AnImportCanBeUndone) {
    // The earlier register is made from another flock file than the one imported, so the two
    // differ and each step shows which one is in place.
    std::istringstream earlier(ReadAll(TestData() / "keep-index-removal" / "flock.txt"));
    const std::string old = EncodeRegister(ReadFlockFile(earlier, Producer, Season2011));
    const std::string flock = ReadAll(TestData() / "season-rules" / "flock.txt");
    std::ofstream(folder / "Sauer.Data", std::ios::binary) << old;
    std::ofstream(folder / "1234567890S.Dat", std::ios::binary) << flock;
    ImportFlockFile(folder / "1234567890S.Dat", Producer, Season2011, folder / "Sauer.Data", false,
                    CalendarDateTime{2011, 5, 1, 12, 0, 0, 0});
    const std::string imported = ReadAll(folder / "Sauer.Data");
    const fs::path kept = folder / "Arkiv" / "2011-05-01 12.00.00 Innlesing";
    EXPECT_EQ(ReadAll(kept / "Sauer.Data"), old);
    EXPECT_EQ(ReadAll(kept / "1234567890S.Dat"), flock);
    EXPECT_FALSE(fs::exists(folder / "1234567890S.Dat"));

    // An empty name picks the last import. The moment is five minutes later, so the register being
    // replaced gets an archive folder of its own, which is named further down.
    const RestoreOutcome back = RestoreRegister(folder, "", {2011, 5, 1, 12, 5, 0, 0});
    EXPECT_EQ(back.from, kept);
    EXPECT_EQ(back.animals, old.size() / TsauRecordSize);
    EXPECT_EQ(ReadAll(folder / "Sauer.Data"), old);
    EXPECT_EQ(RestoredMessage(back), "Registeret fra \"2011-05-01 12.00.00 Innlesing\" er satt "
                                     "tilbake, med " +
                                         std::to_string(back.animals) + " dyr.");

    // By the folder's name, and only from the archive.
    RestoreRegister(folder, "2011-05-01 12.05.00 Gjenoppretting", {2011, 5, 1, 12, 6, 0, 0});
    // The undo is undone: the restore at 12.05 archived the imported register under its own
    // moment, and naming that folder brings it back.
    EXPECT_EQ(ReadAll(folder / "Sauer.Data"), imported);
    // Names that climb out of the archive, full paths and a name that is not there. The last path
    // leads back to the archive through "..", but it must be refused as well: a folder is picked
    // by its name, not by where a path ends up.
    for (const std::string& outside :
         {std::string(".."), std::string("../Arkiv"), PathText(folder), std::string("borte"),
          PathText(folder / "Arkiv" / ".." / "Arkiv")})
        EXPECT_THROW(RestoreRegister(folder, outside, {2011, 5, 1, 12, 7, 0, 0}),
                     std::runtime_error)
            << outside;
    EXPECT_EQ(ReadAll(folder / "Sauer.Data"), imported);
}

// An undo puts back only what is a register: whole records of the register's shape. Anything else
// in the archived folder's place (a text, a register cut short, a record of another program) is
// refused before anything is replaced or archived.
TEST_F(TempFolderTest, AnUndoPutsBackOnlyARegister) {
    std::istringstream earlier(ReadAll(TestData() / "keep-index-removal" / "flock.txt"));
    const std::string good = EncodeRegister(ReadFlockFile(earlier, Producer, Season2011));
    ASSERT_GE(good.size(), 2 * TsauRecordSize);
    std::string letterInNumber = good;
    // Byte 0 is the length and bytes 1 to 6 the number, so this is the third character of the
    // first animal's number.
    letterInNumber[3] = 'x';
    std::string yearOfFiveDigits = good;
    // The fault is in the second record, so a check of the first one alone would let it through.
    // The year starts at byte 8 of a record, low byte first: A0 86 is 0x86A0, or 34464, above the
    // 9999 allowed.
    yearOfFiveDigits[TsauRecordSize + 8] = '\xA0'; // 0x86A0 and up
    yearOfFiveDigits[TsauRecordSize + 9] = '\x86';
    // Cut to 48 bytes in the table below, the size of two records, so that the size passes and the
    // shape must refuse it. Its first byte, r, is 114 when read as a length, far above 6.
    const std::string passwd = "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:\n";
    const struct {
        const char* what;
        std::string archived;
    } cases[] = {
        {"text", passwd.substr(0, 2 * TsauRecordSize)},
        {"cut short", good.substr(0, good.size() - 5)},
        {"one byte more", good + "\r"},
        {"letter in a number", letterInNumber},
        {"year of five digits", yearOfFiveDigits},
    };
    const std::string now = std::string(3 * TsauRecordSize, '\0');
    const fs::path kept = folder / "Arkiv" / "2011-05-01 12.00.00 Innlesing";
    // The import's folder is made by hand, since a real import would archive a proper register
    // there.
    fs::create_directories(kept);
    for (const auto& [what, archived] : cases) {
        std::ofstream(folder / "Sauer.Data", std::ios::binary) << now;
        std::ofstream(kept / "Sauer.Data", std::ios::binary) << archived;
        try {
            RestoreRegister(folder, "", {2011, 5, 1, 12, 5, 0, 0});
            ADD_FAILURE() << what << ": restored";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("er ikke et register fra programmet"),
                      std::string::npos)
                << what << ": " << error.what();
        }
        EXPECT_EQ(ReadAll(folder / "Sauer.Data"), now) << what;
        // The refusal must come before RestoreRegister archives the current register; a check made
        // later would leave a Gjenoppretting folder for an undo that never happened.
        EXPECT_EQ(ArchivedFolders(folder, "Gjenoppretting").size(), 0u) << what;
    }
    // The same folder with a good register is accepted, so the refusals above were due to the
    // content and not to the way the folder was made.
    std::ofstream(kept / "Sauer.Data", std::ios::binary) << good;
    EXPECT_EQ(RestoreRegister(folder, "", {2011, 5, 1, 12, 5, 0, 0}).animals,
              good.size() / TsauRecordSize);
    EXPECT_EQ(ReadAll(folder / "Sauer.Data"), good);
}

// An undo tells when the flock file behind the register put back was fetched: the one the import
// before kept, else the time the register was written.
TEST_F(TempFolderTest, AnUndoGivesTheTimeOfTheImportBehindTheRegister) {
    const fs::path flock = folder / "1234567890S.Dat", registerFile = folder / "Sauer.Data";
    // Writes the flock file anew, as each import deletes it, and sets its time back by the given
    // number of days. The time is moved from the one the file has, so nothing depends on how the
    // file clock counts.
    const auto fetchedAt = [&flock](int day) {
        std::ofstream(flock, std::ios::binary)
            << ReadAll(TestData() / "season-rules" / "flock.txt");
        fs::last_write_time(flock, fs::last_write_time(flock) - std::chrono::hours(24 * day));
        return FileModificationTime(flock);
    };
    std::ofstream(registerFile, std::ios::binary) << std::string(4 * TsauRecordSize, '\0');
    // Ten days back, so that the register's time differs from both flock files' times, three days
    // and one day back. Each expected value can then come from just one of them.
    fs::last_write_time(registerFile, fs::last_write_time(registerFile) - std::chrono::hours(240));
    const DateValue registerWritten = FileModificationTime(registerFile);
    const DateValue first = fetchedAt(3);
    ImportFlockFile(flock, Producer, Season2011, registerFile, false,
                    CalendarDateTime{2011, 5, 1, 12, 0, 0, 0}, true);
    fetchedAt(1);
    ImportFlockFile(flock, Producer, Season2011, registerFile, false,
                    CalendarDateTime{2011, 5, 2, 12, 0, 0, 0}, true);

    // The import of 2 May replaced the register that the import of 1 May had made, so the time is
    // that of the flock file fetched three days ago and not the later one, which lies in the
    // folder restored from.
    EXPECT_EQ(RestoreRegister(folder, "", {2011, 5, 3, 12, 0, 0, 0}).fileTime, first);
    // No import is archived before 1 May, so the time is that of the register file in the archive.
    // This holds only as long as archiving keeps a file's modification time.
    EXPECT_EQ(RestoreRegister(folder, "2011-05-01 12.00.00 Innlesing", {2011, 5, 3, 13, 0, 0, 0})
                  .fileTime,
              registerWritten);
}

// More animals than a register is read with would leave a register no command reads.
TEST_F(TempFolderTest, AFlockLargerThanARegisterIsRefused) {
    // The limit is 24 * 1024 * 1024 bytes / 24 = 1048576 animals, and the flock has one more. All
    // are born in the season's year, so the age rules leave none of them out and the size is what
    // must stop the import.
    std::string flock;
    for (std::size_t number = 1; number <= LargestRegisterAnimals + 1; ++number)
        flock +=
            "4\t1234567890\t" + std::to_string(number) + "\t\t\t\t\t\t\t\t01.04.2011\t\t\t\t1\n";
    std::ofstream(folder / "1234567890S.Dat", std::ios::binary) << flock;
    flock.clear();
    std::ofstream(folder / "Sauer.Data", std::ios::binary) << "old";
    EXPECT_THROW(
        ImportFlockFile(folder / "1234567890S.Dat", Producer, Season2011, folder / "Sauer.Data"),
        FlockFileRefusedError);
    EXPECT_EQ(ReadAll(folder / "Sauer.Data"), "old");
}

// Another program's hold on the folder's lock file, as the system keeps it, until released.
class OtherProgramsHold {
  public:
    explicit OtherProgramsHold(const fs::path& file) {
#ifdef _WIN32
        // The share mode 0 refuses other opens of the file for as long as this handle is open, and
        // OPEN_ALWAYS creates the file if it is not there.
        m_handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        m_held = m_handle != INVALID_HANDLE_VALUE;
#else
        m_handle = ::open(file.c_str(), O_RDWR | O_CREAT, 0644);
        // This kind of lock belongs to the open file and not to the process, so it stands against
        // a FolderLock taken in the same test program. LOCK_NB turns a lock that is already taken
        // into a false from held() instead of a wait.
        m_held = m_handle >= 0 && ::flock(m_handle, LOCK_EX | LOCK_NB) == 0;
#endif
    }
    ~OtherProgramsHold() {
        release();
    }
    bool held() const {
        return m_held;
    }
    // Closing the handle is what gives up the hold. The handle is then set to its invalid value,
    // so the destructor closes nothing twice after an explicit release.
    void release() {
#ifdef _WIN32
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
#else
        if (m_handle >= 0)
            ::close(m_handle);
        m_handle = -1;
#endif
    }

  private:
#ifdef _WIN32
    HANDLE m_handle;
#else
    int m_handle;
#endif
    bool m_held = false;
};

// Two programs on one data folder: the second waits, then stops without touching anything.
TEST_F(TempFolderTest, AnImportWaitsForAnotherProgramInTheFolder) {
    fs::copy_file(TestData() / "season-rules" / "flock.txt", folder / "1234567890S.Dat");
    std::ofstream(folder / "Sauer.Data", std::ios::binary) << "old";
    OtherProgramsHold other(folder / "FlokkregORV.lock");
    ASSERT_TRUE(other.held());
    // The 200 milliseconds limit the wait, so this check ends quickly. The import after it waits
    // as long as it does by default, and then must throw the same error.
    EXPECT_THROW(FolderLock(folder, std::chrono::milliseconds(200)), FolderBusyError);
    EXPECT_THROW(
        ImportFlockFile(folder / "1234567890S.Dat", Producer, Season2011, folder / "Sauer.Data"),
        FolderBusyError);
    EXPECT_EQ(ReadAll(folder / "Sauer.Data"), "old");
    EXPECT_TRUE(fs::exists(folder / "1234567890S.Dat"));
    other.release();

    // This program may take its own hold again: a send holds the folder for its whole transfer.
    const FolderLock held(folder);
    // The import takes the folder's lock itself. If a second hold within one program were refused,
    // it would wait for the lock taken just above and end in FolderBusyError.
    EXPECT_EQ(
        ImportFlockFile(folder / "1234567890S.Dat", Producer, Season2011, folder / "Sauer.Data")
            .animals,
        4u);
}

#ifndef _WIN32
// A link in the lock's place, dangling or not, is neither followed nor written through.
TEST_F(TempFolderTest, TheLockIsNeverTakenThroughALink) {
    const fs::path outside = folder / "utenfor";
    fs::create_directories(outside);
    std::ofstream(outside / "fil", std::ios::binary) << "urørt";
    // The first target does not exist, so opening through the link would create it; the second
    // does, so writing through the link would change its text. Both are looked at after the lock
    // is given up.
    for (const fs::path& target : {outside / "ny", outside / "fil"}) {
        fs::remove(folder / "FlokkregORV.lock");
        fs::create_symlink(target, folder / "FlokkregORV.lock");
        {
            // The inner block ends the hold before the targets are checked and before the next
            // round removes the lock file.
            const FolderLock held(folder);
            EXPECT_FALSE(fs::is_symlink(folder / "FlokkregORV.lock")) << target;
        }
        EXPECT_FALSE(fs::exists(outside / "ny")) << target;
        EXPECT_EQ(ReadAll(outside / "fil"), "urørt");
    }
}
#endif

// The sample farm's flock file cut as a download stopped anywhere: at every byte of the first
// line of each type and of the last lines, and at both ends of every line. A cut inside a record
// the import reads is refused with the register untouched; any other cut gives exactly the
// register of the whole lines before it (a line whose columns all came counts as whole), asks
// first where that leaves markedly fewer animals than the whole file's register, or is refused
// untouched.
TEST_F(TempFolderTest, AFlockFileCutAnywhereNeverChangesTheRegisterSilently) {
    const std::string bytes = ReadAll(FLOKK_SAMPLES "/1234567890S.Dat");
    ASSERT_GT(bytes.size(), 10000u);
    std::set<std::size_t> cuts;
    std::set<std::int64_t> typesSeen;
    // Starts with 0 and gets one more entry for each LF, so line i runs from entry i to entry i +
    // 1. With a line end after the last line, the last entry is the file's length and starts no
    // line; the loop below stops one short for that reason.
    std::vector<std::size_t> lineStarts{0};
    for (std::size_t end = bytes.find('\n'); end != std::string::npos;
         end = bytes.find('\n', end + 1))
        lineStarts.push_back(end + 1);
    for (std::size_t i = 0; i + 1 < lineStarts.size(); ++i) {
        const std::size_t start = lineStarts[i], next = lineStarts[i + 1];
        cuts.insert({start, next - 2, next - 1}); // between lines, before its CR, before its LF
        // insert tells whether the type is new, so only the first line of each type is cut at
        // every byte.
        const bool firstOfType = typesSeen.insert(FlockLineType(bytes.substr(start, 2))).second;
        // The list has one entry more than there are lines, so the second test picks the last
        // three lines.
        if (firstOfType || i + 4 >= lineStarts.size())
            for (std::size_t cut = start; cut < next; ++cut)
                cuts.insert(cut);
    }
    cuts.insert(bytes.size());

    const Season season{2026, 2026};
    const auto registerOf = [&season](const std::string& text) {
        std::istringstream in(text);
        return ReadFlockFile(in, Producer, season);
    };
    const fs::path flock = folder / "1234567890S.Dat", registerFile = folder / "Sauer.Data";
    const Tdyra whole = registerOf(bytes);
    // The register before each cut is that of the whole file, so the cut file is judged against
    // the full flock, as when a user fetches the same file again and the download stops.
    const std::string registerBefore = EncodeRegister(whole);
    std::size_t refused = 0, imported = 0, asked = 0;
    for (const std::size_t cut : cuts) {
        const std::string prefix = bytes.substr(0, cut);
        const std::size_t lineStart =
            prefix.rfind('\n') == std::string::npos ? 0 : prefix.rfind('\n') + 1;
        // The line the cut falls in, taken from the whole file and without its CR. The prefix
        // alone could not tell whether columns were lost.
        std::string line = bytes.substr(lineStart, bytes.find('\n', lineStart) - lineStart);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // For a line of 30 characters, a cut after 30 lacks just the line end and the line counts
        // as whole; a cut after 29 is inside it. A cut at the line's very start is neither, as
        // nothing of the line came.
        const bool complete = cut - lineStart >= line.size();
        const bool inside = cut > lineStart && !complete;
        const bool insideARecord = inside && IsImportedType(FlockLineType(line));
        // A whole last line counts even without its line end; otherwise the register is that of
        // the lines before it.
        const Tdyra expected = registerOf(complete ? prefix : prefix.substr(0, lineStart));
        std::ofstream(flock, std::ios::binary) << prefix;
        std::ofstream(registerFile, std::ios::binary) << registerBefore;
        // Asks the import's own rule instead of repeating its limit here, so the test follows if
        // the limit is changed.
        const bool markedlyFewer = ImportLeavesMarkedlyFewer(expected.Antall(), whole.Antall());
        try {
            ImportFlockFile(flock, Producer, season, registerFile, true);
            ++imported;
            EXPECT_FALSE(insideARecord) << "cut at " << cut << " in \"" << line << "\"";
            EXPECT_FALSE(markedlyFewer) << "cut at " << cut;
            EXPECT_EQ(ReadAll(registerFile), EncodeRegister(expected)) << "cut at " << cut;
        } catch (const FewerAnimalsQuestion& question) {
            ++asked;
            // The question is for a file that ends cleanly but is short. A cut inside a line must
            // not end here, as the user could then say yes to a broken record.
            EXPECT_TRUE(markedlyFewer && !inside) << "cut at " << cut << ": " << question.what();
            EXPECT_EQ(ReadAll(registerFile), registerBefore) << "cut at " << cut;
            // The last argument answers yes in advance. The flock file is still there, since the
            // question came before anything was changed, and the same cut must now give the
            // expected register.
            ImportFlockFile(flock, Producer, season, registerFile, true, std::nullopt, true);
            EXPECT_EQ(ReadAll(registerFile), EncodeRegister(expected)) << "cut at " << cut;
        } catch (const std::exception& error) {
            ++refused;
            EXPECT_EQ(ReadAll(registerFile), registerBefore) << "cut at " << cut;
            // A refusal is right for a cut inside a line or where no animal is left; a file of
            // whole lines with animals must be imported or asked about.
            EXPECT_TRUE(inside || expected.Antall() == 0)
                << "cut at " << cut << " between lines: " << error.what();
        }
        // Stops at the first cut that fails, as the same mistake would otherwise be told for
        // hundreds of cuts.
        if (::testing::Test::HasFailure())
            break;
    }
    // These lower limits keep the test from passing on a sample where nearly every cut ends the
    // same way.
    EXPECT_GT(typesSeen.size(), 6u);
    EXPECT_GT(imported, 300u); // both ends of the lines that keep three quarters of the flock
    EXPECT_GT(asked, 300u);
    EXPECT_GT(refused, 250u);
}

TEST_F(TempFolderTest, UnwritableRegisterKeepsTheFlockFileAndTheOldRegister) {
    fs::copy_file(TestData() / "season-rules" / "flock.txt", folder / "flock.txt");
    // A folder in the register's place cannot be replaced, not even by root.
    fs::create_directories(folder / "Sauer.Data");
    // The file inside shows afterwards that the folder was neither emptied nor replaced.
    std::ofstream(folder / "Sauer.Data" / "keep", std::ios::binary) << "old register";
    // A moment is given, so the import has an archive folder to make. The check further down
    // expects none for an import that could not write the register, as RestoreRegister would
    // otherwise take it for the last import.
    EXPECT_THROW(ImportFlockFile(folder / "flock.txt", Producer, Season2011, folder / "Sauer.Data",
                                 false, CalendarDateTime{2011, 5, 12, 10, 0, 0, 0}),
                 FileWriteError);
    EXPECT_TRUE(fs::exists(folder / "flock.txt"));
    EXPECT_EQ(ReadAll(folder / "Sauer.Data" / "keep"), "old register");
    // No import happened, so there is none to undo.
    EXPECT_TRUE(ArchivedFolders(folder, ImportArchiveName).empty());
    for (const auto& entry : fs::directory_iterator(folder)) // no temporary file left behind
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

#ifndef _WIN32 // a path there is at most 260 characters whole
// A flock file whose name is as long as a name can be is imported and archived under its name.
TEST_F(TempFolderTest, AFlockFileWithTheLongestNameIsImportedAndArchived) {
    // 11 + 240 + 4 = 255 bytes, which leaves no room for a suffix: a temporary name made by adding
    // to this one would be too long for the file system.
    const std::string name = "1234567890S" + std::string(240, 'x') + ".Dat"; // 255 bytes
    fs::copy_file(TestData() / "season-rules" / "flock.txt", folder / name);
    ASSERT_EQ(ImportFlockFile(folder / name, Producer, Season2011, folder / "Sauer.Data", true,
                              CalendarDateTime{2011, 5, 12, 10, 0, 0, 0})
                  .animals,
              4u);
    const auto archived = ArchivedFolders(folder, ImportArchiveName);
    ASSERT_EQ(archived.size(), 1u);
    // The flock file was to be kept, so it is still there to compare with the archived copy.
    EXPECT_EQ(ReadAll(archived[0] / name), ReadAll(folder / name));
}
#endif

TEST_F(TempFolderTest, RegisterInAMissingFolderIsAWriteError) {
    fs::copy_file(TestData() / "season-rules" / "flock.txt", folder / "flock.txt");
    // The folder is not created for the register; the write fails, and the flock file must stay so
    // that the import can be tried again.
    EXPECT_THROW(ImportFlockFile(folder / "flock.txt", Producer, Season2011,
                                 folder / "missing" / "Sauer.Data"),
                 FileWriteError);
    EXPECT_TRUE(fs::exists(folder / "flock.txt"));
}

// Each text of an import or an undo is looked up when it is made, in its file's context, with its
// values where the translation puts them; the nouns counted too.
TEST(RegisterTexts, AreMadeInTheInstalledFormWithTheirValuesInItsPlaces) {
    // Several of the forms put %2 before %1, so a text filled in the order the places appear would
    // come out with its values swapped. The nouns have entries of their own, as they are looked up
    // apart from the sentence.
    const std::map<std::pair<std::string, std::string>, std::string> table = {
        {{"FlockImport", "Flokkfila gir %1 dyr, men registeret har %2 nå. Kanskje er ikke fila "
                         "hentet helt. Vil du lese den inn likevel?"},
         "%2 i registeret, %1 i fila"},
        {{"FlockImport", "Denne fila er %1 gammel, vil du bruke den like vel?"}, "gammal: %1"},
        {{"FlockImport", "dag"}, "[dag]"},
        {{"FlockImport", "dager"}, "[dagar]"},
        {{"FlockImport",
          "Linje %1 i fila har en dato som ikke finnes: \"%2\". Ingenting er endret."},
         "\"%2\" på linje %1"},
        {{"RegisterRestore", "Registeret fra \"%1\" er satt tilbake, med %2 dyr."},
         "%2 dyr frå %1"},
    };
    InstallTranslator([&table](const char* context, const char* bokmal) {
        const auto found = table.find({context, bokmal});
        return found == table.end() ? std::string() : found->second;
    });
    // Declared after the table and so destroyed before it: the translator, which holds a reference
    // to the table, is gone while the table still lives. It also runs when the test ends early, so
    // later tests get the untranslated texts.
    struct Uninstall {
        ~Uninstall() { InstallTranslator(nullptr); }
    } uninstall;
    RestoreOutcome restored;
    restored.from = fs::path("Arkiv") / "2011-05-01 12.00.00 Innlesing";
    restored.animals = 12;
    struct Case {
        const char* what;
        // A string and not a pointer, since what() points into an exception object that is gone
        // when its row has been made.
        std::string made;
        const char* expected;
    };
    const Case cases[] = {
        {"fewer animals", FewerAnimalsQuestion(30, 254).what(), "254 i registeret, 30 i fila"},
        {"one day old", OldFlockFileQuestion(1), "gammal: 1 [dag]"},
        {"days old", OldFlockFileQuestion(11), "gammal: 11 [dagar]"},
        {"no such date", FlockLineError(7, "30.02.2010").what(), "\"30.02.2010\" på linje 7"},
        {"restored", RestoredMessage(restored), "12 dyr frå 2011-05-01 12.00.00 Innlesing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.made, c.expected) << c.what;
}

TEST(TsauO, TheSexByTheRegistersCodeAndTheLettersTheListsWrite) {
    const struct {
        int code;
        std::optional<Sex> sex;
        char letter;
    } cases[] = {
        {2, Sex::Ewe, 'T'}, {1, Sex::Ram, 'V'}, {0, std::nullopt, 'V'}, {3, std::nullopt, 'V'}};
    // An unknown code stays empty in sex(), while Kjon() gives it the rams' letter. Code that must
    // know the sex has to ask sex(), as the letter hides the difference.
    for (const auto& c : cases) {
        TsauO sheep;
        sheep.Sau.Kjonn = c.code;
        EXPECT_EQ(sheep.sex(), c.sex) << c.code;
        EXPECT_EQ(sheep.Kjon(), c.letter) << c.code;
    }
}
