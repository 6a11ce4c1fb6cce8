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
[[noreturn]] void ThrowTextReadFailure();

template <typename OnLine> void ForEachTextLine(std::istream& in, OnLine&& onLine) {
    std::string carried;
    const TextEncoding encoding = ReadByteOrderMark(in, carried);
    if (encoding == TextEncoding::Utf16Little || encoding == TextEncoding::Utf16Big) {
        LineSplitter splitter(onLine);
        Utf16Pieces pieces(in, encoding == TextEncoding::Utf16Little, carried);
        for (std::string_view piece = pieces.next(); !piece.empty(); piece = pieces.next())
            splitter.feed(piece);
        if (in.bad())
            ThrowTextReadFailure();
        splitter.finish();
        return;
    }
    auto split = [&](auto& deliver) {
        LineSplitter splitter(deliver);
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
        auto convert = [&onLine](std::string_view line) { onLine(Utf8ToWin1252(line)); };
        split(convert);
    } else {
        split(onLine);
    }
}

} // namespace flokk
