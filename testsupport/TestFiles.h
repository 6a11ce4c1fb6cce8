#pragma once

// Files for the core tests: the test's data folder, whole-file reads, and a fresh folder per test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace flokk::testing {

// The folder of the test's fixture files (set by the build for every core test).
inline std::filesystem::path TestData() {
    const char* folder = std::getenv("FLOKK_TEST_DATA");
    return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

// The whole file; a file that cannot be read fails the test (and reads as empty).
inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in) << file;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of its own for each test, removed afterwards. Its name holds a blank and a letter
// outside ASCII, as a farmer's folders do ("Mine dokumenter", "Sauer på Haugen"), so that every
// test that writes files also checks that such paths come through whole.
class TempFolderTest : public ::testing::Test {
  protected:
    std::filesystem::path folder;

    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() /
            (std::filesystem::path(u8"flokk-test på ") += std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder, ignored);
    }
};

} // namespace flokk::testing
