#include "cli/HelpLists.h"

#include "common/Translate.h"
#include "farm/JobKind.h"
#include "farm/SortingMode.h"
#include "stick/PortChoice.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace flokk {

namespace {

// Where a command's explanation starts on its lines, and how long its lines may be: the longest
// the help's fixed texts have.
constexpr std::size_t HelpIndent = 11;
constexpr std::size_t HelpWidth = 89;

// The job as the help names it, after its number.
const char* JobWord(JobKind kind) {
    switch (kind) {
    case JobKind::SpringWeighing:
        return FLOKK_TEXT("Cli", "vårvekter");
    case JobKind::OtherWeighings:
        return FLOKK_TEXT("Cli", "andre veiinger");
    case JobKind::AutumnWeighing:
        return FLOKK_TEXT("Cli", "høstvekt med disponering");
    case JobKind::Matings:
        return FLOKK_TEXT("Cli", "paringer");
    case JobKind::Scanning:
        return FLOKK_TEXT("Cli", "skanning lammetall");
    }
    return "";
}

const char* SortingWord(SortingMode mode) {
    switch (mode) {
    case SortingMode::ByWeight:
        return FLOKK_TEXT("Cli", "etter vekt");
    case SortingMode::ByOwnChoice:
        return FLOKK_TEXT("Cli", "egendefinert");
    case SortingMode::BySex:
        return FLOKK_TEXT("Cli", "etter kjønn");
    case SortingMode::None:
        return FLOKK_TEXT("Cli", "ingen sortering");
    }
    return "";
}

// "0 word, 1 word, …": every value of the list with its number, in order.
template <typename Values, typename Number, typename Word>
std::string NumberedList(const Values& all, Number number, Word word) {
    std::string list;
    for (const auto value : all)
        list += (list.empty() ? "" : ", ") + std::to_string(number(value)) + " " +
                Tr("Cli", word(value));
    return list;
}

// Characters, not bytes: the help is UTF-8.
std::size_t Length(const std::string& text) {
    std::size_t length = 0;
    for (const unsigned char c : text)
        length += (c & 0xC0) != 0x80;
    return length;
}

// The text on indented lines broken between words; a number stays with the word after it, as a
// list's "0 vårvekter" is read.
std::string Wrapped(const std::string& text) {
    std::vector<std::string> units;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const bool afterNumber = !units.empty() && !units.back().empty() &&
                                 std::all_of(units.back().begin(), units.back().end(),
                                             [](unsigned char c) { return std::isdigit(c); });
        if (afterNumber)
            units.back() += " " + word;
        else
            units.push_back(word);
    }
    const std::string indent(HelpIndent, ' ');
    std::string wrapped, line;
    for (const std::string& unit : units) {
        if (!line.empty() && HelpIndent + Length(line) + 1 + Length(unit) > HelpWidth) {
            wrapped += indent + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + unit;
    }
    if (!line.empty())
        wrapped += indent + line + "\n";
    return wrapped;
}

} // namespace

std::string JobAndSortingHelp() {
    return Wrapped(Fill(Tr("Cli", "JOBB: %1. MODUS: %2. --low og --high: vektgrensene A og B "
                                  "(\"045,0\")."),
                        NumberedList(AllJobKinds, JobKindNumber, JobWord),
                        NumberedList(AllSortingModes, SortingModeNumber, SortingWord)));
}

std::string PortChoiceHelp() {
    std::string help = Tr("Cli", "           Valg for portene:\n");
    for (const PortChoice choice : AllPortChoices)
        help += Fill("           %1  %2\n",
                     (PortChoiceNumber(choice) < 10 ? " " : "") +
                         std::to_string(PortChoiceNumber(choice)),
                     PortChoiceCaption(choice));
    return help;
}

} // namespace flokk
