// Entry point of the game. Grows into: parse flags, create the SDL backend, load assets, run the first scene.
#include <cstdio>

int main() {
    std::puts("Zimbrel Vrel");
    return 0;
}
