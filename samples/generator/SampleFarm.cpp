#include "SampleFarm.h"

#include "FlockLines.h"
#include "SampleFlock.h"

#include "register/AgeRules.h"

#include "common/LocalTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

namespace flokk::samples {

namespace {

// Figures of Norwegian sheep (Norsk kvit sau):
// - Animalia, Sauekontrollen's yearly figures for 2019 and 2020: lambs are about 40 days old when
//   let out to the hill pasture (46 in the late spring of 2020), and gain 332 to 344 g a day from
//   birth to the spring weighing. The sample's lambs gain 300 to 320 g, a little under that mean,
//   weighed on 20 June at 37 to 66 days: 15 to 27 kg.
// - Animalia's classification, seasons 2019 to 2021: a lamb's mean carcass is about 18.8 kg,
//   which at the dressing of season/SlaughterNorms.h (42 to 45 %) is 42 to 45 kg live. The
//   sample's lambs gain 230 to 270 g a day on the hill and weigh 35 to 50 kg at the gathering.
// - Our own round figures, from no source: a lamb's birth weight of 4 to 5 kg, lambing from
//   15 April to 14 May, and a grown ewe's 65 to 90 kg.
// Each lamb grows by one figure of its own (0: the weakest, 1: the strongest), born heavier and
// gaining more in spring and on the hill alike.
constexpr double BirthKilograms(double strength) {
    return 4.0 + 1.0 * strength;
}
constexpr double SpringGramsPerDay(double strength) {
    return 300 + 20 * strength;
}
constexpr double SummerGramsPerDay(double strength) {
    return 230 + 40 * strength;
}
constexpr int LambingFirstDay = 15; // April
constexpr int LambingDays = 30;     // to 14 May
constexpr int SeasonLambs = 120;

struct Animal {
    int number;
    CalendarDateTime born;
    bool ewe;
    bool removed = false;
    double strength = 0; // lambs: how well it grows; ewes: how heavy it is
};

std::int64_t Day(const CalendarDateTime& date) {
    return static_cast<std::int64_t>(DateToValue(date.year, date.month, date.day));
}

CalendarDateTime DateOfDay(std::int64_t day) {
    return ValueToDateTime(static_cast<DateValue>(day));
}

std::string StickWeight(double kilograms) {
    const int tenths = static_cast<int>(std::lround(kilograms * 10));
    char text[16];
    std::snprintf(text, sizeof text, "%03d,%d", tenths / 10, tenths % 10);
    return text;
}

std::string StickDate(const CalendarDateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", date.day, date.month, date.year);
    return text;
}

std::string Tag(int number) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%05d", number % 100000);
    return std::string(SampleHerd) + digits;
}

// The weight of an animal of the register on the day of a weighing.
double WeightOn(const Animal& animal, std::int64_t day, std::int64_t springDay) {
    if (animal.ewe && animal.born.year < DateOfDay(day).year)
        return 65 + 25 * animal.strength;
    const auto spring = static_cast<double>(std::min(day, springDay) - Day(animal.born));
    const auto summer = static_cast<double>(std::max<std::int64_t>(0, day - springDay));
    return BirthKilograms(animal.strength) + spring * SpringGramsPerDay(animal.strength) / 1000 +
           summer * SummerGramsPerDay(animal.strength) / 1000;
}

std::string Weighing(const std::vector<Animal>& animals, const CalendarDateTime& date,
                     std::int64_t springDay) {
    std::string lines;
    for (const Animal& animal : animals) {
        if (animal.removed || Day(animal.born) > Day(date) ||
            !PassesImportAgeAndSex(animal.born.year, animal.ewe, date.year))
            continue;
        lines += Tag(animal.number) + ";" + StickWeight(WeightOn(animal, Day(date), springDay)) +
                 ";" + StickDate(date) + "\r\n";
    }
    return lines;
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush())
        throw std::runtime_error("kunne ikke skrive " + file.string());
}

// Another day's file dated as downloaded that morning, so that the import finds it of that day.
void DateFile(const std::filesystem::path& file, const CalendarDateTime& day) {
    std::tm morning{};
    morning.tm_year = day.year - 1900;
    morning.tm_mon = static_cast<int>(day.month) - 1;
    morning.tm_mday = static_cast<int>(day.day);
    morning.tm_hour = 7;
    morning.tm_isdst = -1;
    const auto then = std::chrono::system_clock::from_time_t(std::mktime(&morning));
    const auto ago = std::chrono::system_clock::now() - then;
    std::filesystem::last_write_time(
        file, std::filesystem::file_time_type::clock::now() -
                  std::chrono::duration_cast<std::filesystem::file_time_type::duration>(ago));
}

} // namespace

SampleFarmFiles SampleFarmOn(const CalendarDateTime& day) {
    const int season = day.year;
    std::mt19937 random(static_cast<unsigned>(season));
    const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
    const auto fraction = [&random] { return static_cast<double>(random() % 1000) / 1000; };
    const auto date = [](int year, unsigned month, unsigned dayOfMonth) {
        CalendarDateTime made;
        made.year = year;
        made.month = month;
        made.day = dayOfMonth;
        return made;
    };

    char printed[16];
    std::snprintf(printed, sizeof printed, "%02u.%02u.%04d", day.day, day.month, season);
    std::string flock = "Dyreliste for produsent " + std::string(SampleProducer) +
                        ", Haugen gard, utskrevet " + printed + "\r\n";
    std::vector<Animal> animals;
    int number = 100;
    // Ewes of the last thirteen years: those twelve or older are left out by the import.
    for (int year = season - 13; year < season; ++year) {
        for (int i = 0, ewes = year <= season - 11 ? 4 : 16; i < ewes; ++i, ++number) {
            Animal ewe{number, date(year, 4 + pick(2), 1 + pick(28)), true};
            ewe.strength = fraction();
            flock += FlockLine(
                4, SampleProducer, number,
                {{3, "NOR"}, {10, FlockDate(ewe.born.day, ewe.born.month, year)}, {14, "2"}});
            if (pick(3) == 0)
                flock += FlockLine(5, SampleProducer, number, {{6, pick(4) == 0 ? "N" : "J"}});
            if (pick(2) == 0)
                flock +=
                    FlockLine(14, SampleProducer, number, {{4, std::to_string(80 + pick(50))}});
            if (pick(12) == 0) {
                flock += FlockLine(16, SampleProducer, number, {{5, "1"}});
                ewe.removed = true;
            }
            animals.push_back(ewe);
        }
    }
    // Grown rams, which the import leaves out.
    for (int year : {season - 5, season - 3, season - 2})
        flock += FlockLine(4, SampleProducer, number++,
                           {{3, "NOR"}, {10, FlockDate(10, 4, year)}, {14, "1"}});
    // This season's lambs, those born by the day.
    const std::int64_t lambing = Day(date(season, 4, LambingFirstDay));
    for (int i = 0; i < SeasonLambs; ++i, ++number) {
        Animal lamb{number, DateOfDay(lambing + pick(LambingDays)), pick(2) == 0};
        lamb.strength = fraction();
        // Every draw made before a lamb not born yet is passed over, so that the lambs born by
        // any day are the same lambs.
        const bool keepMark = pick(5) == 0, index = pick(4) == 0, removed = pick(30) == 0;
        const bool saved = pick(3) == 0;
        const int indexValue = 90 + pick(40);
        if (Day(lamb.born) > Day(day))
            continue;
        flock += FlockLine(4, SampleProducer, number,
                           {{3, "NOR"},
                            {10, FlockDate(lamb.born.day, lamb.born.month, season)},
                            {14, lamb.ewe ? "2" : "1"}});
        if (keepMark)
            flock += FlockLine(5, SampleProducer, number, {{6, saved ? "S" : "J"}});
        if (index)
            flock += FlockLine(14, SampleProducer, number, {{4, std::to_string(indexValue)}});
        if (removed) {
            flock += FlockLine(16, SampleProducer, number, {{5, "1"}});
            lamb.removed = true;
        }
        animals.push_back(lamb);
    }
    // Another producer's lines and lines the import passes over.
    for (int i = 0; i < 10; ++i)
        flock += FlockLine(4, "9876543210", 500 + i,
                           {{10, FlockDate(1, 5, season - 6 + i % 6)}, {14, "2"}});
    flock += FlockLine(12, SampleProducer, 103, {});

    SampleFarmFiles files;
    files.flockFile = flock;
    const CalendarDateTime spring = date(season, SpringWeighingMonth, SpringWeighingDay);
    const CalendarDateTime autumn = date(season, AutumnWeighingMonth, AutumnWeighingDay);
    if (Day(day) >= Day(spring))
        files.springWeighing = Weighing(animals, spring, Day(spring));
    if (Day(day) >= Day(autumn))
        files.autumnWeighing = Weighing(animals, autumn, Day(spring));
    return files;
}

void WriteSampleFarm(const std::filesystem::path& folder, const CalendarDateTime& day) {
    std::filesystem::create_directories(folder);
    const SampleFarmFiles files = SampleFarmOn(day);
    const std::filesystem::path flockFile = folder / (std::string(SampleProducer) + "S.Dat");
    WriteFile(flockFile, files.flockFile);
    const CalendarDateTime today = LocalNow();
    if (today.year != day.year || today.month != day.month || today.day != day.day)
        DateFile(flockFile, day);
    for (const auto& [name, text] : {std::pair{u8"Vårvekt.txt", &files.springWeighing},
                                     std::pair{u8"Høstvekt.txt", &files.autumnWeighing}}) {
        const std::filesystem::path file = folder / std::filesystem::path(name);
        if (text->empty())
            std::filesystem::remove(file);
        else
            WriteFile(file, *text);
    }
}

} // namespace flokk::samples
