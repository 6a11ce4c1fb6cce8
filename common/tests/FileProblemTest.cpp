#include "common/FileProblem.h"
#include "common/InputFile.h"
#include "common/PathText.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <vector>

using namespace flokk;
using namespace flokk::testing;
namespace fs = std::filesystem;

// Each refusal the system gives is told in the farmer's words, by what was being done; one
// without words of its own is named by its code, never in the system's English.
TEST(FileProblemTest, EachCodeHasItsReason) {
    struct Case {
        std::errc code;
        FileUse use;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {std::errc::permission_denied, FileUse::Read, "Du har ikke lov til å lese den."},
        {std::errc::operation_not_permitted, FileUse::Other, "Du har ikke lov til å bruke den."},
        {std::errc::permission_denied, FileUse::Write,
         "Mappa eller fila er skrivebeskyttet, eller du har ikke lov til å skrive der."},
        {std::errc::no_such_file_or_directory, FileUse::Read, "Den finnes ikke."},
        {std::errc::no_such_file_or_directory, FileUse::Write, "Mappa finnes ikke."},
        {std::errc::is_a_directory, FileUse::Read, "Det er en mappe med det navnet."},
        {std::errc::not_a_directory, FileUse::Other, "En del av veien dit er ikke en mappe."},
        {std::errc::too_many_symbolic_link_levels, FileUse::Read,
         "Lenkene på veien dit går i ring, eller er for mange."},
        {std::errc::no_space_on_device, FileUse::Write, "Det er ikke mer plass på disken."},
        {std::errc::read_only_file_system, FileUse::Read, "Disken er skrivebeskyttet."},
        {std::errc::filename_too_long, FileUse::Other, "Navnet er for langt."},
        {std::errc::io_error, FileUse::Read,
         "Disken svarte med en feil: den kan være tatt ut eller skadet."},
        {std::errc::device_or_resource_busy, FileUse::Write,
         "Den er åpen i et annet program; lukk den der og prøv igjen."},
        {std::errc::interrupted, FileUse::Read,
         "Systemet svarte med feilkode " +
             std::to_string(std::make_error_code(std::errc::interrupted).value()) + "."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileProblemReason(std::make_error_code(c.code), c.use), c.reason)
            << std::make_error_code(c.code).message();
    EXPECT_EQ(KnownFileProblemReason(std::make_error_code(std::errc::interrupted), FileUse::Read),
              "");
}

// The library's own file errors reach the farmer as the file and the reason, in Norwegian.
TEST_F(TempFolderTest, AFileErrorOfTheLibraryIsToldInNorwegian) {
    const fs::path missing = folder / "mangler" / "Resultat.Txt";
    try {
        (void)fs::file_size(missing);
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_EQ(ErrorMessage(error),
                  "Kunne ikke bruke \"" + PathText(missing) + "\". Den finnes ikke.");
    }
    EXPECT_EQ(ErrorMessage(std::runtime_error("Egen melding.")), "Egen melding.");
}

#ifndef _WIN32
// A file that cannot be opened tells why, for the caller to name it.
TEST_F(TempFolderTest, AFileThatCannotBeOpenedTellsWhy) {
    const fs::path loop = folder / "Sauer.Data";
    fs::create_symlink(loop, loop); // fails for the system's own user too
    InputFile in(loop);
    ASSERT_FALSE(in);
    EXPECT_EQ(UnreadableFileMessage(loop, in.openError()),
              "Kunne ikke lese fila \"" + PathText(loop) +
                  "\". Lenkene på veien dit går i ring, eller er for mange.");
    EXPECT_TRUE(InputFile(folder / "ingen").openError() == std::errc::no_such_file_or_directory);
    EXPECT_FALSE(InputFile(folder / "ingen").is_open());
}
#endif
