#include "common/DateText.h"

#include <cstdlib>
#include <string_view>

// Any text gives a date value or the typed error; nothing else may escape.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const flokk::DateValue value = flokk::TextToDate(text, 2026);
        if (value < 0 || value > 2958465) // 31 December 9999
            std::abort();
    } catch (const flokk::InvalidDateError&) {
    }
    return 0;
}
