#include <cstdio>

int main() {
    std::puts("tromble " TROMBLE_VERSION);
    return 0;
}
