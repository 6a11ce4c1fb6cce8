#pragma once

// The repeated-conversion algorithm written out literally: convert the whole text, delete the
// character where the conversion stopped, and convert again. Quadratic, but plainly right; the
// fast routines are checked against it.

#include "common/IntText.h"
#include "common/RealText.h"

#include <cstdint>
#include <string>

namespace flokk::literal {

std::int64_t TextToInt(std::string text);
Extended TextToReal(std::string text);

} // namespace flokk::literal
