#include "common/TextFile.h"

#include "common/TextCodec.h"

#include <fstream>
#include <iterator>

namespace flokk {

namespace {

std::string ToWin1252(const std::string& bytes) {
    auto starts = [&](std::string_view mark) { return bytes.compare(0, mark.size(), mark) == 0; };
    if (starts("\xEF\xBB\xBF"))
        return Utf8ToWin1252(std::string_view(bytes).substr(3));
    const bool little = starts("\xFF\xFE");
    if (little || starts("\xFE\xFF")) {
        std::u16string units;
        units.reserve(bytes.size() / 2);
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const auto first = static_cast<unsigned char>(bytes[i]);
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            units.push_back(
                static_cast<char16_t>(little ? first | (second << 8) : (first << 8) | second));
        }
        return Utf8ToWin1252(Utf16ToUtf8(units));
    }
    return bytes;
}

} // namespace

std::vector<std::string> ReadTextLines(std::istream& in) {
    const std::string text = ToWin1252(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::optional<std::vector<std::string>> ReadTextFileLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return ReadTextLines(in);
}

} // namespace flokk
