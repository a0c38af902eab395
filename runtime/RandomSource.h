// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kestrine {

// What rolling dice needs of a pseudo-random generator. Tests script the values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Mixes the current time into the generator's state.
    virtual void reseedFromClock() = 0;
    // The next single-precision value r, 0 <= r < 1.
    virtual float nextSingle() = 0;
};

} // namespace kestrine
