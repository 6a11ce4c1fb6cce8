/*
 * Aborts when the fast reading of a real number differs from the literal one.
 */
#include "LiteralConversions.h"
#include "common/RealText.h"

#include <cmath>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const flokk::Extended fast = flokk::TextToReal(text);
    const flokk::Extended slow = flokk::literal::TextToReal(text);
    // NaN never equals itself, so two NaNs are matched separately.
    if (!(fast == slow || (std::isnan(fast) && std::isnan(slow))))
        std::abort();
    return 0;
}
