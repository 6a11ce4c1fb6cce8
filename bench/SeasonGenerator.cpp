#include "SeasonGenerator.h"

#include "../simulator/SimulatedStick.h"

#include "results/FinishFetch.h"

#include "register/FlockImport.h"
#include "register/FlockLine.h"
#include "stick/SendJob.h"

#include "common/DataFolderFiles.h"
#include "common/DateValue.h"
#include "common/PathText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>

namespace flokk::bench {

namespace {

// The figures the lambs grow by, in g/day (mean, standard deviation between lambs):
// - Birth to the spring weighing: 332–344 g/day in the sheep recording's yearly figures
//   (Animalia, Sauekontrollen), ram lambs some 5 % more; birth weight about 4.5 kg.
// - On the mountain pasture 250–300 g/day for Norsk kvit sau, so that the lambs come home at
//   about 40–45 kg live at 4–5 months (Animalia's yearly autumn weights; NLR's advice on
//   mountain pasture).
// - The first one to two weeks after gathering and weaning the lambs stand nearly still (NLR:
//   weaning and the move to infield), here 60 g/day; on good aftermath 150–250 g/day; on
//   finishing feed with concentrate 200–300 g/day (NLR, Nortura's advice on finishing lambs).
// - A sick lamb (worms, pneumonia, foot rot) loses weight: here 70 g/day a day from its start.
// - Gut fill moves a weighing by about 2 kg either way (taken as one standard deviation of
//   0.9 kg); lambs weighed straight from the gathering pen have less in the gut, which is why
//   Nortura's dressing share is 45 % from the pen against 42 % after aftermath ("Vektgrenser
//   som betyr mykje for prisen", 2024): the same carcass weighs 1 - 42/45 less from the pen, and
//   the gut's refill varies by lamb (a standard deviation of 1 % of the weight).
struct Phase {
    double mean, spread;
};
constexpr Phase Spring{335, 45}, Mountain{275, 50}, Weaning{60, 70}, Aftermath{190, 55},
    Finishing{240, 55}, Sick{-70, 25};
constexpr double GutFill = 0.9, PenEmpty = 1 - 0.42 / 0.45, PenSpread = 0.01;
constexpr int WeaningDays = 10, AftermathDays = 30;
// Of the flock: kept for breeding (of the ewe lambs), gathered two weeks late, falling ill after
// the gathering, a weight misread.
constexpr double KeptShare = 0.12, LateShare = 0.05, SickShare = 0.02, MisreadShare = 0.008;

constexpr const char* Producer = "1234567890";
constexpr const char* Herd = "1234567";

struct Lamb {
    std::int64_t born = 0;
    double birthKilograms = 0;
    double own = 0; // the lamb's own standing among its peers, in deviations, in every phase
    std::array<double, 5> noise{}; // its own part in each phase
};

double Gain(const Phase& phase, const Lamb& lamb, std::size_t which, bool ram) {
    return (phase.mean + phase.spread * (0.7 * lamb.own + 0.71 * lamb.noise[which])) *
           (ram ? 1.05 : 1.0);
}

std::string Text(const CalendarDateTime& date, const char* form) {
    char text[16];
    std::snprintf(text, sizeof text, form, date.day, date.month, date.year);
    return text;
}

} // namespace

GeneratedSeason GenerateSeason(const std::filesystem::path& dataFolder,
                               const std::filesystem::path& stickFolder, std::size_t count,
                               unsigned seed) {
    namespace fs = std::filesystem;
    fs::remove_all(dataFolder);
    fs::remove_all(stickFolder);
    fs::create_directories(dataFolder);
    std::mt19937_64 random(seed);
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> uniform;

    GeneratedSeason season;
    season.year = 2026;
    const auto dayOf = [&season](unsigned month, unsigned day) {
        return static_cast<std::int64_t>(DateToValue(season.year, month, day));
    };
    const std::int64_t springDay = dayOf(6, 10), gathered = dayOf(9, 8);
    const std::int64_t lateGathered = gathered + 14;

    std::vector<Lamb> lambs(count);
    season.lambs.resize(count);
    std::ofstream flock(dataFolder / "flokk.Dat", std::ios::binary);
    for (std::size_t i = 0; i < count; ++i) {
        GeneratedLamb& lamb = season.lambs[i];
        const std::string number = std::to_string(10001 + i);
        lamb.number = "0" + number;
        lamb.tag = std::string(Herd) + number;
        lamb.ram = i % 2 == 1;
        Lamb& grows = lambs[i];
        grows.born = dayOf(4, 25) + std::lround(normal(random) * 8);
        grows.birthKilograms = 4.5 + 0.8 * normal(random);
        grows.own = normal(random);
        for (double& part : grows.noise)
            part = normal(random);
        if (!lamb.ram && uniform(random) < KeptShare)
            (uniform(random) < 0.5 ? lamb.keptInRegister : lamb.keptOnStick) = true;
        lamb.lateGathered = uniform(random) < LateShare;
        if (uniform(random) < SickShare)
            lamb.sickFrom = gathered + 5 + static_cast<std::int64_t>(uniform(random) * 30);
        const CalendarDateTime birth = ValueToDateTime(static_cast<DateValue>(grows.born));
        std::string line = "4";
        const auto column = [&line](int at, const std::string& text) {
            while (static_cast<int>(std::count(line.begin(), line.end(), '\t')) < at)
                line += '\t';
            line += text;
        };
        column(FlockColumn::Producer, Producer);
        column(FlockColumn::Number, number);
        column(FlockColumn::Number + 1, "NOR");
        column(FlockColumn::BirthDate, Text(birth, "%u.%u.%04d"));
        column(FlockColumn::Sex, lamb.ram ? "1" : "2");
        flock << line << "\r\n";
        if (lamb.keptInRegister) {
            line.assign(1, '5');
            column(FlockColumn::Producer, Producer);
            column(FlockColumn::Number, number);
            column(FlockColumn::KeepMark, "J");
            flock << line << "\r\n";
        }
    }
    flock.close();
    ImportFlockFile(dataFolder / "flokk.Dat", std::stoll(Producer), {season.year, season.year},
                    dataFolder / RegisterFileName);

    // The true weight on a day, by the phases the lamb has been through.
    const auto weightOn = [&](std::size_t i, std::int64_t day) {
        const Lamb& grows = lambs[i];
        const GeneratedLamb& lamb = season.lambs[i];
        const std::int64_t home = lamb.lateGathered ? lateGathered : gathered;
        double kilograms = grows.birthKilograms;
        for (std::int64_t d = grows.born; d < day; ++d) {
            const Phase* phase = &Spring;
            std::size_t which = 0;
            if (lamb.sickFrom && d >= *lamb.sickFrom)
                phase = &Sick, which = 4;
            else if (d >= home + AftermathDays)
                phase = &Finishing, which = 3;
            else if (d >= home + WeaningDays)
                phase = &Aftermath, which = 2;
            else if (d >= home)
                phase = &Weaning, which = 2;
            else if (d >= springDay)
                phase = &Mountain, which = 1;
            kilograms += Gain(*phase, grows, which, lamb.ram) / 1000;
        }
        return kilograms;
    };

    simulator::SimulatedStick stick(stickFolder);
    const Farm farm{Producer, "23456789", Herd, season.year, TagScheme::HerdAndFive};
    const auto weigh = [&](JobKind jobKind, std::int64_t day, const std::vector<std::size_t>& who) {
        SendRequest send;
        send.jobKind = jobKind;
        send.farm = farm;
        send.dataFolder = dataFolder;
        send.startsUtility = false;
        const SendOutcome sent = PrepareSend(send);
        if (sent.registerMissing || sent.refused)
            throw std::runtime_error("the generated job could not be sent");
        stick.load(dataFolder / "Prog.Txt", dataFolder / "Dyr.txt");
        GeneratedWeighing weighing{day, jobKind == JobKind::AutumnWeighing, {}};
        std::vector<simulator::SimulatedStick::Reading> readings;
        for (std::size_t i : who) {
            GeneratedReading reading{i, weightOn(i, day), 0, false};
            const double pen = weighing.autumn
                                   ? (PenEmpty + PenSpread * normal(random)) * reading.trueKilograms
                                   : 0;
            reading.readKilograms = reading.trueKilograms - pen + GutFill * normal(random);
            if (uniform(random) < MisreadShare) {
                reading.misread = true;
                reading.readKilograms = uniform(random) < 0.5
                                            ? reading.readKilograms / 10 // the comma a place off
                                            : reading.readKilograms + 4.3;
            }
            const auto tenths = std::lround(reading.readKilograms * 10);
            char weight[32];
            std::snprintf(weight, sizeof weight, "%03ld,%ld", tenths / 10, tenths % 10);
            readings.push_back({season.lambs[i].tag, weight,
                                weighing.autumn ? (season.lambs[i].keptOnStick ? "J" : "N") : ""});
            weighing.readings.push_back(reading);
        }
        const CalendarDateTime date = ValueToDateTime(static_cast<DateValue>(day));
        stick.record(readings, Text(date, "%02u/%02u/%04d"));
        stick.fetch(dataFolder / "Resultat.Txt");
        FinishFetchRequest finish;
        finish.jobKind = jobKind;
        finish.dataFolder = dataFolder;
        finish.farm = farm;
        finish.uploadFolder = PathText(dataFolder / "skrivebord");
        fs::create_directories(dataFolder / "skrivebord");
        finish.now = {date.year, date.month, date.day, 18, 0, 0, 0};
        FinishFetch(finish);
        season.weighings.push_back(std::move(weighing));
    };
    const auto present = [&](std::int64_t day, bool onlyGathered) {
        std::vector<std::size_t> who;
        for (std::size_t i = 0; i < count; ++i) {
            const GeneratedLamb& lamb = season.lambs[i];
            if (lamb.deliveredOn && *lamb.deliveredOn <= day)
                continue;
            if (onlyGathered && lamb.lateGathered && day < lateGathered)
                continue;
            who.push_back(i);
        }
        return who;
    };

    weigh(JobKind::SpringWeighing, springDay, present(springDay, false));
    weigh(JobKind::AutumnWeighing, gathered, present(gathered, true));
    std::vector<std::size_t> late;
    for (std::size_t i = 0; i < count; ++i)
        if (season.lambs[i].lateGathered)
            late.push_back(i);
    // The weighings after it, 7 to 14 days apart; the heaviest sent to slaughter two days after
    // three of them, by what the scale showed, with no new flock file.
    const int apart[] = {11, 7, 14, 11, 9, 12, 8};
    const bool delivery[] = {false, true, false, true, false, true, false};
    std::int64_t day = gathered;
    for (std::size_t k = 0; k < std::size(apart); ++k) {
        day += apart[k];
        if (day > lateGathered && !late.empty()) {
            weigh(JobKind::AutumnWeighing, lateGathered, late);
            late.clear();
        }
        weigh(JobKind::OtherWeighings, day, present(day, true));
        if (!delivery[k])
            continue;
        const std::int64_t slaughter = day + 2;
        season.deliveries.push_back(slaughter);
        for (const GeneratedReading& reading : season.weighings.back().readings) {
            GeneratedLamb& lamb = season.lambs[reading.lamb];
            if (!lamb.keptInRegister && !lamb.keptOnStick && !reading.misread &&
                reading.readKilograms >= 47.0)
                lamb.deliveredOn = slaughter;
        }
    }
    return season;
}

} // namespace flokk::bench
