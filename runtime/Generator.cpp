// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Generator.h"

#include <random>

namespace kestrine {

namespace {

// splitmix64: a bijective 64-bit mixer, the recommended way to spread a seed over xoshiro's
// state. Different inputs give different outputs.
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

Generator::Generator(std::uint64_t seed, Clock& clock) : clock_(&clock) {
    for (auto& word : state_) {
        word = splitMix(seed);
    }
}

Generator Generator::fromEntropy(Clock& clock) {
    std::random_device entropy;
    const std::uint64_t seed = (std::uint64_t{entropy()} << 32) ^ entropy();
    return Generator(seed ^ clock.now(), clock);
}

void Generator::mixIn(std::uint64_t value) {
    std::uint64_t mixer = value;
    for (auto& word : state_) {
        word ^= splitMix(mixer);
    }
    // The all-zero state is the one state xoshiro never leaves.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) {
        state_[0] = 1;
    }
}

void Generator::reseedFromClock() {
    // The re-seed count makes the value mixed in differ even when the clock has not moved;
    // multiplying by an odd constant keeps distinct counts distinct.
    ++reseeds_;
    mixIn(clock_->now() ^ (reseeds_ * 0xD1B54A32D192ED03ULL));
}

} // namespace kestrine
