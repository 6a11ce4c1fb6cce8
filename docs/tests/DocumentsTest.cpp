// What the README and docs/ tell a newcomer, against the code and the tree.

#include "Config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path Tree = FLOKK_SOURCE_TREE;

std::string ReadDocument(const std::filesystem::path& relative) {
    std::ifstream in(Tree / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The cells of a table row ("| a | b |"); none for a line that is no row.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    if (line.size() < 2 || line.front() != '|')
        return cells;
    std::string cell;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '|') {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += line[i];
        }
    }
    return cells;
}

std::vector<std::string> CodeSpans(const std::string& text) {
    static const std::regex span("`([^`]+)`");
    std::vector<std::string> spans;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), span);
         it != std::sregex_iterator(); ++it)
        spans.push_back((*it)[1]);
    return spans;
}

// A code span that names a file or folder of the tree: a relative path into one of its folders.
bool NamesAPath(const std::string& span) {
    static const std::regex path(R"(^[A-Za-z_.][A-Za-z0-9_.-]*(/[A-Za-z0-9_.-]+)*/?$)");
    return span.find('/') != std::string::npos && std::regex_match(span, path) &&
           span.find("://") == std::string::npos;
}

TEST(SettingsPage, ItsTableHoldsEveryKeyOfTheStoreAndNoOther) {
    const std::string page = ReadDocument("docs/settings.md");
    ASSERT_FALSE(page.empty());
    std::set<std::string> documented;
    for (const std::string& line : Lines(page)) {
        const std::vector<std::string> cells = Cells(line);
        if (cells.size() < 2 || cells[0].find('`') == std::string::npos)
            continue;
        for (const std::string& key : CodeSpans(cells[0]))
            EXPECT_TRUE(documented.insert(key).second) << key << " is described twice";
    }
    std::set<std::string> stored;
    for (const Config::Key key : Config::AllKeys())
        stored.insert(Config::name(key).toStdString());
    for (const std::string& key : stored)
        EXPECT_TRUE(documented.count(key)) << "the key " << key << " is not described";
    for (const std::string& key : documented)
        EXPECT_TRUE(stored.count(key)) << key << " is described but the store has no such key";
}

// Every path the glossary names in its "Where" column, and every path a document names at all,
// is there: a file moved to another folder is told in the documents too.
TEST(Glossary, EveryPlaceItNamesIsInTheTree) {
    const std::string glossary = ReadDocument("docs/glossary.md");
    ASSERT_FALSE(glossary.empty());
    int rows = 0;
    for (const std::string& line : Lines(glossary)) {
        const std::vector<std::string> cells = Cells(line);
        if (cells.size() < 3 || cells[0].find('`') == std::string::npos)
            continue;
        ++rows;
        // The names' table keeps the place last, the texts' table second.
        for (const std::string& cell : {cells[1], cells.back()})
            for (const std::string& span : CodeSpans(cell))
                if (NamesAPath(span)) {
                    EXPECT_TRUE(std::filesystem::exists(Tree / span))
                        << span << " (" << cells[0] << ")";
                }
    }
    EXPECT_GT(rows, 40);
}

// The README's links to the pages, and the pages' links back and to their pictures.
TEST(Documents, EveryLinkAndPathTheyNameIsThere) {
    struct Document {
        const char* file;
        const char* folder; // links are relative to it
    };
    const Document documents[] = {{"README.md", ""},
                                  {"docs/command-line.md", "docs"},
                                  {"docs/archive-and-report.md", "docs"},
                                  {"docs/settings.md", "docs"},
                                  {"docs/windows.md", "docs"},
                                  {"docs/platform-notes.md", "docs"}};
    static const std::regex link(R"(\]\(([^)#]+)(#[^)]*)?\))");
    for (const Document& document : documents) {
        SCOPED_TRACE(document.file);
        const std::string text = ReadDocument(document.file);
        ASSERT_FALSE(text.empty());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), link);
             it != std::sregex_iterator(); ++it) {
            const std::string target = (*it)[1];
            if (target.find("://") == std::string::npos) {
                EXPECT_TRUE(std::filesystem::exists(Tree / document.folder / target)) << target;
            }
        }
    }
}

} // namespace
