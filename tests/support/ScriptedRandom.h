// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/RandomSource.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace kestrine {

// A generator whose values are given: forDie(4, 6) makes the next die of six faces a 4.
// Cycles through the script; counts its re-seeds and the values drawn.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> script) : script_(std::move(script)) {}
    static float forDie(int value, int faces) {
        return (static_cast<float>(value) - 0.5F) / static_cast<float>(faces);
    }

    void reseedFromClock() override { ++reseeds; }
    float nextSingle() override { return script_.at(next_++ % script_.size()); }
    std::size_t drawn() const { return next_; }

    int reseeds = 0;

private:
    std::vector<float> script_;
    std::size_t next_ = 0;
};

} // namespace kestrine
