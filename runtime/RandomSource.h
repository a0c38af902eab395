// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

namespace kestrine {

// What rolling dice needs of a pseudo-random generator. Tests script the values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Mixes the current time into the generator's state.
    virtual void reseedFromClock() = 0;
    // The next values.size() single-precision values r, each 0 <= r < 1, in order. Asked for a
    // block at a time: a roll of thousands of dice then costs one call per block, not per die.
    virtual void nextSingles(std::span<float> values) = 0;
};

} // namespace kestrine
