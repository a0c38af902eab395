#pragma once

#include "Clock.h"
#include "RandomSource.h"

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
    float nextSingle() override { return toSingle(nextRaw()); }
    // Each draw of 64 bits makes two dice: every bit of xoshiro256**'s output is of full
    // quality, so the 24 bits below the top 24 make a second Single as good as the first.
    // A Single made from 24 bits m is m / 2^24, so r x faces + 1 is (m x faces) / 2^24 + 1,
    // and its whole part is exactly (m x faces >> 24) + 1 in integer arithmetic, the shift
    // rounding down for negative faces as well.
    void rollDice(std::span<Integer> values, Integer faces) override {
        Integer* next = values.data();
        rollDiceInto(static_cast<int>(values.size()), faces, next, [](Integer* at, Integer die) {
            *at = die;
            return at + 1;
        });
    }

    // Rolls count dice exactly as rollDice does and hands each to step as it is drawn, with
    // what step returned for the die before (state starts it): a caller that writes the dice
    // down needs no array between drawing and writing.
    template <typename State, typename Step>
    State rollDiceInto(int count, Integer faces, State state, Step step) {
        // Drawn from a copy of the state: what step writes can then never be taken for it,
        // and the compiler keeps all 256 bits in registers.
        Words words = state_;
        int i = 0;
        for (; i + 1 < count; i += 2) {
            const std::uint64_t bits = next(words);
            state = step(state, dieFromBits(bits, faces));
            state = step(state, dieFromBits(bits << 24, faces));
        }
        if (i < count) {
            state = step(state, dieFromBits(next(words), faces));
        }
        state_ = words;
        return state;
    }

    // The die that the Single toSingle(bits) makes with the given faces.
    static Integer dieFromBits(std::uint64_t bits, Integer faces) {
        const auto m = static_cast<std::int64_t>(bits >> 40);
        return static_cast<Integer>(((m * faces) >> 24) + 1);
    }

    // The top 24 bits as a Single in [0, 1): every value is exact, the largest is the largest
    // Single below 1, so it can never round up to 1.
    static float toSingle(std::uint64_t bits) {
        return static_cast<float>(bits >> 40) * 0x1.0p-24F;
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
