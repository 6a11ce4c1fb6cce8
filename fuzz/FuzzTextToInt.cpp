#include "LiteralConversions.h"
#include "common/IntText.h"

#include <cstdlib>
#include <string>

// The fast reading must give what the literal repeated conversion gives, for any bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096)
        return 0; // the literal algorithm is quadratic; longer texts add nothing here
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (flokk::TextToInt(text) != flokk::literal::TextToInt(text))
        std::abort();
    return 0;
}
