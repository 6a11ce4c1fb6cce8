#include "register/FlockImport.h"
#include "register/FlockLine.h"

#include "ReferenceFields.h"
#include "ReferenceImport.h"
#include "ReferenceRegister.h"

#include "common/DateText.h"
#include "common/FieldText.h"
#include "common/IntText.h"

#include <cstdlib>
#include <sstream>

namespace {

constexpr std::int64_t Producer = 1234567890;
constexpr flokk::Season Season2011{2011, 2011};

// The list as the line-by-line processing gives it, or "throws" for an impossible date or a
// lone CR.
std::string LineByLine(const std::string& text) {
    flokk::Tdyra list;
    std::istringstream in(text);
    try {
        flokk::ForEachFlockFileLine(in, [&list](std::string_view line) {
            if (line.find('\r') != std::string_view::npos)
                throw flokk::InvalidDateError(std::string(line)); // stops it as the import does
            if (line.size() > flokk::ShortestFlockLine &&
                flokk::TextToInt(flokk::testing::TabField(1, line)) == Producer)
                flokk::testing::Prosess(list, line, Season2011.thisYear, Season2011.startYear);
        });
    } catch (const flokk::InvalidDateError&) {
        return "throws";
    }
    return flokk::testing::EncodeRegister(list);
}

} // namespace

// Any bytes as a flock file: the list comes out as the line-by-line processing gives it, or the
// typed date error stops both.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    std::string imported;
    try {
        const flokk::Tdyra list = flokk::ReadFlockFile(in, Producer, Season2011);
        for (const auto& sheep : list.DyrLi)
            if (sheep.Nummer().size() != 6)
                std::abort();
        imported = flokk::testing::EncodeRegister(list);
    } catch (const flokk::FlockLineError&) {
        imported = "throws";
    }
    if (imported != LineByLine(text))
        std::abort();
    return 0;
}
