#include <cstdio>

int main() {
    std::printf("sarangbang %s\n", SARANGBANG_VERSION);
    return 0;
}
