#include "season/Season.h"
#include "season/AnimalHistory.h"
#include "season/ArchivedFetches.h"

#include "results/FinishFetch.h"

#include "register/Tdyra.h"

#include "common/Archive.h"
#include "common/PathText.h"

#include "ArchivedFetch.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#ifndef _WIN32
#include <unistd.h>
#endif

using namespace flokk;
using namespace flokk::testing;
namespace fs = std::filesystem;

namespace {

// A small farm's archive: the autumn weighing of 2010, then in 2011 a spring weighing, a weighing
// in June, and a mating. Ewe 000044 is not weighed in 2011, lamb 000045 gains implausibly fast,
// and a neighbour's sheep is weighed with ours in June.
class SeasonTest : public TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        Tdyra list;
        for (auto [number, year] : {std::pair{"000042", 2011},
                                    {"000043", 2008},
                                    {"000044", 2009},
                                    {"000045", 2011},
                                    {"000046", 2012}}) {
            TsauO sheep;
            sheep.Sau.setNum6(number);
            sheep.Sau.FodAr = year;
            list.append(std::move(sheep));
        }
        list.Lagre(folder / "Sauer.Data");
        fetch(JobKind::AutumnWeighing, {2010, 9, 15},
              "123456700044;060,0;15/09/2010;\r\n"
              "123456700043;070,0;15/09/2010;\r\n");
        fetch(JobKind::SpringWeighing, {2011, 5, 1},
              "123456700042;020,0;01/05/2011;\r\n"
              "123456700043;072,0;01/05/2011;\r\n"
              "123456700045;018,0;01/05/2011;\r\n");
        fetch(JobKind::OtherWeighings, {2011, 6, 10},
              "123456700042;330,0;10/06/2011;\r\n" // 33 kg, corrected
              "123456700045;040,0;10/06/2011;\r\n"
              "765432100012;055,0;10/06/2011;\r\n"
              "123456700043;;10/06/2011;\r\n"); // no weight
        fetch(JobKind::Matings, {2011, 6, 12}, "123456700043;12/06/2011;123456700099;\r\n");
    }

    void fetch(JobKind jobKind, std::array<unsigned, 3> date, const std::string& records) {
        ArchiveAFetch(folder, jobKind, date, records);
    }

    const Farm TheFarm{"", "23456789", "1234567", 0, std::nullopt};

    SeasonOverview season(int year) {
        return SeasonOf({folder, {"", "23456789", "1234567", year, TagScheme::HerdAndFive}});
    }

    // The ways the June weighing's read-back is made unreadable, each with what the farmer is
    // told; each is undone before the next.
    struct Unreadable {
        std::function<void(const fs::path& results)> make;
        std::string message;
        bool failsForRoot; // the system's own user reads past permissions
    };
    std::vector<Unreadable> unreadableWays(const fs::path& results) const {
        const std::string name = "Kunne ikke lese fila \"" + PathText(results) + "\". ";
        return {
            {[](const fs::path& file) { fs::create_symlink(file, file); },
             name + "Lenkene på veien dit går i ring, eller er for mange.", true},
            {[](const fs::path& file) { fs::create_directory(file); },
             "\"" + PathText(results) + "\" er ikke en vanlig fil og kan ikke leses.", true},
            {[](const fs::path& file) {
                 std::ofstream(file, std::ios::binary) << "123456700045;040,0;10/06/2011;\r\n";
                 fs::permissions(file.parent_path(), fs::perms::none);
             },
             name + "Du har ikke lov til å lese den.", false},
        };
    }
    // Each way the June weighing is unreadable, checked by check.
    void whileJuneIsUnreadable(const std::function<void(const std::string& message)>& check) {
        fs::path june;
        for (const fs::path& fetched : ArchivedFolders(folder, " hentet"))
            if (PathText(fetched.filename()).starts_with("2011-06-10"))
                june = fetched;
        ASSERT_FALSE(june.empty());
        const fs::path results = june / "Resultat.Txt";
        const fs::path kept = folder / "kept";
        fs::rename(results, kept);
        for (const Unreadable& way : unreadableWays(results)) {
            way.make(results);
#ifndef _WIN32
            if (way.failsForRoot || geteuid() != 0)
                check(way.message);
#else
            (void)check; // Windows has no unreadable file for the owner to make here
#endif
            fs::permissions(june, fs::perms::owner_all, fs::perm_options::add);
            fs::remove_all(results);
        }
        fs::rename(kept, results);
    }
};

} // namespace

// One animal's weighings, oldest first, with the gain since the one before and a doubt by the
// norms; a reading without a weight is shown and skipped.
TEST_F(SeasonTest, AnAnimalsHistory) {
    const AnimalHistory lamb = HistoryOf(folder, "123456700045", TheFarm);
    EXPECT_EQ(lamb.birthYear, 2011);
    EXPECT_EQ(HistoryText(lamb),
              "Dato;Jobb;Vekt lest;Vekt sendt;Dager siden;Tilvekst g/dag;Merknad\n"
              "01/05/2011;Vårvekter;018,0;18,0;;;\n"
              "10/06/2011;Andre veginger;040,0;40,0;40;550;tilvekst over 500 g "
              "per dag\n");
    const AnimalHistory ewe = HistoryOf(folder, "123456700043", TheFarm);
    ASSERT_EQ(ewe.readings.size(), 3u);
    EXPECT_EQ(HistoryCells(ewe.readings[1])[4], "228"); // over the winter
    EXPECT_EQ(ewe.readings[1].note, "");                // an adult's gain is not judged
    EXPECT_EQ(ewe.readings[2].note, "hoppet over: vekt mangler eller er ikke over 0,5 kg");
    EXPECT_EQ(HistoryOf(folder, "123456700042", TheFarm).readings[1].weightSent, 33);
    EXPECT_TRUE(HistoryOf(folder, "12345670004", TheFarm).readings.empty());
}

// The season's fetches side by side: counts, the lambs' and adults' means and the lambs' gain
// since their weighing before; the year before is left out but gives the gains their start.
TEST_F(SeasonTest, TheSeasonsFetches) {
    const SeasonOverview s2011 = season(2011);
    EXPECT_EQ(SeasonText(s2011),
              "Dato;Jobb;Lest;Rettet;Hoppet over;Lam veid;Voksne veid;Snitt lam kg;Snitt voksne "
              "kg;Tilvekst lam g/dag\n"
              "01.05.2011;Vårvekter;3;0;0;2;1;19,0;72,0;\n"
              "10.06.2011;Andre veginger;4;1;1;2;1;36,5;55,0;438\n" // (325 + 550) / 2
              "12.06.2011;Paringer;1;0;0;;;;;\n");
    EXPECT_EQ(season(2010).fetches.size(), 1u);
    EXPECT_TRUE(season(2009).fetches.empty());
}

// After the gathering: the animals no weighing of the year read, with their last reading; a lamb
// born after the season is not looked for, nor one the stick cannot know by a tag.
TEST_F(SeasonTest, NotSeenThisSeason) {
    const SeasonOverview s2011 = season(2011);
    EXPECT_TRUE(s2011.registerFound);
    EXPECT_EQ(NotSeenText(s2011), "Nummer;Øremerke;Født;Sist lest;Vekt sist\n"
                                  "000044;123456700044;2009;15.09.2010;60,0\n");
    const SeasonOverview s2012 = season(2012);
    ASSERT_EQ(s2012.notSeen.size(), 5u);
    EXPECT_EQ(s2012.notSeen[0].lastDate, "2011-06-10");
    EXPECT_EQ(s2012.notSeen[0].lastKilograms, 33);

    Tdyra old;
    TsauO sheep;
    sheep.Sau.setNum6("000007");
    sheep.Sau.FodAr = 2005;
    old.append(std::move(sheep));
    old.Lagre(folder / "Sauer.Data");
    const SeasonOverview unknownScheme =
        SeasonOf({folder, {"", "23456789", "1234567", 2011, std::nullopt}});
    EXPECT_TRUE(unknownScheme.notSeen.empty());
    EXPECT_EQ(unknownScheme.withoutTag, 1u);

    fs::remove(folder / "Sauer.Data");
    EXPECT_FALSE(season(2011).registerFound);
}

#ifndef _WIN32
// An archived weighing that cannot be read is named with the reason beside the history, which
// shows what could be read.
TEST_F(SeasonTest, AnUnreadableFetchIsNamedBesideTheHistory) {
    whileJuneIsUnreadable([this](const std::string& message) {
        const AnimalHistory lamb = HistoryOf(folder, "123456700045", TheFarm);
        EXPECT_EQ(HistoryText(lamb),
                  "Dato;Jobb;Vekt lest;Vekt sendt;Dager siden;Tilvekst g/dag;Merknad\n"
                  "01/05/2011;Vårvekter;018,0;18,0;;;\n");
        EXPECT_EQ(lamb.unreadable, std::vector<std::string>{message});
        EXPECT_EQ(UnreadableFetchesNote(lamb.unreadable),
                  "Disse hentingene i arkivet kunne ikke leses, og lesingene i dem er ikke med:\n" +
                      message);
    });
}

// In the season such a fetch is a row that says so, not one that read nothing, and an earlier
// one's last readings are looked for before it.
TEST_F(SeasonTest, AnUnreadableFetchIsNamedInTheSeason) {
    whileJuneIsUnreadable([this](const std::string& message) {
        const SeasonOverview s2011 = season(2011);
        ASSERT_EQ(s2011.fetches.size(), 3u);
        const auto june = std::find_if(s2011.fetches.begin(), s2011.fetches.end(),
                                       [](const SeasonFetch& f) { return f.date == "2011-06-10"; });
        ASSERT_NE(june, s2011.fetches.end());
        EXPECT_EQ(SeasonCells(*june),
                  (std::vector<std::string>{"10.06.2011", "Andre veginger", "kunne ikke leses", "",
                                            "", "", "", "", "", ""}));
        EXPECT_EQ(s2011.unreadable, std::vector<std::string>{message});
        const SeasonOverview s2012 = season(2012);
        ASSERT_EQ(s2012.notSeen.size(), 5u);
        EXPECT_EQ(s2012.notSeen[0].lastDate, "2011-05-01");
        EXPECT_EQ(s2012.unreadable, std::vector<std::string>{message});
    });
}
#endif

// An archive whose folders' names do not follow the order they were made in: the season's
// fetches and their gains go by that order, and a later year's fetch is not among them.
TEST_F(TempFolderTest, TheSeasonGoesByTheOrderTheFetchesWereMade) {
    Tdyra list;
    TsauO lamb;
    lamb.Sau.setNum6("000042");
    lamb.Sau.FodAr = 2011;
    list.append(std::move(lamb));
    list.Lagre(folder / "Sauer.Data");
    const auto archived = [this](const std::string& name, int order, const std::string& text) {
        const fs::path made = folder / "Arkiv" / PathFromText(name);
        fs::create_directories(made);
        std::ofstream(made / PathFromText("Rekkefølge.txt"), std::ios::binary) << order << "\r\n";
        std::ofstream(made / "Resultat.Txt", std::ios::binary) << text;
    };
    archived("2011-06-10 10.00.00 Andre veginger hentet", 1, "123456700042;020,0;01/05/2011;\r\n");
    archived("2012-01-01 10.00.00 Vårvekter hentet", 2, "123456700042;099,0;01/01/2012;\r\n");
    archived("2011-05-01 10.00.00 Vårvekter hentet", 3,
             "123456700042;030,0;21/05/2011;\r\n123456700042;031,0;21/05/2011;\r\n");
    const SeasonOverview season =
        SeasonOf({folder, {"", "23456789", "1234567", 2011, TagScheme::HerdAndFive}});
    ASSERT_EQ(season.fetches.size(), 2u);
    EXPECT_EQ(season.fetches[0].date, "2011-06-10");
    EXPECT_EQ(season.fetches[1].date, "2011-05-01");
    EXPECT_EQ(season.fetches[1].folder,
              folder / "Arkiv" / PathFromText("2011-05-01 10.00.00 Vårvekter hentet"));
    EXPECT_FALSE(season.fetches[0].lambGramsPerDay);
    // Both readings of the later fetch against the first's 20 kg of 20 days before.
    ASSERT_TRUE(season.fetches[1].lambGramsPerDay);
    EXPECT_DOUBLE_EQ(*season.fetches[1].lambGramsPerDay, 525);
}

// A reading's date is the stick's, as it wrote it; without one, the fetch's in the Norwegian form.
TEST(HistoryCells, TheSticksDateOrTheFetchsInTheNorwegianForm) {
    HistoryReading reading;
    reading.fetchDate = "2011-06-10";
    EXPECT_EQ(HistoryCells(reading)[0], "10.06.2011");
    reading.date = "09/06/2011";
    EXPECT_EQ(HistoryCells(reading)[0], "09/06/2011");
}
