#pragma once

// A stand-in for the ORV stick and its transfer utility, so that every step of the program runs
// on a machine without a stick. The stick's memory is a folder: the job (Prog.Txt, Dyr.txt) and
// the records made in the barn (records.txt), one line per record.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace flokk::simulator {

// The weighing an animal got in the barn, by its tag: the weight and the date as the stick writes
// them ("045,3", "15/09/2027").
struct KnownWeight {
    std::string weight;
    std::string date;
};
using KnownWeights = std::map<std::string, KnownWeight>;
// The lines "tag;weight;date" of a weighing made beforehand (the sample farm's Høstvekt.txt).
// Throws std::runtime_error (Norwegian) when the file cannot be read.
KnownWeights ReadKnownWeights(const std::filesystem::path& file);

// The first fault of a job script, in Norwegian; empty when it is fine.
std::optional<std::string> CheckScript(const std::vector<std::string>& lines);
// The field names of the script's TABLE section, in order.
std::vector<std::string> TableFields(const std::vector<std::string>& lines);
// The first fault of an animal file for those fields.
std::optional<std::string> CheckAnimalFile(const std::vector<std::string>& lines,
                                           std::size_t fieldCount);

class SimulatedStick {
  public:
    explicit SimulatedStick(std::filesystem::path folder);

    // Each throws std::runtime_error with a Norwegian message when the transfer fails.
    void load(const std::filesystem::path& script,
              const std::optional<std::filesystem::path>& animals);
    void fetch(const std::filesystem::path& resultFile) const;

    // The work in the barn: records for the loaded job. count 0: every animal of the job (or a
    // few for jobs without animals). A weighing weighs the animals of known as given there, the
    // others at a made-up weight that now and then has its decimal point one place off.
    std::size_t work(std::size_t count, unsigned seed, const std::string& today,
                     const KnownWeights& known = {});

    // The work in the barn as it went, for a generated season: each reading's tag, weight as the
    // stick's display shows it ("045,2") and, for a job that asks for it, the keep mark set
    // (empty: left as sent). The other fields are the job's for that animal.
    struct Reading {
        std::string tag, weight, keepMark;
    };
    std::size_t record(const std::vector<Reading>& readings, const std::string& today);

    // The crate's gate each record of the work went out through, by the script's crate line:
    // its tag and the port, in the order weighed (0: the crate had no port for it).
    std::vector<std::pair<std::string, int>> gatesTaken() const;

    // The next transfer fails as if no stick were connected.
    void disconnect();

    // The next transfer crashes part way, as a utility killed by the system would; taking the
    // request clears it.
    void requestCrash();
    bool takeCrashRequest();
    // The next transfer does its work and then ends with this exit code; taking it clears it
    // (0 when none was asked for).
    void requestExitCode(int code);
    int takeExitCode();
    // What a fetch that crashed leaves: the first records and half of the next, unfinished.
    void fetchPartly(const std::filesystem::path& resultFile, std::size_t records) const;

    // Every later transfer takes this long (a slow cable, a full stick); 0 makes them quick.
    void setTransferSeconds(unsigned seconds);
    unsigned transferSeconds() const;

  private:
    void failIfDisconnected() const;
    std::filesystem::path m_folder;
};

} // namespace flokk::simulator
