#include "common/FarmNumbers.h"

#include "common/FieldText.h"
#include "common/NumberText.h"

#include <cstdint>

namespace flokk {

std::string DeriveProducerPrefix(std::string_view producerNumber, const std::string& oldPrefix) {
    const auto narrowed = static_cast<std::int32_t>(static_cast<std::uint32_t>(
        static_cast<std::uint64_t>(TextToInt(producerNumber)) & 0xFFFFFFFFu));
    if (narrowed <= 100000000 || narrowed >= 2100000000)
        return oldPrefix;
    return PadLeft(producerNumber, '0', 10).substr(1, 8);
}

bool NumbersArePlausible(std::string_view producerNumber, std::string_view herdNumber) {
    return HerdNumberIsPlausible(herdNumber) && ProducerNumberIsPlausible(producerNumber);
}

bool ProducerNumberIsPlausible(std::string_view producerNumber) {
    return TextToInt(producerNumber) >= 100000000;
}

bool HerdNumberIsPlausible(std::string_view herdNumber) {
    return TextToInt(herdNumber) >= 1000000;
}

} // namespace flokk
