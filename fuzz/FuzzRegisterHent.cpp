#include "register/Tdyra.h"

#include "ReferenceRegister.h"

#include <cstdlib>
#include <sstream>

// Any bytes as Sauer.Data: whole records load, and save back to the same records. Read from
// memory, as the file reader reads its stream, so that a run costs no file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    flokk::Tdyra list;
    flokk::ForEachRegisterAnimal(in, [&list](const flokk::TsauO& sheep) { list.append(sheep); });
    if (list.Antall() != size / flokk::TsauRecordSize)
        std::abort();
    const std::string bytes = flokk::testing::EncodeRegister(list);
    std::istringstream again(bytes);
    std::size_t at = 0;
    bool same = true;
    flokk::ForEachRegisterAnimal(again, [&](const flokk::TsauO& sheep) {
        unsigned char record[flokk::TsauRecordSize];
        flokk::EncodeTsau(sheep.Sau, record);
        same =
            same && bytes.compare(at, flokk::TsauRecordSize, reinterpret_cast<const char*>(record),
                                  flokk::TsauRecordSize) == 0;
        at += flokk::TsauRecordSize;
    });
    if (!same || at != bytes.size())
        std::abort();
    return 0;
}
