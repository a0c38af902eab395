#pragma once

#include "Conversions.h"
#include "Integer.h"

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

    // Rolls values.size() dice with the given faces, in one call for a whole roll. Each die is
    // the whole part of r x faces + 1 for the next r. The faces are taken as a Single, but the
    // product and the sum are formed in double precision, where both are exact: rounding the
    // sum to a Single could lift the largest r below 1 to faces + 1 (5 on four faces, 9 on
    // eight). For faces in the Integer range the die is in the Integer range too.
    // A generator may compute the same dice by other exact means.
    virtual void rollDice(std::span<Integer> values, Integer faces) {
        const double facesSingle = static_cast<float>(faces);
        for (Integer& value : values) {
            value = floorToInteger(static_cast<double>(nextSingle()) * facesSingle + 1.0);
        }
    }
};

} // namespace kestrine
