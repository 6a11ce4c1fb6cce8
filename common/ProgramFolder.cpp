/*
 * Asks the system where the running program's file is, and falls back on argv0 when it gives no
 * answer.
 */
#include "common/ProgramFolder.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace flokk {

std::filesystem::path ProgramFolder(const char* argv0) {
    std::error_code error;
#ifdef _WIN32
    wchar_t name[32768];
    const DWORD length = GetModuleFileNameW(nullptr, name, 32768);
    // A length equal to the buffer's means the name was cut off.
    if (length > 0 && length < 32768)
        return std::filesystem::path(std::wstring(name, length)).parent_path();
#else
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.parent_path();
#endif
    return std::filesystem::absolute(argv0 ? argv0 : ".", error).parent_path();
}

} // namespace flokk
