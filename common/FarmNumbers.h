#pragma once

#include <string>
#include <string_view>

namespace flokk {

// The producer prefix used in the tags of animals born before 2008: characters 2 to 9 of the
// producer number filled on the left with "0" to ten characters. Only a number strictly between
// 100000000 and 2100000000 (read as text, narrowed to 32 bits) gives one; otherwise the prefix
// derived before stays.
std::string DeriveProducerPrefix(std::string_view producerNumber, const std::string& oldPrefix);

// What the user is told when they are not (UTF-8).
std::string NumbersNotPlausibleMessage();

// The numbers are plausible enough to leave the settings page, and so to be used by any command:
// digits alone, no more than their boxes take (10 and 7), read as at least 100000000 and 1000000.
bool NumbersArePlausible(std::string_view producerNumber, std::string_view herdNumber);
bool ProducerNumberIsPlausible(std::string_view producerNumber);
bool HerdNumberIsPlausible(std::string_view herdNumber);

} // namespace flokk
