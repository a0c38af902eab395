// Rolls ROLLS x COUNTdFACES through the program's roll routine and prints each total, as a
// command-line dice roller would: roll_probe ROLLS COUNT FACES
#include "Clock.h"
#include "Generator.h"
#include "MainWindowBehaviour.h"
#include "NullWindow.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: roll_probe ROLLS COUNT FACES\n");
        return 2;
    }
    const int rolls = std::atoi(argv[1]);
    const auto count = static_cast<kestrine::Integer>(std::atoi(argv[2]));
    const auto faces = static_cast<kestrine::Integer>(std::atoi(argv[3]));
    kestrine::SystemClock clock;
    kestrine::Generator generator = kestrine::Generator::fromEntropy(clock);
    kestrine::bench::NullWindow window;
    kestrine::MainWindowBehaviour behaviour(window, generator);
    for (int roll = 0; roll < rolls; ++roll) {
        std::printf("%d ", behaviour.RollDice(count, faces));
    }
    std::printf("\n");
    return 0;
}
