// The sample files of the README's first run, through the command line: the flock file is what
// the generator makes, and every job kind gives the committed stick files and upload file.
#include "cli/Cli.h"

#include "common/PathText.h"

#include "SampleFlock.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace flokk;
using namespace flokk::testing;
namespace fs = std::filesystem;

namespace {

const fs::path Samples = FLOKK_SAMPLES;

// The job number goes to send and fetch and picks the folder of expected files; sort is the value
// given to --sort.
struct SampleJob {
    int job;
    int sort;
};

class SamplesTest : public TempFolderTest, public ::testing::WithParamInterface<SampleJob> {
  protected:
    // Gives the exit code of one command. The season and clock are fixed, so the files compared do
    // not change with the day the test is run.
    int run(std::vector<std::string> words) {
        std::vector<std::string> arguments = {"--data",   PathText(folder),
                                              "--prodnr", samples::SampleProducer,
                                              "--herd",   samples::SampleHerd,
                                              "--scheme", "0",
                                              "--year",   std::to_string(samples::SampleSeason),
                                              "--now",    "2026-05-20 10:00"};
        arguments.insert(arguments.end(), words.begin(), words.end());
        // Emptied before each command, so that a failed assertion prints only that command's
        // errors.
        out.str("");
        err.str("");
        return RunCli(arguments, PathText(folder), out, err);
    }
    std::ostringstream out, err;
};

} // namespace

TEST(Samples, TheFlockFileIsWhatTheGeneratorMakes) {
    EXPECT_EQ(ReadAll(Samples / "1234567890S.Dat"), samples::SampleFlockFile())
        << "run samples/make-samples";
}

TEST_P(SamplesTest, SendAndFetchGiveTheCommittedFiles) {
    const auto [job, sort] = GetParam();
    const fs::path expected = Samples / ("jobb-" + std::to_string(job));
    fs::copy_file(Samples / "1234567890S.Dat", folder / "flokk.txt");
    ASSERT_EQ(run({"import", PathText(folder / "flokk.txt"), "--yes"}), 0) << err.str();

    ASSERT_EQ(run({"send", std::to_string(job), "--sort", std::to_string(sort), "--no-transfer"}),
              0)
        << err.str();
    EXPECT_EQ(ReadAll(folder / "Prog.Txt"), ReadAll(expected / "Prog.Txt"));
    // Checked both ways: a Dyr.txt written for a job that has none committed fails as well as one
    // that is missing.
    EXPECT_EQ(fs::exists(folder / "Dyr.txt"), fs::exists(expected / "Dyr.txt"));
    if (fs::exists(expected / "Dyr.txt")) {
        EXPECT_EQ(ReadAll(folder / "Dyr.txt"), ReadAll(expected / "Dyr.txt"));
    }

    // The committed result takes the place of work done on the stick, since both commands run with
    // --no-transfer. copy_file throws if the target exists, so send must not have left a
    // Resultat.Txt here.
    fs::copy_file(expected / "Resultat.Txt", folder / "Resultat.Txt");
    const fs::path desktop = folder / "Skrivebord";
    fs::create_directories(desktop);
    ASSERT_EQ(run({"fetch", std::to_string(job), "--no-transfer", "--out", PathText(desktop)}), 0)
        << err.str();
    EXPECT_EQ(ReadAll(desktop / "Dozozez1234567890.Txt"),
              ReadAll(expected / "Dozozez1234567890.Txt"));
}

// SampleJob{2, 0} runs "send 2 --sort 0", compares with the folder jobb-2 and is named jobb2:
// GoogleTest takes no hyphen in a name. Names must be unique, so a second entry with the same job
// number needs the sorting in its name too.
INSTANTIATE_TEST_SUITE_P(EveryJobKind, SamplesTest,
                         ::testing::Values(SampleJob{0, 3}, SampleJob{1, 0}, SampleJob{2, 0},
                                           SampleJob{3, 3}, SampleJob{4, 3}),
                         [](const auto& info) { return "jobb" + std::to_string(info.param.job); });
