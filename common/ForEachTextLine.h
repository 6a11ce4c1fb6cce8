#pragma once

// The text reader's line loop, a template so that the work done per line inlines.

#include "common/LineSplitter.h"
#include "common/ReadChunk.h"
#include "common/TextCodec.h"
#include "common/Utf16Pieces.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

enum class TextEncoding { Win1252, Utf8, Utf16Little, Utf16Big };

// The encoding a byte-order mark selects; carried gets what was read past the mark.
TextEncoding ReadByteOrderMark(std::istream& in, std::string& carried);

// What the start of a file holds: the encoding its byte-order mark selects; without one, UTF-16
// where every other byte is NUL (an editor's "Unicode" without a mark), another text with NUL
// bytes is no text at all (nullopt), else Windows-1252.
std::optional<TextEncoding> GuessTextEncoding(std::string_view start);
// The encoding of a text read from its start, as every reader of text takes it: by its byte-order
// mark, else by GuessTextEncoding on its first bytes (a text that is none is read as
// Windows-1252); carried gets what was read past the mark.
TextEncoding ReadTextStart(std::istream& in, std::string& carried);
[[noreturn]] void ThrowTextReadFailure();

template <typename OnLine> void ForEachTextLine(std::istream& in, OnLine&& onLine) {
    // A DOS end-of-file mark, which old programs leave after the last line, is no text.
    auto deliver = [&onLine](std::string_view line) {
        if (!line.empty() && line.back() == '\x1A') {
            line = line.substr(0, line.find_last_not_of('\x1A') + 1);
            if (line.empty())
                return;
        }
        onLine(line);
    };
    std::string carried;
    const TextEncoding encoding = ReadTextStart(in, carried);
    if (encoding == TextEncoding::Utf16Little || encoding == TextEncoding::Utf16Big) {
        LineSplitter splitter(deliver);
        Utf16Pieces pieces(in, encoding == TextEncoding::Utf16Little, carried);
        for (std::string_view piece = pieces.next(); !piece.empty(); piece = pieces.next())
            splitter.feed(piece);
        if (in.bad())
            ThrowTextReadFailure();
        splitter.finish();
        return;
    }
    auto split = [&](auto& lines) {
        LineSplitter splitter(lines);
        splitter.feed(carried);
        std::vector<char> buffer(ReadChunkBytes);
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) ||
               in.gcount() > 0)
            splitter.feed(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
        if (in.bad())
            ThrowTextReadFailure();
        splitter.finish();
    };
    if (encoding == TextEncoding::Utf8) {
        // Converted line by line: CR and LF never occur inside a UTF-8 sequence.
        auto convert = [&deliver](std::string_view line) { deliver(Utf8ToWin1252(line)); };
        split(convert);
    } else {
        split(deliver);
    }
}

} // namespace flokk
