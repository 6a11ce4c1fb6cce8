/*
 * Runs another program to its end and reports how it ended. On Windows the arguments are joined
 * into one command line, which the started program splits again, so the quoting has to survive
 * that round trip; the exit code then shows whether it crashed. Elsewhere the arguments go over as
 * separate strings, and the wait status tells a signal from an exit.
 */
#include "common/RunProgram.h"

#include <cstdio>

#include "common/PathText.h"
#include "common/TextCodec.h"
#include "common/Translate.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace flokk {

namespace {

// The quoting rule of CommandLineToArgvW: backslashes are literal unless they come before a
// quote, where they must be doubled.
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
    // An empty argument needs its quotes, or it would vanish from the line.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are counted until the next character settles their meaning. Before a quote,
        // one backslash becomes three: two for itself and one to escape the quote. Before another
        // character the count stays as it is.
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

std::wstring Wide(const std::string& utf8) {
    const std::u16string units = Utf8ToUtf16(utf8);
    return std::wstring(units.begin(), units.end());
}

} // namespace

std::wstring WindowsCommandLine(const Command& command) {
    std::wstring line;
    AppendQuoted(line, Wide(PathText(command.program)));
    for (const auto& argument : command.arguments) {
        line += L' ';
        AppendQuoted(line, Wide(argument));
    }
    return line;
}

std::string WindowsCrash(std::uint32_t exitCode) {
    // NTSTATUS values of the error severity: an access violation, a stack overflow, an abort.
    if (exitCode < 0xC0000000u)
        return "";
    char status[16];
    std::snprintf(status, sizeof status, "%08X", static_cast<unsigned>(exitCode));
    return Fill(Tr("RunProgram", "unntak 0x%1"), status);
}

ProgramEnd RunProgram(const Command& command) {
#ifdef _WIN32
    // CreateProcessW may write into the command line, so it gets a buffer that can be changed.
    std::wstring line = WindowsCommandLine(command);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(command.program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        throw ProgramStartError(
            Fill(Tr("RunProgram", "Kunne ikke starte \"%1\"."), PathText(command.program)));
    // A running process has no final exit code yet, so the wait comes first.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    ProgramEnd end;
    end.exitCode = static_cast<int>(code);
    end.crash = WindowsCrash(code);
    end.crashed = !end.crash.empty();
    return end;
#else
    const std::string program = command.program.string();
    std::vector<std::string> words{program};
    words.insert(words.end(), command.arguments.begin(), command.arguments.end());
    // These point into words, which must stay unchanged until the spawn; a null entry ends the
    // list.
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        throw ProgramStartError(Fill(Tr("RunProgram", "Kunne ikke starte \"%1\"."), program));
    int status = 0;
    ProgramEnd end;
    // A signal to this process can interrupt the wait, which is then taken up again; another error
    // gives exit code -1 without a crash.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) {
            end.exitCode = -1;
            return end;
        }
    if (WIFSIGNALED(status)) {
        end.crashed = true;
        end.crash = Fill(Tr("RunProgram", "signal %1"), WTERMSIG(status));
        end.exitCode = -1;
    } else {
        end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return end;
#endif
}

} // namespace flokk
