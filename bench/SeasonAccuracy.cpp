// How far the delivery list can be trusted through a generated autumn: the forecast made after
// each weighing held against the next weighing, per number of days between them, and the groups
// on the day after each delivery against what really happened to the lambs. A report, not a
// timed test: run it by hand (season_accuracy [LAMBS] [SEED]).
#include "SeasonGenerator.h"

#include "season/DeliveryList.h"

#include "common/DateText.h"
#include "common/DateValue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <unordered_map>

namespace {

using namespace flokk;

std::string DayText(std::int64_t day) {
    return ShownDate(ValueToDateTime(static_cast<DateValue>(day)));
}

// The lambs as the list reads them, with only what was weighed up to the day.
std::vector<SeasonLamb> KnownOn(const std::vector<SeasonLamb>& lambs, std::int64_t day) {
    std::vector<SeasonLamb> known = lambs;
    for (SeasonLamb& lamb : known)
        std::erase_if(lamb.weighings, [day](const LambWeighing& w) { return w.day > day; });
    return known;
}

struct Tally {
    std::size_t lambs = 0, inside = 0, misreadsLeftOut = 0;
    double error = 0, absolute = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 900;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1;
    // A folder per flock and seed: runs of other seeds side by side do not clear each other's.
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("flokk-season-accuracy-" + std::to_string(count) + "-" + std::to_string(seed));
    const bench::GeneratedSeason season =
        bench::GenerateSeason(folder / "data", folder / "stick", count, seed);

    ForecastRequest request{
        folder / "data",
        {"1234567890", "23456789", "1234567", season.year, TagScheme::HerdAndFive},
        {}};
    // The farmer's choices: lambs just gathered, live weight targets, the autumn weighing from
    // the pen.
    request.choices.afterGathering = AfterGathering::JustGathered;
    request.choices.targets = {TargetKind::Live, 45, 47};
    bool registerFound = false;
    std::vector<std::string> unreadable;
    const std::vector<SeasonLamb> lambs = SeasonLambsOf(request, registerFound, unreadable);
    std::unordered_map<std::string, std::size_t> byTag;
    for (std::size_t i = 0; i < season.lambs.size(); ++i)
        byTag.emplace(season.lambs[i].tag, i);
    std::printf("%zu lambs of %d, %zu weighings, seed %u; register %s, %zu fetches unreadable\n\n",
                lambs.size(), season.year, season.weighings.size(), seed,
                registerFound ? "read" : "missing", unreadable.size());

    // The forecast after each weighing for the next one.
    std::map<std::int64_t, Tally> byInterval;
    std::printf("Forecast after each weighing, held against the next:\n");
    std::printf("%-12s %-12s %6s %8s %9s %9s\n", "made", "for", "lambs", "inside", "mean err",
                "mean |err|");
    for (std::size_t k = 1; k + 1 < season.weighings.size(); ++k) {
        const bench::GeneratedWeighing& next = season.weighings[k + 1];
        ForecastChoices choices = request.choices;
        choices.day = next.day;
        const DeliveryList list = DeliveryListOf(KnownOn(lambs, season.weighings[k].day), choices);
        std::unordered_map<std::string_view, const LambOutlook*> outlooks;
        for (const DeliveryLamb& lamb : list.lambs)
            outlooks.emplace(lamb.tag, &lamb.outlook);
        Tally day;
        for (const bench::GeneratedReading& reading : next.readings) {
            const LambOutlook* outlook = outlooks.at(season.lambs[reading.lamb].tag);
            if (!outlook->live)
                continue;
            Tally& interval = byInterval[next.day - outlook->last->day];
            if (reading.misread) {
                ++interval.misreadsLeftOut;
                continue;
            }
            const double error = outlook->live->forecast - reading.readKilograms;
            const bool inside = reading.readKilograms >= outlook->live->low &&
                                reading.readKilograms <= outlook->live->high;
            for (Tally* tally : {&interval, &day}) {
                ++tally->lambs;
                tally->inside += inside;
                tally->error += error;
                tally->absolute += std::fabs(error);
            }
        }
        if (day.lambs > 0)
            std::printf("%-12s %-12s %6zu %7.1f%% %+9.2f %9.2f\n",
                        DayText(season.weighings[k].day).c_str(), DayText(next.day).c_str(),
                        day.lambs, 100.0 * static_cast<double>(day.inside) / day.lambs,
                        day.error / day.lambs, day.absolute / day.lambs);
    }
    std::printf("\nBy days between the last weighing used and the next:\n");
    std::printf("%5s %6s %8s %9s %9s %9s\n", "days", "lambs", "inside", "mean err", "mean |err|",
                "misreads");
    for (const auto& [days, tally] : byInterval)
        if (tally.lambs > 0)
            std::printf("%5lld %6zu %7.1f%% %+9.2f %9.2f %9zu\n", static_cast<long long>(days),
                        tally.lambs, 100.0 * static_cast<double>(tally.inside) / tally.lambs,
                        tally.error / tally.lambs, tally.absolute / tally.lambs,
                        tally.misreadsLeftOut);

    // The groups on the day after each delivery, and what the lambs in them really were.
    std::printf("\nThe groups on the day after each delivery:\n");
    for (std::int64_t delivery : season.deliveries) {
        ForecastChoices choices = request.choices;
        choices.day = delivery + 1;
        const DeliveryList list = DeliveryListOf(KnownOn(lambs, choices.day), choices);
        std::printf("%s:", DayText(choices.day).c_str());
        for (ReadyGroup group : AllReadyGroups)
            std::printf(" %s %zu;", ReadyGroupWord(group).c_str(),
                        list.counts[static_cast<std::size_t>(group)]);
        std::size_t offeredGone = 0, goneSinceWeighing = 0, offeredKept = 0, offeredSick = 0,
                    notSeenGone = 0, losing = 0, losingSick = 0;
        for (const DeliveryLamb& row : list.lambs) {
            const bench::GeneratedLamb& lamb = season.lambs[byTag.at(row.tag)];
            const bool offered = row.outlook.group == ReadyGroup::Ready ||
                                 row.outlook.group == ReadyGroup::Maybe ||
                                 row.outlook.group == ReadyGroup::TooHeavy;
            const bool gone = lamb.deliveredOn && *lamb.deliveredOn <= choices.day;
            if (offered && gone) {
                // Gone since the last weighing the list knows of: nothing could tell.
                if (row.outlook.last && *lamb.deliveredOn > row.outlook.last->day &&
                    *lamb.deliveredOn == delivery)
                    ++goneSinceWeighing;
                else
                    ++offeredGone;
            }
            offeredKept += offered && (lamb.keptInRegister || lamb.keptOnStick);
            offeredSick += offered && lamb.sickFrom && *lamb.sickFrom < row.outlook.last->day;
            notSeenGone += row.outlook.group == ReadyGroup::NotSeenLately && gone;
            if (row.outlook.group == ReadyGroup::Losing) {
                ++losing;
                losingSick += lamb.sickFrom && *lamb.sickFrom < choices.day;
            }
        }
        std::printf("\n  offered (klar, kanskje, for tung) but gone before the last weighing: %zu; "
                    "gone in this delivery, after it: %zu; kept offered: %zu; sick offered: %zu; "
                    "gone and \"ikke sett sist\": %zu; losing and really ill: %zu of %zu\n",
                    offeredGone, goneSinceWeighing, offeredKept, offeredSick, notSeenGone,
                    losingSick, losing);
    }
    return 0;
}
