#pragma once

#include <string>
#include <string_view>

namespace flokk {

// What the farmer is told a transfer is while it runs, and what failed when it stops.
constexpr const char* SendJobName = "Sending av jobb til staven";
constexpr const char* FetchJobName = "Henting fra staven";
constexpr const char* SendingWhat = "Sendinga til staven";
constexpr const char* FetchingWhat = "Hentingen fra staven";

// "<what> gikk ikke bra." (UTF-8).
inline std::string WentWrongMessage(std::string_view what) {
    return std::string(what) + " gikk ikke bra.";
}

} // namespace flokk
