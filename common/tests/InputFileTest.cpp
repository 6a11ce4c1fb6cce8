/*
 * Exercises InputFile as a seekable stream over real files in a temporary folder. A missing file
 * leaves the stream failed, without an exception; something that is there but is not a plain file,
 * or is larger than the bound, makes the constructor throw.
 */
#include "common/InputFile.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace flokk;
using namespace flokk::testing;
namespace fs = std::filesystem;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class InputFileTest : public TempFolderTest {};

// Takes what is left from the current position, white space included.
std::string Rest(std::istream& in) {
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST_F(InputFileTest, APlainFileReadsWholeAndSeeksBack) {
    std::string content(200000, 'x'); // more than one piece of the reader
    // The filling runs from 'c' to 'y', so the 'a' and 'b' set below occur once each and a single
    // character proves the position. A period of 23 does not divide a power of two, so a shift by
    // such a piece shows as well.
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>('c' + i % 23);
    content[0] = 'a';
    content[150000] = 'b';
    std::ofstream(folder / "fil.txt", std::ios::binary) << content;
    InputFile in(folder / "fil.txt");
    ASSERT_TRUE(in.is_open());
    EXPECT_EQ(in.size(), content.size());
    EXPECT_EQ(Rest(in), content);
    in.clear();
    ASSERT_TRUE(in.seekg(150000));
    EXPECT_EQ(in.get(), 'b');
    // get() has moved to 150001; one step back must land on 150000 again.
    ASSERT_TRUE(in.seekg(-1, std::ios::cur));
    EXPECT_EQ(in.tellg(), 150000);
    ASSERT_TRUE(in.seekg(0));
    EXPECT_EQ(in.get(), 'a');
    // A large read after a small one: the rest of the piece buffered, then straight from the file.
    std::string large(160000, '\0');
    // Starts at 1, after the 'a', and so ends at 160001.
    ASSERT_TRUE(in.read(large.data(), static_cast<std::streamsize>(large.size())));
    EXPECT_EQ(large, content.substr(1, large.size()));
    EXPECT_EQ(in.tellg(), 160001);
    EXPECT_EQ(Rest(in), content.substr(160001));
}

// Callers tell this case from a refusal by testing the stream, as ReadTextFileLines does.
TEST_F(InputFileTest, AMissingFileFailsForTheCallerToSay) {
    InputFile in(folder / "mangler.txt");
    EXPECT_FALSE(in.is_open());
    EXPECT_FALSE(in);
}

// Each would hang a reader, feed it without end, or is no file at all.
TEST_F(InputFileTest, AllButAPlainFileWithinTheBoundIsRefused) {
    fs::create_directory(folder / "mappe");
    std::ofstream(folder / "stor.txt", std::ios::binary) << std::string(101, 'x');
    std::vector<std::pair<fs::path, std::uint64_t>> refused = {{folder / "mappe", 1000},
                                                               {folder / "stor.txt", 100}};
#ifndef _WIN32
    // Nobody writes to this pipe, so an ordinary open for reading would block and the test would
    // hang.
    ASSERT_EQ(mkfifo((folder / "rør").c_str(), 0600), 0);
    // Reached through a link: what counts is the device it points to, which never ends.
    fs::create_symlink("/dev/zero", folder / "null");
    refused.insert(refused.end(), {{folder / "rør", 1000}, {folder / "null", 1000}});
#endif
    for (const auto& [file, bound] : refused)
        EXPECT_THROW(InputFile(file, bound), std::runtime_error) << file;
    // The bound is inclusive: the 101 bytes refused at 100 are read at 101.
    InputFile atTheBound(folder / "stor.txt", 101);
    EXPECT_EQ(Rest(atTheBound), std::string(101, 'x'));
}
