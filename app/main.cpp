#include <cstdio>

int main() {
    std::puts("FlokkregORV: hovedvinduet er ikke ferdig enda.");
    return 0;
}
