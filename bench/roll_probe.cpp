// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// Rolls ROLLS x COUNTdFACES through the program's roll routine and prints every roll's line
// with all its dice ("3d6: 4 + 2 + 6 = 12"), as a command-line dice roller prints each roll:
//   roll_probe ROLLS COUNT FACES
#include "bench/NullWindow.h"
#include "dice/MainWindowBehaviour.h"
#include "runtime/Clock.h"
#include "runtime/Generator.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Prints each actual rolls line the routine writes, one line of output per roll. The lines
// hold digits and ASCII signs only, so each character is one byte.
class PrintingWindow final : public kestrine::bench::NullWindow {
public:
    void setText(kestrine::Box box, kestrine::TextView text) override {
        if (box.kind != kestrine::Box::Kind::ActualRolls) {
            return;
        }
        bytes_.resize(text.size() + 1);
        // Through plain pointers: a store through the string's own operator[] might change the
        // string itself as far as the compiler knows, and the loop would go a byte at a time.
        char* out = bytes_.data();
        const char16_t* in = text.data();
        for (std::size_t i = 0; i < text.size(); ++i) {
            out[i] = static_cast<char>(in[i]);
        }
        out[text.size()] = '\n';
        std::fwrite(bytes_.data(), 1, bytes_.size(), stdout);
    }

private:
    std::string bytes_;
};

} // namespace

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
    PrintingWindow window;
    kestrine::MainWindowBehaviour behaviour(window, generator);
    for (int roll = 0; roll < rolls; ++roll) {
        behaviour.RollDice(count, faces);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
