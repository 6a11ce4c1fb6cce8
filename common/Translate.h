#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace flokk {

// Every text the farmer reads is written here in Bokmål and looked up in the farm's written form
// where it is made: Tr("Kontekst", "tekst") is read by Qt's lupdate (as its translate), so the
// translators see each text with its context. Without a translator installed, the Bokmål itself.
std::string Tr(const char* context, const char* bokmal);

// Marks a text kept in a table for lupdate; it is looked up with Tr where it is shown.
#define FLOKK_TEXT(context, text) text

// What the front end installs once at start, before any text is made: the written form's text
// for a Bokmål one, empty when it has none.
using Translator = std::function<std::string(const char* context, const char* bokmal)>;
void InstallTranslator(Translator translator);

// One value put in a text's placeholder.
class TextValue {
  public:
    TextValue(std::string_view text) : m_text(text) {}
    TextValue(const std::string& text) : m_text(text) {}
    TextValue(const char* text) : m_text(text) {}
    // Every integer type by its own name: std::int64_t is long here and long long on Windows.
    TextValue(int number) : m_text(std::to_string(number)) {}
    TextValue(long number) : m_text(std::to_string(number)) {}
    TextValue(long long number) : m_text(std::to_string(number)) {}
    TextValue(unsigned number) : m_text(std::to_string(number)) {}
    TextValue(unsigned long number) : m_text(std::to_string(number)) {}
    TextValue(unsigned long long number) : m_text(std::to_string(number)) {}
    const std::string& text() const { return m_text; }

  private:
    std::string m_text;
};

// The text with %1 … %9 replaced by the values in that order, wherever a translation put them;
// a value is never read again for placeholders.
std::string Fill(std::string_view pattern, std::initializer_list<TextValue> values);

template <typename... Values> std::string Fill(std::string_view pattern, const Values&... values) {
    return Fill(pattern, {TextValue(values)...});
}

} // namespace flokk
