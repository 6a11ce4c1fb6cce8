/*
 * Writes a reproducible flock file as text, one tab-separated record per line. GenerateFlockFile
 * opens the file and hands the stream to WriteLines, which chooses an animal number and a record
 * kind for each line and lets Line place the texts in their columns. One generator, seeded by the
 * caller, supplies the random choices, so adding or removing a draw changes the lines after it
 * too.
 */
#include "FlockGenerator.h"

#include "register/FlockLine.h"

#include <fstream>
#include <random>
#include <string>

namespace flokk::bench {

namespace {

// Cases 0 to 6 in WriteLines and its default, which takes 7; a larger value would only produce
// more default lines.
constexpr unsigned Kinds = 8;

// A line of the record type with these texts in the import's columns, the others empty.
std::string Line(const char* type, std::initializer_list<std::pair<int, std::string>> columns,
                 const std::string& beyond = {}) {
    std::string line = type;
    int at = 0;
    for (const auto& [column, text] : columns) {
        // One tab per column step: after the type in column 0, columns 1 and 3 give type, tab,
        // text, two tabs, text. The columns must therefore come in ascending order, as a negative
        // step would become a huge count.
        line.append(static_cast<std::size_t>(column - at), '\t');
        line += text;
        at = column;
    }
    return line + beyond;
}

void WriteLines(std::ostream& out, std::size_t lines, std::size_t animals, unsigned seed) {
    std::mt19937_64 random(seed);
    const std::string producer = std::to_string(GeneratedProducer);
    std::size_t introduced = 0;
    std::string line;
    for (std::size_t i = 0; i < lines; ++i) {
        // Introduce the animals evenly over the file, then refer back to them.
        const bool introduce = introduced < animals && i * animals >= introduced * lines;
        const std::size_t number = introduce
                                       ? 100000 + introduced++
                                       : 100000 + random() % std::max<std::size_t>(introduced, 1);
        // A new number gets an animal record first, so later lines refer to one already
        // introduced. Kind 0 can also be drawn later, repeating an animal with another birth date
        // and sex.
        const unsigned kind = introduce ? 0 : static_cast<unsigned>(random() % Kinds);
        const std::string n = std::to_string(number);
        using namespace flokk::FlockColumn;
        switch (kind) {
        case 0:
            line = Line("4",
                        {{Producer, producer},
                         {Number, n},
                         {Number + 1, "NOR"},
                         {BirthDate, std::to_string(1 + random() % 28) + "." +
                                         std::to_string(1 + random() % 12) + "." +
                                         std::to_string(2000 + random() % 12)},
                         {FlockColumn::Sex, std::to_string(1 + random() % 2)}},
                        "\tmore\tcolumns");
            break;
        case 1:
            line = Line("5",
                        {{Producer, producer}, {Number, n}, {KeepMark, random() % 2 ? "J" : "N"}});
            break;
        case 2:
            line = Line(
                "14",
                {{Producer, producer}, {Number, n}, {IndexValue, std::to_string(random() % 200)}});
            break;
        case 3:
            // About one in fifty of these records carries 1, the rest 0.
            line = Line(
                "16",
                {{Producer, producer}, {Number, n}, {Removal, std::to_string(random() % 50 == 0)}});
            break;
        case 4:
            // The same animal number under another producer, so the number alone does not tell
            // whose record it is.
            line = Line("4", {{Producer, "9876543210"},
                              {Number, n},
                              {BirthDate, "1.1.2010"},
                              {FlockColumn::Sex, "2"}});
            break;
        case 5:
            line = Line("7", {{Producer, producer}, {Number, n}}, "\tuninteresting record type");
            break;
        case 6:
            line = "short";
            break;
        default:
            line = Line("12", {{Producer, producer}, {Number, n}}, std::string(15, '\t'));
        }
        out << line << "\r\n";
    }
}

} // namespace

void GenerateFlockFile(const std::filesystem::path& file, std::size_t lines, std::size_t animals,
                       unsigned seed) {
    // Binary mode keeps the CR LF written above as it is on every platform.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    WriteLines(out, lines, animals, seed);
}

} // namespace flokk::bench
