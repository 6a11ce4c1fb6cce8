/*
 * Works out where the animals of the register would go with a request, without writing anything,
 * and puts the result into words. PreviewSorting walks the register with the same checks and the
 * same PlaceAnimal as PrepareSend, so a change to those rules reaches both. The text functions
 * read only the finished SortingPreview, so they can be called repeatedly without going back to
 * the register.
 */
#include "stick/SortingPreview.h"

#include "farm/JobKind.h"
#include "stick/JobValues.h"
#include "stick/PortChoice.h"

#include "register/Tdyra.h"

#include "common/DataFolderFiles.h"
#include "common/TextCodec.h"
#include "common/Translate.h"

namespace flokk {

// Gives no value when the register is missing and throws SendRefusedError for a value the stick's
// files cannot hold, where PrepareSend returns both in its outcome. It neither looks for the
// transfer utility nor locks the folder. A job that is not a weighing gives a preview with all
// counts at their start values.
std::optional<SortingPreview> PreviewSorting(const SendRequest& request) {
    if (const auto refused = UnfitJobValue(request))
        throw SendRefusedError(*refused);
    SortingPreview preview;
    preview.jobKind = request.jobKind;
    preview.sortingMode = request.sortingMode;
    preview.portChoice = request.portChoice;
    if (!IsWeighing(request.jobKind))
        return preview; // no animals go to the stick
    const PortList ports(request.portChoice, &request.decisions);
    const bool found =
        ForEachRegisterAnimal(request.dataFolder / RegisterFileName, [&](const TsauO& sheep) {
            // The exception leaves the walk at the first unfit number, and the half-filled preview
            // is lost with it.
            if (const auto refused = UnfitAnimalNumber(sheep))
                throw SendRefusedError(*refused);
            const AnimalPlacement placement = PlaceAnimal(request, ports, sheep);
            if (!placement.sent) {
                ++preview.leftOut;
                return;
            }
            ++preview.sent;
            // By sex the placement carries port 0, because the crate picks the gate itself, so the
            // port is worked out here. By weight and without sorting, every animal is counted
            // under port 0.
            const int port = request.sortingMode == SortingMode::BySex
                                 ? CratePortBySex(placement.sex)
                                 : placement.port;
            ++preview.byPort[static_cast<std::size_t>(port)];
            // Only own choice fills the lists per port; the common list below takes every sent
            // animal in register order.
            if (request.sortingMode == SortingMode::ByOwnChoice)
                preview.tagsByPort[static_cast<std::size_t>(port)].push_back(placement.tag);
            preview.tags.push_back(placement.tag);
        });
    if (!found)
        return std::nullopt;
    return preview;
}

namespace {

// What the port takes, as the farmer reads it or in the fixed Bokmål words; port 0 takes none.
std::string ChoiceOfPort(const SortingPreview& preview, std::size_t port, bool farmer) {
    // Port 0 must be dealt with first: port - 1 would wrap around to a huge index. The farmer's
    // words are translated, while the table's stay the same in every language.
    if (port == 0)
        return farmer ? Tr("SortingPreview", "Ingen port") : "Ingen port";
    const std::optional<PortChoice> choice = preview.portChoice[port - 1];
    if (!choice)
        return farmer ? Tr("SortingPreview", "ikke valgt") : "ikke valgt";
    return farmer ? PortChoiceCaption(*choice) : PortChoiceWord(*choice);
}

} // namespace

// At most the given number of tags is listed for each port, and the rest are counted: 5 tags with
// 3 shown end in "og 2 til". Gives an empty text unless the job is a weighing sorted by own
// choice.
std::string PortAnimalsText(const SortingPreview& preview, std::size_t shown) {
    if (preview.sortingMode != SortingMode::ByOwnChoice || !IsWeighing(preview.jobKind))
        return "";
    std::string text;
    // The ports first, the animals no port takes last.
    for (const std::size_t port : {1, 2, 3, 0}) {
        const TagList& tags = preview.tagsByPort[port];
        // Ports 1 to 3 get a line even when no animal goes there; the line for no port appears
        // only when it has animals.
        if (port == 0 && tags.empty())
            continue;
        std::string listed;
        std::size_t i = 0;
        for (auto tag = tags.begin(); tag != tags.end() && i < shown; ++tag, ++i)
            listed += (i ? ", " : "") + Win1252ToUtf8(*tag);
        if (tags.size() > shown)
            listed += " " + Fill(Tr("SortingPreview", "og %1 til"), tags.size() - shown);
        const std::string head = port == 0
                                     ? Fill(Tr("SortingPreview", "%1: %2 dyr"),
                                            ChoiceOfPort(preview, 0, true), tags.size())
                                     : Fill(Tr("SortingPreview", "Port %1 – %2: %3 dyr"), port,
                                            ChoiceOfPort(preview, port, true), tags.size());
        if (!text.empty())
            text += "\n";
        text += tags.empty() ? head : head + ": " + listed;
    }
    return text;
}

// One row for each animal, with none left out for length as in PortAnimalsText. The heading stands
// alone when there is no sorting by own choice.
std::string PortAnimalsTable(const SortingPreview& preview) {
    std::string text = "Port;Valg;Øremerke\n";
    if (preview.sortingMode != SortingMode::ByOwnChoice || !IsWeighing(preview.jobKind))
        return text;
    for (const std::size_t port : {1, 2, 3, 0})
        for (const std::string_view tag : preview.tagsByPort[port])
            text += std::to_string(port) + ";" + ChoiceOfPort(preview, port, false) + ";" +
                    Win1252ToUtf8(tag) + "\n";
    return text;
}

// False for jobs that are not weighings, since they send no animals to sort.
bool WeighingGoesUnsorted(const SendRequest& request) {
    return IsWeighing(request.jobKind) && request.sortingMode == SortingMode::None;
}

std::string SortingPreviewText(const SortingPreview& preview) {
    if (!IsWeighing(preview.jobKind))
        return Tr("SortingPreview", "Ingen dyr legges ut til staven for denne jobben.");
    switch (preview.sortingMode) {
    case SortingMode::ByWeight:
        // The port depends on a weight not yet taken, so only the total can be told in advance.
        return Fill(Tr("SortingPreview", "Vekta velger port for %1 dyr · Ikke med: %2"),
                    preview.sent, preview.leftOut);
    case SortingMode::ByOwnChoice:
        // The four port counts add up to the animals sent: 10, 6 and 0 with 4 at no port make 20.
        // Those left out come on top.
        return Fill(Tr("SortingPreview",
                       "Port 1: %1 · Port 2: %2 · Port 3: %3 · Ingen port: %4 · Ikke med: %5"),
                    preview.byPort[1], preview.byPort[2], preview.byPort[3], preview.byPort[0],
                    preview.leftOut);
    case SortingMode::BySex:
        // CratePortBySex gives only 1 or 2, so these two counts cover every animal sent.
        return Fill(Tr("SortingPreview", "Port 1 (værer): %1 · Port 2 (søyer): %2 · Ikke med: %3"),
                    preview.byPort[1], preview.byPort[2], preview.leftOut);
    default:
        return Fill(Tr("SortingPreview", "Uten sortering: %1 dyr · Ikke med: %2"), preview.sent,
                    preview.leftOut);
    }
}

} // namespace flokk
