/*
 * Decides whether a text is a web address and words the message for a portal setting that is not
 * one. The check looks at the scheme, the start of the host and the characters, and does not parse
 * the rest.
 */
#include "common/WebAddress.h"

#include "common/Translate.h"

#include <algorithm>
#include <cctype>

namespace flokk {

namespace {

// prefix must be in lower case, since only text is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == wanted;
           });
}

} // namespace

bool IsWebAddress(std::string_view address) {
    std::size_t rest = 0;
    if (StartsWithNoCase(address, "https://"))
        rest = 8;
    else if (StartsWithNoCase(address, "http://"))
        rest = 7;
    else
        return false;
    const std::string_view host = address.substr(rest, address.find_first_of("/?#", rest) - rest);
    if (host.empty() || host.front() == '@' || host.front() == ':')
        return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        // As a signed char, a UTF-8 byte from 0x80 up would be negative and count as a control
        // character.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F;
    });
}

namespace {

// A message box breaks a line after any "/": a word joiner after each keeps the path on one line.
std::string Unbroken(std::string_view path) {
    std::string kept;
    for (const char c : path) {
        kept += c;
        if (c == '/')
            kept += "\xE2\x81\xA0"; // U+2060
    }
    return kept;
}

} // namespace

std::string PortalAddressRefusedMessage(std::string_view address, std::string_view whereKept) {
    return Fill(Tr("WebAddress", "Innstillingen Portal er \"%1\", som ikke er en nettadresse "
                                 "(http:// eller https://). Flokkreg er ikke åpnet. Rett "
                                 "innstillingen i %2."),
                address, Unbroken(whereKept));
}

} // namespace flokk
