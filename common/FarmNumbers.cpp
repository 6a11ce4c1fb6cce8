/*
 * Checks the producer and herd numbers and derives the tag prefix from the former. Both checks
 * test the characters and length first, then the size of the number.
 */
#include "common/FarmNumbers.h"

#include "common/FieldText.h"
#include "common/IntText.h"
#include "common/Translate.h"

#include <algorithm>
#include <cstdint>

namespace flokk {

std::string DeriveProducerPrefix(std::string_view producerNumber, const std::string& oldPrefix) {
    // Keeps the low 32 bits, read as signed, so a large number can turn negative and fail the
    // range below.
    const auto narrowed = static_cast<std::int32_t>(static_cast<std::uint32_t>(
        static_cast<std::uint64_t>(TextToInt(producerNumber)) & 0xFFFFFFFFu));
    if (narrowed <= 100000000 || narrowed >= 2100000000)
        return oldPrefix;
    // "1234567890" gives "23456789"; "123456789" is first filled to "0123456789" and gives
    // "12345678".
    return PadLeft(producerNumber, '0', 10).substr(1, 8);
}

std::string NumbersNotPlausibleMessage() {
    return Tr("FarmNumbers",
              "Det er viktig at både produsentnummer og dyreholdsnummer er rett utfylt.");
}

bool NumbersArePlausible(std::string_view producerNumber, std::string_view herdNumber) {
    return HerdNumberIsPlausible(herdNumber) && ProducerNumberIsPlausible(producerNumber);
}

namespace {

// Digits alone, as many as the box holds: the numbers name the upload file and make the tags.
bool DigitsForTheBox(std::string_view number, std::size_t longest) {
    return number.size() <= longest &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool ProducerNumberIsPlausible(std::string_view producerNumber) {
    return DigitsForTheBox(producerNumber, 10) && TextToInt(producerNumber) >= 100000000;
}

bool HerdNumberIsPlausible(std::string_view herdNumber) {
    // Together the two tests demand seven digits without a leading zero: "0123456" reads as 123456
    // and fails.
    return DigitsForTheBox(herdNumber, 7) && TextToInt(herdNumber) >= 1000000;
}

} // namespace flokk
