// Writes a synthetic flock file: generate_flock LINES ANIMALS FILE
#include "FlockGenerator.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: generate_flock LINES ANIMALS FILE\n", stderr);
        return 2;
    }
    flokk::bench::GenerateFlockFile(argv[3], std::strtoull(argv[1], nullptr, 10),
                                    std::strtoull(argv[2], nullptr, 10));
    return 0;
}
