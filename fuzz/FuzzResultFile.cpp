#include "results/FetchResults.h"
#include "results/TagBirthYears.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

// Any bytes as Resultat.Txt for every job kind: no crash, no hang, and every upload line has the
// fields of its kind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const flokk::Tdyra animals = [] {
        flokk::Tdyra list;
        for (const char* number : {"000042", "000043", "142000"}) {
            flokk::TsauO sheep;
            sheep.Sau.setNum6(number);
            sheep.Sau.FodAr = number[5] == '2' ? 2011 : 2010;
            list.append(std::move(sheep));
        }
        return list;
    }();
    // Built once: the register does not change from run to run.
    static const flokk::TagBirthYears adults(
        animals, flokk::Farm{"", "23456789", "1234567", 2011, std::nullopt});
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const flokk::JobKind job : flokk::AllJobKinds) {
        std::istringstream in(bytes);
        const flokk::FetchRequest request{
            job, &animals, {"", "23456789", "1234567", 2011, std::nullopt}, &adults};
        std::size_t lines = 0;
        const std::size_t written =
            flokk::ForEachUploadLine(in, request, [&](std::string_view line) {
                ++lines;
                // Fields from the stick never hold ";" or a line end, so the count is fixed.
                const auto fields = std::count(line.begin(), line.end(), ';') + 1;
                if (fields != (flokk::IsWeighing(job) ? 40 : 39) ||
                    line.find_first_of("\r\n") != std::string_view::npos)
                    std::abort();
            });
        if (lines != written)
            std::abort();
    }
    return 0;
}
