#include "common/TextFile.h"

#include "common/ReadChunk.h"

#include "common/SaveFile.h"

#include "common/TextCodec.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace flokk {

namespace {

enum class Encoding { Win1252, Utf8, Utf16Little, Utf16Big };

// The first CR or LF from start: two library searches (find_first_of would search the set once
// per character).
std::size_t LineEnd(std::string_view text, std::size_t start) {
    const std::size_t lf = text.find('\n', start);
    const std::size_t limit = lf == std::string_view::npos ? text.size() : lf;
    const void* cr = std::memchr(text.data() + start, '\r', limit - start);
    return cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - text.data()) : lf;
}

// Splits text arriving in pieces into lines at CR LF, CR or LF.
class LineSplitter {
  public:
    explicit LineSplitter(const std::function<void(std::string_view)>& onLine) : m_onLine(onLine) {}

    void feed(std::string_view piece) {
        std::size_t start = 0;
        if (m_afterCr && !piece.empty()) {
            m_afterCr = false;
            if (piece.front() == '\n')
                start = 1; // the LF of a CR LF split between two pieces
        }
        while (start < piece.size()) {
            const std::size_t end = LineEnd(piece, start);
            if (end == std::string_view::npos) {
                m_partial.append(piece.substr(start));
                return;
            }
            deliver(piece.substr(start, end - start));
            if (piece[end] == '\r') {
                if (end + 1 == piece.size()) {
                    m_afterCr = true;
                    return;
                }
                start = end + (piece[end + 1] == '\n' ? 2 : 1);
            } else {
                start = end + 1;
            }
        }
    }

    void finish() {
        if (!m_partial.empty())
            deliver({});
    }

  private:
    void deliver(std::string_view tail) {
        if (m_partial.empty()) {
            m_onLine(tail);
            return;
        }
        m_partial.append(tail);
        m_onLine(m_partial);
        m_partial.clear();
    }

    const std::function<void(std::string_view)>& m_onLine;
    std::string m_partial;
    bool m_afterCr = false;
};

} // namespace

void ForEachTextLine(std::istream& in, const std::function<void(std::string_view)>& onLine) {
    char mark[3] = {};
    in.read(mark, 3);
    const auto got = static_cast<std::size_t>(in.gcount());
    const std::string_view start(mark, got);
    Encoding encoding = Encoding::Win1252;
    std::string_view carried = start;
    if (start.substr(0, 3) == "\xEF\xBB\xBF") {
        encoding = Encoding::Utf8;
        carried = {};
    } else if (start.substr(0, 2) == "\xFF\xFE" || start.substr(0, 2) == "\xFE\xFF") {
        encoding = start[0] == '\xFF' ? Encoding::Utf16Little : Encoding::Utf16Big;
        carried = start.substr(2);
    }

    if (encoding == Encoding::Utf16Little || encoding == Encoding::Utf16Big) {
        std::string bytes(carried);
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::u16string units;
        units.reserve(bytes.size() / 2);
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const auto first = static_cast<unsigned char>(bytes[i]);
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            units.push_back(static_cast<char16_t>(
                encoding == Encoding::Utf16Little ? first | (second << 8) : (first << 8) | second));
        }
        LineSplitter splitter(onLine);
        splitter.feed(Utf8ToWin1252(Utf16ToUtf8(units)));
        splitter.finish();
        return;
    }

    // UTF-8 is converted line by line: CR and LF never occur inside a UTF-8 sequence.
    std::function<void(std::string_view)> convert = [&](std::string_view line) {
        onLine(Utf8ToWin1252(line));
    };
    LineSplitter splitter(encoding == Encoding::Utf8 ? convert : onLine);
    splitter.feed(carried);
    std::vector<char> buffer(ReadChunkBytes);
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
        splitter.feed(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
    if (in.bad())
        throw std::runtime_error("Kunne ikke lese fila til endes.");
    splitter.finish();
}

std::vector<std::string> ReadTextLines(std::istream& in) {
    std::vector<std::string> lines;
    ForEachTextLine(in, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::optional<std::vector<std::string>> ReadTextFileLines(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw std::runtime_error("\"" + PathText(file) +
                                 "\" er ikke en vanlig fil og kan ikke leses.");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return ReadTextLines(in);
}

} // namespace flokk
