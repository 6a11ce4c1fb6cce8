/*
 * Gives the arguments from the Windows wide command line as UTF-8, and from argv elsewhere or when
 * that line cannot be split.
 */
#include "common/CommandLine.h"

#ifdef _WIN32
#include "common/TextCodec.h"

#include <windows.h>

#include <shellapi.h>
#endif

namespace flokk {

std::vector<std::string> CommandLineArguments(int argc, char* argv[]) {
#ifdef _WIN32
    int count = 0;
    if (wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count)) {
        std::vector<std::string> arguments;
        for (int i = 1; i < count; ++i)
            arguments.push_back(Utf16ToUtf8(std::wstring_view(words[i])));
        LocalFree(words);
        return arguments;
    }
#endif
    // With argc 0 there is no program name to skip, and the range stays empty.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

} // namespace flokk
