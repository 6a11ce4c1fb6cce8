// Writes a register of ANIMALS animals (Sauer.Data) and a weighing result file of RECORDS
// records for them (Resultat.Txt) into FOLDER: generate_results RECORDS ANIMALS FOLDER
#include "ResultGenerator.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: generate_results RECORDS ANIMALS FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[3];
    const std::size_t animals = std::strtoull(argv[2], nullptr, 10);
    flokk::bench::GenerateRegister(animals).Lagre(folder / "Sauer.Data");
    flokk::bench::GenerateResultFile(folder / "Resultat.Txt", std::strtoull(argv[1], nullptr, 10),
                                     animals);
    return 0;
}
