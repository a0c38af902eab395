// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Clock.h"
#include "runtime/RandomSource.h"

#include <array>
#include <cstdint>

namespace kestrine {

// xoshiro256**: 256 bits of state, period 2^256 - 1, passes the usual statistical batteries,
// about a nanosecond a draw.
//
// Re-seeding mixes the clock into the state instead of replacing it, together with a count of
// re-seeds, so that re-seeding any number of times within one clock tick still gives a fresh
// sequence each time: a quick roll re-seeds 500 times in a few milliseconds.
class Generator final : public RandomSource {
public:
    // A generator whose sequence is fixed by seed, re-seeding from the given clock.
    Generator(std::uint64_t seed, Clock& clock);

    // The program's generator: seeded from the operating system's entropy and the clock.
    static Generator fromEntropy(Clock& clock);

    void reseedFromClock() override;
    // The top 24 bits of the next draw, as a Single.
    float nextSingle() override { return singleFromBits(nextRaw()); }

    // The next 64 bits of xoshiro256**.
    std::uint64_t nextRaw() {
        const auto rotateLeft = [](std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
        const std::uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotateLeft(state_[3], 45);
        return result;
    }

    // The top 24 bits as a Single in [0, 1): every value is exact, and the largest is the
    // largest Single below 1, so it can never round up to 1.
    static float singleFromBits(std::uint64_t bits) {
        return static_cast<float>(bits >> 40) * 0x1.0p-24F;
    }

private:
    void mixIn(std::uint64_t value);

    std::array<std::uint64_t, 4> state_{};
    std::uint64_t reseeds_ = 0;
    Clock* clock_;
};

} // namespace kestrine
