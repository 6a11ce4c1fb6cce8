#include "common/SaveFile.h"

#include <cstdio>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace flokk {

namespace {

bool FlushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0)
        return false;
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

bool Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef _WIN32
    return MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
#endif
}

std::FILE* OpenForWriting(const std::filesystem::path& path) {
#ifdef _WIN32
    return _wfopen(path.c_str(), L"wbx");
#else
    return std::fopen(path.c_str(), "wbx");
#endif
}

} // namespace

std::string PathText(const std::filesystem::path& path) {
    const auto text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::filesystem::path PathFromText(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

FileWriteError::FileWriteError(const std::filesystem::path& file)
    : std::runtime_error("Kunne ikke skrive fila \"" + PathText(file) + "\"."), m_file(file) {}

void SaveFile(const std::filesystem::path& file, std::string_view content) {
    std::random_device entropy;
    std::filesystem::path temporary;
    std::FILE* out = nullptr;
    for (int attempt = 0; attempt < 10 && !out; ++attempt) {
        temporary = file;
        temporary += ".tmp" + std::to_string(entropy() % 1000000);
        out = OpenForWriting(temporary);
    }
    if (!out)
        throw FileWriteError(file);

    const bool written =
        std::fwrite(content.data(), 1, content.size(), out) == content.size() && FlushToDisk(out);
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed || !Replace(temporary, file)) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw FileWriteError(file);
    }
}

} // namespace flokk
