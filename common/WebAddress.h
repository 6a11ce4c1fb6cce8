#pragma once

#include <string>
#include <string_view>

namespace flokk {

// An address the browser may be handed: http or https with a host, no blanks or control
// characters. Anything else (a file, a program's path, an option) the system's opener would run
// or read as something other than a web page.
bool IsWebAddress(std::string_view address);

// Why the portal setting was not opened (UTF-8): the setting's name, its value and where it is
// kept.
std::string PortalAddressRefusedMessage(std::string_view address, std::string_view whereKept);

} // namespace flokk
