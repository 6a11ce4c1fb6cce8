#pragma once

#include "register/TsauO.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace flokk {

// The register file could not be read after it was opened.
class RegisterReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The largest register read: a million animals of 24 bytes.
constexpr std::uintmax_t LargestRegisterBytes = 24u * 1024 * 1024;
constexpr std::size_t LargestRegisterAnimals = LargestRegisterBytes / TsauRecordSize;

// The animal list, loaded from and saved to Sauer.Data.
class Tdyra {
  public:
    std::vector<TsauO> DyrLi;

    Tdyra() = default;
    Tdyra(Tdyra&&) = default;
    Tdyra& operator=(Tdyra&&) = default;

    std::size_t Antall() const { return DyrLi.size(); }

    // Appends the records of a register file; false when there is none. Throws RegisterReadError
    // when it is there but cannot be read, or reading fails after it was opened.
    bool Hent(const std::filesystem::path& filnavn);
    // Replaces the file with every animal, first to last; the old file stays whole when this
    // fails (FileWriteError).
    void Lagre(const std::filesystem::path& filnavn);

    void append(TsauO sheep) { DyrLi.push_back(std::move(sheep)); }
};

// The list of a register file's bytes.

// The animals a register file holds, by its size: 0 when there is none to read (missing,
// unreadable, no plain file, larger than a register is read).
std::size_t RegisterAnimalCount(const std::filesystem::path& file);

// Walks the register file animal by animal without holding it, for a command that only walks it.
// False when there is no register to read (as Tdyra::Hent); throws RegisterReadError as it does,
// and for a register that is there but cannot be read, naming it and why.
bool ForEachRegisterAnimal(const std::filesystem::path& file,
                           const std::function<void(const TsauO&)>& onAnimal);
// The same from an open register; throws RegisterReadError when reading fails.
void ForEachRegisterAnimal(std::istream& in, const std::function<void(const TsauO&)>& onAnimal);

} // namespace flokk
