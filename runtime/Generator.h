// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"
#include "RandomSource.h"

#include <array>
#include <cstdint>
#include <span>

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
    // Each draw of 64 bits makes two Singles: every bit of xoshiro256**'s output is of full
    // quality, so the 24 bits below the top 24 make a second Single as good as the first.
    void nextSingles(std::span<float> values) override;

    // The top 24 bits as a Single in [0, 1): every value is exact, the largest is the largest
    // Single below 1, so it can never round up to 1.
    static float toSingle(std::uint64_t bits) {
        // Through a signed 32-bit value, which converts in one instruction; an unsigned 64-bit
        // one takes several.
        return static_cast<float>(static_cast<std::int32_t>(bits >> 40)) * 0x1.0p-24F;
    }

    // The next 64 raw bits.
    std::uint64_t nextRaw() { return next(state_); }

private:
    using Words = std::array<std::uint64_t, 4>;
    static std::uint64_t rotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    // xoshiro256**: the next output, advancing the state.
    static std::uint64_t next(Words& state) {
        const std::uint64_t result = rotateLeft(state[1] * 5, 7) * 9;
        const std::uint64_t t = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= t;
        state[3] = rotateLeft(state[3], 45);
        return result;
    }
    void mixIn(std::uint64_t value);

    Words state_{};
    std::uint64_t reseeds_ = 0;
    Clock* clock_;
};

} // namespace kestrine
