#pragma once

#include "common/Translate.h"

#include <string>
#include <string_view>

namespace flokk {

// What the farmer is told a transfer is while it runs, and what failed when it stops.
inline std::string SendJobName() {
    return Tr("TransferNames", "Sending av jobb til staven");
}
inline std::string FetchJobName() {
    return Tr("TransferNames", "Henting fra staven");
}
inline std::string SendingWhat() {
    return Tr("TransferNames", "Sendinga til staven");
}
inline std::string FetchingWhat() {
    return Tr("TransferNames", "Hentingen fra staven");
}

// "<what> gikk ikke bra." (UTF-8).
inline std::string WentWrongMessage(std::string_view what) {
    return Fill(Tr("TransferNames", "%1 gikk ikke bra."), what);
}

} // namespace flokk
