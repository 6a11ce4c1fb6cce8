#pragma once

#include "register/Tdyra.h"

#include <filesystem>

namespace flokk::bench {

// A register of the given number of animals (numbers from firstNumber upwards, six digits,
// every fifth a lamb of 2011) and a weighing result file of the given number of records for
// them, tagged with the herd number 1234567 and the number's last five digits, a few weights with
// the decimal point one place off.
Tdyra GenerateRegister(std::size_t animals, std::size_t firstNumber = 1);
void GenerateResultFile(const std::filesystem::path& file, std::size_t records, std::size_t animals,
                        unsigned seed = 1);

} // namespace flokk::bench
