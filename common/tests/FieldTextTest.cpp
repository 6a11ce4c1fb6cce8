/*
 * Checks the small text helpers for padding, for taking fields out of semicolon and tab separated
 * lines, and for tidying folder paths. Each test runs literal inputs against expected results,
 * with the weight on empty fields, missing separators and roots.
 */
#include "common/FieldText.h"
#include "common/PathText.h"

#include "ReferenceFields.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace flokk;
using namespace flokk::testing;

// The width is a minimum: longer text comes back whole, even for width 0.
TEST(PadLeft, FillsButNeverCuts) {
    EXPECT_EQ(PadLeft("123", '0', 6), "000123");
    EXPECT_EQ(PadLeft("1234567", '0', 6), "1234567");
    EXPECT_EQ(PadLeft("123456", '0', 6), "123456");
    EXPECT_EQ(PadLeft("", '0', 3), "000");
    EXPECT_EQ(PadLeft("12", '0', 0), "12");
}

// The field and its semicolon are removed from the caller's string. Without a semicolon the result
// is empty and the line stays untouched, so a last field with no semicolon after it has to be
// taken from the rest.
TEST(CutBeforeSemicolon, TakesFieldsOneAfterTheOther) {
    struct Row {
        std::string line, field, rest;
    } rows[] = {
        {"ab;cd;ef", "ab", "cd;ef"},
        {";x", "", "x"},
        {"xyz", "", "xyz"},
        {"", "", ""},
        {"a;", "a", ""},
    };
    for (auto& row : rows) {
        // A copy, because the call changes its argument.
        std::string line = row.line;
        EXPECT_EQ(CutBeforeSemicolon(line), row.field) << row.line;
        EXPECT_EQ(line, row.rest) << row.line;
    }
}

// The number is how many tabs stand before the field, so 0 gives the text ahead of the first tab.
// A field past the end reads as empty, just like one that is there but empty.
TEST(TabField, FieldsAfterEachTab) {
    struct Row {
        int n;
        std::string line, field;
    } rows[] = {
        {1, "a\tbc\td", "bc"}, {2, "a\tbc\td", "d"},      {1, "a\t\tb", ""}, {2, "a\t\tb", "b"},
        {1, "a\tb\t", "b"},    {3, "a\tb\tc", ""},        {1, "", ""},       {0, "a\tb", "a"},
        {2, "a\tb\t", ""},     {4, "0\t1\t2\t3\t4", "4"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TabField(row.n, row.line), row.field) << row.n << " of " << row.line;
}

// One separator survives when it is all that makes the path a root: two after a drive letter
// shrink to one, while a bare drive letter gains none.
TEST(WithoutTrailingSeparators, KeepsARoot) {
    struct Row {
        std::string folder, kept;
    } rows[] = {
        {"C:\\Sauer\\", "C:\\Sauer"},
        {"C:/Sauer//", "C:/Sauer"},
        {"E:\\", "E:\\"},
        {"E:\\\\", "E:\\"},
        {"e:/", "e:/"},
        {"E:", "E:"},
        {"/", "/"},
        {"//", "/"},
        {"/data/sau/", "/data/sau"},
        {"\\\\server\\share\\", "\\\\server\\share"},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WithoutTrailingSeparators(row.folder), row.kept) << row.folder;
#ifdef _WIN32
    // What went wrong: a data folder at a drive root named files relative to the drive's
    // current folder.
    EXPECT_EQ((std::filesystem::path(WithoutTrailingSeparators("E:\\")) / "Prog.Txt").wstring(),
              L"E:\\Prog.Txt");
#endif
}

// Two leading backslashes leave the entire path alone, later doubles included; a single leading
// one does not.
TEST(RemoveDoubleBackslashes, ShrinksRunsButLeavesNetworkPaths) {
    struct Row {
        std::string path, cleaned;
    } rows[] = {
        {"C:\\Users\\\\Ola\\Dozozez1.Txt", "C:\\Users\\Ola\\Dozozez1.Txt"},
        {"C:\\a\\\\\\b", "C:\\a\\b"},
        {"\\\\server\\\\share", "\\\\server\\\\share"},
        {"\\a\\\\b", "\\a\\b"},
        {"\\", "\\"},
        {"", ""},
        {"C:\\\\", "C:\\"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(RemoveDoubleSeparators(row.path, '\\'), row.cleaned) << row.path;
    EXPECT_EQ(RemoveDoubleSeparators("/home/ola//Skrivebord///Dozozez1.Txt", '/'),
              "/home/ola/Skrivebord/Dozozez1.Txt");
}
