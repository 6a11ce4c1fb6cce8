#include "stick/SortingPreview.h"

#include "stick/JobKind.h"
#include "stick/PortChoice.h"

#include "register/Tdyra.h"

#include "common/DataFolderFiles.h"

namespace flokk {

std::optional<SortingPreview> PreviewSorting(const SendRequest& request) {
    SortingPreview preview;
    preview.jobKind = request.jobKind;
    preview.sortingMode = request.sortingMode;
    if (!IsWeighing(request.jobKind))
        return preview; // no animals go to the stick
    const PortList ports(request.portChoice);
    const bool found =
        ForEachRegisterAnimal(request.dataFolder / RegisterFileName, [&](const TsauO& sheep) {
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
        return "Ingen dyr legges ut til staven for denne jobben.";
    const auto count = [](std::size_t n) { return std::to_string(n); };
    const std::string leftOut = " · Ikke med: " + count(preview.leftOut);
    switch (preview.sortingMode) {
    case SortingMode::ByWeight:
        return "Vekta velger port for " + count(preview.sent) + " dyr" + leftOut;
    case SortingMode::ByOwnChoice:
        return "Port 1: " + count(preview.byPort[1]) + " · Port 2: " + count(preview.byPort[2]) +
               " · Port 3: " + count(preview.byPort[3]) +
               " · Ingen port: " + count(preview.byPort[0]) + leftOut;
    case SortingMode::BySex:
        return "Port 1 (værer): " + count(preview.byPort[1]) +
               " · Port 2 (søyer): " + count(preview.byPort[2]) + leftOut;
    default:
        return "Uten sortering: " + count(preview.sent) + " dyr" + leftOut;
    }
}

} // namespace flokk
