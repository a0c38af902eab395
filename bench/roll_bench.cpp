// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// Nanoseconds per die through RollDice, against the floor: the same line of dice, written on
// its own the fastest known way. Shown with no target: no user waits on the routine alone, and
// the quick roll, which users do feel, carries the target for the roll as a whole.
#include "bench/NullWindow.h"
#include "bench/Report.h"
#include "bench/RollFloor.h"
#include "dice/MainWindowBehaviour.h"
#include "runtime/Generator.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <vector>

using namespace kestrine;
using namespace kestrine::bench;

namespace {

// Tells the compiler that the memory behind p may be read: the line a roll writes is never
// looked at here, and must not be optimised away for that.
void keep(const void* p) {
    asm volatile("" : : "r"(p) : "memory");
}

// Nanoseconds that `times` runs of work take together, on the steady clock.
template <typename Work> double nanoseconds(int times, Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < times; ++run) {
        work();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
        .count();
}

struct PerDie {
    double routine;
    double floor;
};

// The fastest of many short batches, the routine's and the floor's in turns. On this shared
// machine another tenant's load comes and goes within milliseconds and slows some code more
// than other code: short batches taken in turns let each side's fastest batch come from the
// same quiet moments, and the fastest is the nearest to what the code itself costs.
PerDie perDie(int dice) {
    SystemClock clock;
    Generator generator = Generator::fromEntropy(clock);
    NullWindow window;
    MainWindowBehaviour behaviour(window, generator);
    RollFloor floor(42);
    std::vector<char16_t> line(15 + 9 * static_cast<std::size_t>(dice) + 8);
    // The faces arrive at run time, as they do in the routine: a faces count the compiler
    // could see would turn the multiplication of the draw into a cheaper one.
    volatile int facesAtRunTime = 6;
    const int faces = facesAtRunTime;
    const auto count = static_cast<Integer>(dice);

    // About half a millisecond a batch.
    const int times = std::max(1, 150'000 / dice);
    constexpr int batches = 2000;
    double routineBest = std::numeric_limits<double>::infinity();
    double floorBest = routineBest;
    volatile int sink = 0;
    for (int batch = 0; batch < batches; ++batch) {
        floorBest = std::min(floorBest, nanoseconds(times, [&] {
                                 sink = floor.roll(line.data(), dice, faces).total;
                                 keep(line.data());
                             }));
        routineBest = std::min(routineBest, nanoseconds(times, [&] {
                                   sink = behaviour.RollDice(count, static_cast<Integer>(faces));
                               }));
    }
    const double perBatch = static_cast<double>(times) * dice;
    return {routineBest / perBatch, floorBest / perBatch};
}

} // namespace

int main() {
    // One die costs mostly the re-seed from the clock that every roll starts with.
    const PerDie one = perDie(1);
    reportInformation("RollDice, 1 die, per die", one.routine, one.floor, "ns");
    for (const int dice : {100, 3000}) {
        const PerDie figures = perDie(dice);
        reportInformation("RollDice, " + std::to_string(dice) + " dice, per die", figures.routine,
                          figures.floor, "ns");
    }
    return 0;
}
