/*
 * Looks texts up through one installed function and puts values into numbered placeholders. Tr
 * reads that function without a lock, so it must not be replaced while another thread may call Tr.
 */
#include "common/Translate.h"

#include <utility>
#include <vector>

namespace flokk {

namespace {

Translator& InstalledTranslator() {
    static Translator translator;
    return translator;
}

} // namespace

void InstallTranslator(Translator translator) {
    InstalledTranslator() = std::move(translator);
}

std::string Tr(const char* context, const char* bokmal) {
    // A std::function that holds nothing tests false, so Tr works before any installation.
    if (const Translator& translator = InstalledTranslator()) {
        std::string translated = translator(context, bokmal);
        if (!translated.empty())
            return translated;
    }
    return bokmal;
}

std::string Fill(std::string_view pattern, std::initializer_list<TextValue> values) {
    const std::vector<TextValue> given(values);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            // "%0", a last "%" and a number without a value stay as written. Only one digit is
            // read: "%12" is the first value followed by "2".
            if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < given.size()) {
                text += given[static_cast<std::size_t>(next - '1')].text();
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace flokk
