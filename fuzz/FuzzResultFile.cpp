#include "results/FetchResults.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

// Any bytes as Resultat.Txt for every job kind: no crash, no hang, and every upload line has the
// fields of its kind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path upload =
        std::filesystem::temp_directory_path() / ("flokk-fuzz-upload-" + std::to_string(getpid()));
    static const flokk::Tdyra animals = [] {
        flokk::Tdyra list;
        for (const char* number : {"000042", "000043", "142000"}) {
            auto sheep = std::make_unique<flokk::TsauO>();
            sheep->Sau.setNum6(number);
            sheep->Sau.FodAr = number[5] == '2' ? 2011 : 2010;
            list.append(std::move(sheep));
        }
        return list;
    }();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (int job = 0; job <= 4; ++job) {
        std::filesystem::remove(upload);
        std::istringstream in(bytes);
        const flokk::FetchRequest request{job, &animals, "1234567", "23456789", 2011};
        const std::size_t written = flokk::WriteUploadFile(in, request, upload);
        if (written == 0)
            continue;
        std::ifstream out(upload, std::ios::binary);
        std::string line;
        std::size_t lines = 0;
        while (std::getline(out, line)) {
            ++lines;
            // Fields from the stick never hold ";", so the count is fixed.
            const auto fields = std::count(line.begin(), line.end(), ';') + 1;
            if (line.empty() || line.back() != '\r' || fields != (job <= 2 ? 40 : 39))
                std::abort();
        }
        if (lines != written)
            std::abort();
    }
    return 0;
}
