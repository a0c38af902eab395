#pragma once

#include <span>

namespace kestrine {

// What rolling dice needs of a pseudo-random generator. Tests script the values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Mixes the current time into the generator's state.
    virtual void reseedFromClock() = 0;
    // The next single-precision value r with 0 <= r < 1.
    virtual float nextSingle() = 0;
    // The next values.count() values, for a whole roll in one call. A generator may make them
    // differently from calls of nextSingle, but by the same rules.
    virtual void nextSingles(std::span<float> values) {
        for (float& value : values) {
            value = nextSingle();
        }
    }
};

} // namespace kestrine
