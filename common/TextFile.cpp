/*
 * Tells the encoding of a text from its first bytes and reads files into lists of lines. The
 * stream is not rewound after that look: the bytes taken that belong to the text come back in
 * carried, and the caller must decode them before the rest of the stream. Both file readers go
 * through ReadTextLines, so whole files and file starts are split alike.
 */
#include "common/TextFile.h"

#include "common/InputFile.h"
#include "common/SaveFile.h"

#include "common/TextCodec.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace flokk {

// Win1252 here means only that no mark was found. A stream shorter than three bytes is no error:
// gcount() tells what came.
TextEncoding ReadByteOrderMark(std::istream& in, std::string& carried) {
    char mark[3] = {};
    in.read(mark, 3);
    const std::string_view start(mark, static_cast<std::size_t>(in.gcount()));
    if (start.substr(0, 3) == "\xEF\xBB\xBF") {
        carried.clear();
        return TextEncoding::Utf8;
    }
    if (start.substr(0, 2) == "\xFF\xFE" || start.substr(0, 2) == "\xFE\xFF") {
        // A UTF-16 mark is two bytes long, so a third byte already belongs to the text.
        carried = start.substr(2);
        return start[0] == '\xFF' ? TextEncoding::Utf16Little : TextEncoding::Utf16Big;
    }
    carried = start;
    return TextEncoding::Win1252;
}

std::optional<TextEncoding> GuessTextEncoding(std::string_view start) {
    std::string carried;
    std::istringstream in{std::string(start)};
    if (const TextEncoding marked = ReadByteOrderMark(in, carried); marked != TextEncoding::Win1252)
        return marked;
    // Must come before the tests below, which an empty text or a single byte would pass with
    // nothing to compare.
    if (start.find('\0') == std::string_view::npos)
        return TextEncoding::Win1252;
    // "A" is 41 00 in little-endian order, with NUL at the odd places, and 00 41 in big-endian
    // order, with NUL at the even ones. One other byte there refuses the guess.
    const auto allNul = [start](std::size_t from) {
        for (std::size_t at = from; at < start.size(); at += 2)
            if (start[at] != '\0')
                return false;
        return true;
    };
    // Norwegian text is all below U+0100: one byte of each pair is NUL.
    if (allNul(1))
        return TextEncoding::Utf16Little;
    if (allNul(0))
        return TextEncoding::Utf16Big;
    return std::nullopt;
}

TextEncoding ReadTextStart(std::istream& in, std::string& carried) {
    if (const TextEncoding marked = ReadByteOrderMark(in, carried); marked != TextEncoding::Win1252)
        return marked;
    // Enough to tell UTF-16 from a text of another kind, and little enough for any file.
    constexpr std::size_t GuessBytes = 512;
    const std::size_t had = carried.size();
    carried.resize(GuessBytes);
    // When the mark's read already met the end, this reads nothing and gcount() is 0, so carried
    // keeps just what it had.
    in.read(carried.data() + had, static_cast<std::streamsize>(GuessBytes - had));
    carried.resize(had + static_cast<std::size_t>(in.gcount()));
    // Reaching the end sets only eofbit and failbit; badbit means that the reading itself failed.
    if (in.bad())
        ThrowTextReadFailure();
    return GuessTextEncoding(carried).value_or(TextEncoding::Win1252);
}

void ThrowTextReadFailure() {
    throw std::runtime_error(CouldNotReadToTheEndMessage());
}

std::vector<std::string> ReadTextLines(std::istream& in) {
    std::vector<std::string> lines;
    ForEachTextLine(in, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::optional<std::vector<std::string>> ReadTextFileLines(const std::filesystem::path& file) {
    InputFile in(file);
    if (!in)
        return std::nullopt;
    return ReadTextLines(in);
}

std::optional<TextFileStart> ReadTextFileStart(const std::filesystem::path& file,
                                               std::size_t maxBytes) {
    InputFile in(file);
    if (!in)
        return std::nullopt;
    // One byte more than wanted shows whether the file goes on: with maxBytes 10, a file of 10
    // bytes is not cut and one of 11 is. The last line of a cut start may be incomplete.
    std::string start(maxBytes + 1, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    TextFileStart read;
    read.cut = start.size() > maxBytes;
    start.resize(std::min(start.size(), maxBytes));
    std::istringstream text(start);
    read.lines = ReadTextLines(text);
    return read;
}

} // namespace flokk
