// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the dice generator's raw output to standard output, without end, for statistical
// batteries such as dieharder:  generator-stream [DRAWS] | dieharder -a -g 200
//
// The generator is seeded and re-seeded exactly as the program does it during a quick roll:
// seeded once from the system's entropy and the clock, then re-seeded from the clock before
// every pass, each pass drawing DRAWS 64-bit values (default 1: a pass of one die, each die
// taking a draw of its own).
#include "runtime/Clock.h"
#include "runtime/Generator.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[]) {
    const long draws = argc > 1 ? std::atol(argv[1]) : 1;
    if (draws < 1) {
        std::fprintf(stderr, "usage: generator-stream [DRAWS-PER-RESEED >= 1]\n");
        return 2;
    }
    kestrine::SystemClock clock;
    kestrine::Generator generator = kestrine::Generator::fromEntropy(clock);
    std::vector<std::uint64_t> block(8192);
    for (;;) {
        for (std::size_t i = 0; i < block.size();) {
            generator.reseedFromClock();
            for (long k = 0; k < draws && i < block.size(); ++k) {
                block[i++] = generator.nextRaw();
            }
        }
        if (std::fwrite(block.data(), sizeof block[0], block.size(), stdout) != block.size()) {
            return 0; // the reader has had enough
        }
    }
}
