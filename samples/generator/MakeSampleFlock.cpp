// Writes the sample flock file: make_sample_flock FILE
#include "SampleFlock.h"

#include <cstdio>
#include <fstream>

// Sends the text SampleFlockFile builds to the named file in binary mode, which keeps its CR LF
// line ends as they are, and returns 1 if writing fails.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: make_sample_flock FILE\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << flokk::samples::SampleFlockFile();
    return out.flush() ? 0 : 1;
}
