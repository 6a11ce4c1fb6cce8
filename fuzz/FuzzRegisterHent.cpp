#include "register/Tdyra.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

// Any bytes as Sauer.Data: whole records load and save back to the same records.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("flokk-fuzz-hent-" + std::to_string(getpid()));
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    flokk::Tdyra list;
    if (!list.Hent(file) || list.Antall() != size / flokk::TsauRecordSize)
        std::abort();
    flokk::Tdyra again;
    const std::string bytes = flokk::EncodeRegister(list);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    if (!again.Hent(file) || flokk::EncodeRegister(again) != bytes)
        std::abort();
    return 0;
}
