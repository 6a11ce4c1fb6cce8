#include "stick/SortingPreview.h"

#include "stick/JobKind.h"
#include "stick/JobValues.h"
#include "stick/PortChoice.h"

#include "register/Tdyra.h"

#include "common/DataFolderFiles.h"
#include "common/Translate.h"

namespace flokk {

std::optional<SortingPreview> PreviewSorting(const SendRequest& request) {
    if (const auto refused = UnfitJobValue(request))
        throw SendRefusedError(*refused);
    SortingPreview preview;
    preview.jobKind = request.jobKind;
    preview.sortingMode = request.sortingMode;
    if (!IsWeighing(request.jobKind))
        return preview; // no animals go to the stick
    const PortList ports(request.portChoice);
    const bool found =
        ForEachRegisterAnimal(request.dataFolder / RegisterFileName, [&](const TsauO& sheep) {
            if (const auto refused = UnfitAnimalNumber(sheep))
                throw SendRefusedError(*refused);
            const AnimalPlacement placement = PlaceAnimal(request, ports, sheep);
            if (!placement.sent) {
                ++preview.leftOut;
                return;
            }
            ++preview.sent;
            const int port = request.sortingMode == SortingMode::BySex
                                 ? CratePortBySex(placement.sex)
                                 : placement.port;
            ++preview.byPort[static_cast<std::size_t>(port)];
            preview.tags.push_back(placement.tag);
        });
    if (!found)
        return std::nullopt;
    return preview;
}

bool WeighingGoesUnsorted(const SendRequest& request) {
    return IsWeighing(request.jobKind) && request.sortingMode == SortingMode::None;
}

std::string SortingPreviewText(const SortingPreview& preview) {
    if (!IsWeighing(preview.jobKind))
        return Tr("SortingPreview", "Ingen dyr legges ut til staven for denne jobben.");
    switch (preview.sortingMode) {
    case SortingMode::ByWeight:
        return Fill(Tr("SortingPreview", "Vekta velger port for %1 dyr · Ikke med: %2"),
                    preview.sent, preview.leftOut);
    case SortingMode::ByOwnChoice:
        return Fill(Tr("SortingPreview",
                       "Port 1: %1 · Port 2: %2 · Port 3: %3 · Ingen port: %4 · Ikke med: %5"),
                    preview.byPort[1], preview.byPort[2], preview.byPort[3], preview.byPort[0],
                    preview.leftOut);
    case SortingMode::BySex:
        return Fill(Tr("SortingPreview", "Port 1 (værer): %1 · Port 2 (søyer): %2 · Ikke med: %3"),
                    preview.byPort[1], preview.byPort[2], preview.leftOut);
    default:
        return Fill(Tr("SortingPreview", "Uten sortering: %1 dyr · Ikke med: %2"), preview.sent,
                    preview.leftOut);
    }
}

} // namespace flokk
