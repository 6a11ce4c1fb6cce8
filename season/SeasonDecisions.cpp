/*
 * Works out what a sorting by own choice has to know from the season: how ready each lamb is for
 * delivery, and how many lambs each ewe was scanned with. The port choices are asked first, and a
 * part that no port needs is skipped. A part that is asked for ends either as a map from tag to
 * standing or as a text saying why it is unknown, never both. The day of the forecast choices
 * steers both parts, as it picks the delivery season and the lambing.
 */
#include "season/SeasonDecisions.h"

#include "season/ArchivedFetches.h"
#include "season/DeliveryList.h"

#include "results/ResultRecord.h"

#include "common/DataFolderFiles.h"
#include "common/DateValue.h"
#include "common/IntText.h"
#include "common/TextFile.h"
#include "common/Translate.h"

#include <algorithm>

namespace flokk {

namespace {

// Ports without a choice are passed over. In another sorting mode, or for a job that is no
// weighing, the answer is false whatever the ports hold.
bool Chooses(const SendRequest& send, bool (*kind)(PortChoice)) {
    if (send.sortingMode != SortingMode::ByOwnChoice || !IsWeighing(send.jobKind))
        return false;
    return std::any_of(
        send.portChoice.begin(), send.portChoice.end(),
        [kind](std::optional<PortChoice> choice) { return choice && kind(*choice); });
}

DeliveryStanding StandingOf(ReadyGroup group) {
    switch (group) {
    case ReadyGroup::TooHeavy: // overdue: it goes with the ready ones
    case ReadyGroup::Ready:
        return DeliveryStanding::Ready;
    case ReadyGroup::Maybe:
        return DeliveryStanding::Maybe;
    default: // kept lambs among them: never ready
        return DeliveryStanding::Neither;
    }
}

void DecideDelivery(const SendRequest& send, const ForecastChoices& choices,
                    SeasonDecisions& decisions) {
    // The lambs a day's delivery is of, as the command line's forecast takes them.
    ForecastRequest request{send.dataFolder, send.farm, choices};
    // Only the request's own farm gets the delivery season as its year; the send's farm is left as
    // it was.
    request.farm.thisYear = DeliverySeasonOf(choices.day);
    const DeliveryList list = DeliveryListOf(request);
    // A list without lambs ends here too, since none_of is true when there is nothing to test.
    if (list.registerFound &&
        std::none_of(list.lambs.begin(), list.lambs.end(),
                     [](const DeliveryLamb& lamb) { return lamb.outlook.last.has_value(); })) {
        decisions.deliveryUnknown =
            Fill(Tr("SeasonDecisions", "ingen lam fra %1 er veid ennå, så leveringslista kan "
                                       "ikke si hvilke som er klare."),
                 request.farm.thisYear);
        return;
    }
    // From here the part counts as known, even with no lambs in it. If two lambs share a tag,
    // emplace keeps the first one listed.
    auto& standing = decisions.delivery.emplace();
    for (const DeliveryLamb& lamb : list.lambs)
        standing.emplace(lamb.tag, StandingOf(lamb.outlook.group));
}

// "0" and "1" fall together, "2" stands alone, and "3" or more is the last group.
LitterStanding LitterOf(std::string_view litterSize) {
    const auto lambs = TextToInt(litterSize);
    if (lambs <= 1)
        return LitterStanding::EmptyOrOne;
    return lambs == 2 ? LitterStanding::Two : LitterStanding::ThreeOrMore;
}

void DecideLitter(const SendRequest& send, std::int64_t day, SeasonDecisions& decisions) {
    const int lambing = LambingYearOf(day);
    std::vector<ArchivedFetch> scannings;
    for (ArchivedFetch& fetch : ArchivedFetches(send.dataFolder, lambing))
        if (fetch.jobKind == JobKind::Scanning && fetch.day <= day &&
            LambingYearOfScanning(fetch.day) == lambing)
            scannings.push_back(std::move(fetch));
    if (scannings.empty()) {
        decisions.litterUnknown = Fill(
            Tr("SeasonDecisions", "ingen skanning for lamminga i %1 er lest inn fra staven ennå."),
            lambing);
        return;
    }
    // A scanning spread over days (an ewe missed the first day) is one: each ewe's last reading
    // counts.
    std::unordered_map<std::string, LitterStanding> litter;
    TagBirthYearsByYear adults(send.dataFolder / RegisterFileName, send.farm);
    AcceptedRecord accepted;
    for (const ArchivedFetch& fetch : scannings) {
        // The tags are tested by the year of the fetch, which for a scanning made in autumn is the
        // year before the lambing.
        const TagBirthYears& test = adults.of(fetch.year);
        const auto problem = ReadArchivedResults(send.dataFolder, fetch, [&](std::istream& in) {
            ForEachTextLine(in, [&](std::string_view line) {
                // Assigning lets a later record replace an earlier one with the same tag, so the
                // result depends on the order the scannings are read in.
                if (ReadResultRecord(JobKind::Scanning, line, test, accepted))
                    litter[std::string(accepted.tag)] = LitterOf(accepted.litterSize);
            });
        });
        if (problem) {
            // An ewe of the unread file would go as not scanned.
            decisions.litterUnknown =
                Fill(Tr("SeasonDecisions", "en skanning i arkivet kunne ikke leses: %1"), *problem);
            return;
        }
    }
    // Set only when every scanning has been read, so a half-filled map never leaves this function.
    decisions.litter = std::move(litter);
}

} // namespace

bool NeedsSeasonDecisions(const SendRequest& send) {
    return Chooses(send, IsDeliveryChoice) || Chooses(send, IsLitterChoice);
}

bool NeedsDeliveryList(const SendRequest& send) {
    return Chooses(send, IsDeliveryChoice);
}

// A part that was not asked for is left with neither a map nor a reason.
SeasonDecisions SeasonDecisionsFor(const SendRequest& send, const ForecastChoices& delivery) {
    SeasonDecisions decisions;
    if (Chooses(send, IsDeliveryChoice))
        DecideDelivery(send, delivery, decisions);
    if (Chooses(send, IsLitterChoice))
        DecideLitter(send, delivery.day, decisions);
    return decisions;
}

// If no port needs the season, the send goes back with the decisions it came with.
SendRequest WithSeasonDecisions(SendRequest send, const ForecastChoices& delivery) {
    if (NeedsSeasonDecisions(send))
        send.decisions = SeasonDecisionsFor(send, delivery);
    return send;
}

int LambingYearOf(std::int64_t day) {
    return ValueToDateTime(static_cast<DateValue>(day)).year;
}

// A scanning in October 2025 gives 2026, and so does one in February 2026; August is the first
// month that counts forward.
int LambingYearOfScanning(std::int64_t day) {
    const CalendarDateTime date = ValueToDateTime(static_cast<DateValue>(day));
    return date.month >= 8 ? date.year + 1 : date.year;
}

} // namespace flokk
