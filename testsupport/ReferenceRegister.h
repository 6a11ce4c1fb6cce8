#pragma once

// The register file's bytes for a list, written whole in one piece: the tests compare what the
// program saves in pieces (Tdyra::Lagre) and what an import leaves with it.

#include "register/Tdyra.h"
#include "register/Tsau.h"

#include <string>

namespace flokk::testing {

inline std::string EncodeRegister(const Tdyra& list) {
    std::string bytes(list.DyrLi.size() * TsauRecordSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    for (const TsauO& sheep : list.DyrLi) {
        EncodeTsau(sheep.Sau, out);
        out += TsauRecordSize;
    }
    return bytes;
}

} // namespace flokk::testing
