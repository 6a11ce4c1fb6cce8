#pragma once

#include "register/Tdyra.h"

#include <filesystem>

namespace flokk::bench {

// A register of the given number of animals (numbers 000001 upwards, every fifth a lamb of
// 2011) and a weighing result file of the given number of records for them, tagged with the
// herd number 1234567, a few weights with the decimal point one place off.
Tdyra GenerateRegister(std::size_t animals);
void GenerateResultFile(const std::filesystem::path& file, std::size_t records, std::size_t animals,
                        unsigned seed = 1);

} // namespace flokk::bench
