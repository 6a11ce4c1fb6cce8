// The browser's stand-in for the window's tests: notes each address it is asked to open in the
// file "opened" beside itself, and ends.

#include "common/ProgramFolder.h"

#include <fstream>

int main(int argc, char* argv[]) {
    std::ofstream(flokk::ProgramFolder(argv[0]) / "opened", std::ios::app)
        << (argc > 1 ? argv[1] : "") << "\n";
    return 0;
}
