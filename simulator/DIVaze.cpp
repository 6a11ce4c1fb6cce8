// The transfer utility's stand-in:
//   DIVaze.exe -s PROG [DYR] /nw      load a job into the stick
//   DIVaze.exe -g RESULT /nw          fetch the stick's records
//   DIVaze.exe --arbeid [--antall N] [--seed S] [--dato DD/MM/ÅÅÅÅ] [--vekter FIL]
//                                     do the work in the barn (the weights of FIL where it has
//                                     them)
//   DIVaze.exe --frakoblet            the next transfer finds no stick
//   DIVaze.exe --treg SEKUNDER        every later transfer takes that long (0: quick again)
//   DIVaze.exe --krasj                the next transfer crashes part way (a fetch after 2 records)
//   DIVaze.exe --kode N               the next transfer does its work and ends with exit code N
// A failed transfer leaves errors.dat beside the program, as the real utility does.

#include "SimulatedStick.h"

#include "common/CommandLine.h"
#include "common/ConsoleText.h"
#include "common/LocalTime.h"
#include "common/ProgramFolder.h"
#include "common/SaveFile.h"
#include "common/TextCodec.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;
using flokk::simulator::KnownWeights;
using flokk::simulator::ReadKnownWeights;
using flokk::simulator::SimulatedStick;

namespace {

fs::path Argument(const std::string& text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

int Fail(const fs::path& folder, const std::string& message) {
    try {
        flokk::SaveFile(folder / "errors.dat", flokk::Utf8ToWin1252(message) + "\r\n");
    } catch (const std::exception&) {
    }
    std::cerr << message << "\n";
    return 1;
}

std::string Today() {
    const auto now = flokk::LocalNow();
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", now.day, now.month, now.year);
    return text;
}

// Ends the way a crashed Windows program ends, with an exception status and no clean-up.
[[noreturn]] void CrashNow() {
#ifdef _WIN32
    TerminateProcess(GetCurrentProcess(), 0xC0000409); // a fail-fast stop
#endif
    std::abort();
}

} // namespace

int main(int argc, char* argv[]) {
    const flokk::ConsoleText console;
    const std::vector<std::string> args = flokk::CommandLineArguments(argc, argv);
    const fs::path folder = flokk::ProgramFolder(argv[0]);
    SimulatedStick stick(folder / "stick");
    if (args.empty()) {
        std::cerr
            << "Bruk: DIVaze.exe -s PROG [DYR] /nw | -g RESULTAT /nw | --arbeid | --frakoblet | "
               "--treg SEKUNDER | --krasj | --kode N\n";
        return 2;
    }
    try {
        if (args[0] == "-s" || args[0] == "-g") {
            std::this_thread::sleep_for(std::chrono::seconds(stick.transferSeconds()));
            if (stick.takeCrashRequest()) {
                if (args[0] == "-g" && args.size() >= 2)
                    stick.fetchPartly(Argument(args[1]), 2);
                CrashNow();
            }
        }
        if (args[0] == "-s" && args.size() >= 2) {
            std::optional<fs::path> animals;
            if (args.size() >= 3 && args[2] != "/nw")
                animals = Argument(args[2]);
            stick.load(Argument(args[1]), animals);
            return stick.takeExitCode();
        } else if (args[0] == "-g" && args.size() >= 2) {
            stick.fetch(Argument(args[1]));
            return stick.takeExitCode();
        } else if (args[0] == "--arbeid") {
            std::size_t count = 0;
            unsigned seed = 1;
            std::string date = Today();
            KnownWeights known;
            for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
                if (args[i] == "--antall")
                    count = std::strtoul(args[i + 1].c_str(), nullptr, 10);
                else if (args[i] == "--seed")
                    seed = static_cast<unsigned>(std::strtoul(args[i + 1].c_str(), nullptr, 10));
                else if (args[i] == "--dato")
                    date = args[i + 1];
                else if (args[i] == "--vekter")
                    known = ReadKnownWeights(Argument(args[i + 1]));
            }
            std::cout << stick.work(count, seed, date, known)
                      << " registreringer gjort på staven.\n";
        } else if (args[0] == "--frakoblet") {
            stick.disconnect();
        } else if (args[0] == "--krasj") {
            stick.requestCrash();
        } else if (args[0] == "--kode" && args.size() >= 2) {
            stick.requestExitCode(std::atoi(args[1].c_str()));
        } else if (args[0] == "--treg" && args.size() >= 2) {
            stick.setTransferSeconds(
                static_cast<unsigned>(std::strtoul(args[1].c_str(), nullptr, 10)));
        } else {
            return Fail(folder, "Ukjent kommando til DIVaze.exe: " + args[0]);
        }
    } catch (const std::exception& error) {
        return Fail(folder, error.what());
    }
    return 0;
}
