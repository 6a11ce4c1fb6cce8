#include "register/FlockImport.h"

#include "common/NumberText.h"

#include <cstdlib>
#include <set>
#include <sstream>

// Any bytes as a flock file: the list comes out whole or the typed date error stops it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        const flokk::Tdyra list = flokk::ReadFlockFile(in, 1234567890, {2011, 2011});
        std::set<std::int64_t> numbers;
        for (const auto& sheep : list.DyrLi) {
            if (!sheep || sheep->Nummer().size() != 6)
                std::abort();
            const int year = sheep->Sau.FodAr;
            if (2011 - year >= 12 || (year != 2011 && sheep->Sau.Kjonn != 2))
                std::abort(); // only the season's animals are kept
        }
    } catch (const flokk::FlockLineError&) {
    }
    return 0;
}
