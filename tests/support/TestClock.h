// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Clock.h"

#include <cstdint>

namespace kestrine {

// A clock for tests: it reads ticks, and moves on by step at every reading. With step 0 it
// stands still, as a real clock does between two of its ticks; with a step it moves as a fast
// one would, and a run is still repeatable.
class TestClock final : public Clock {
public:
    explicit TestClock(std::uint64_t step = 0, std::uint64_t ticks = 1'700'000'000'000'000'000ULL)
        : ticks(ticks), step(step) {}
    std::uint64_t now() override { return ticks += step; }

    std::uint64_t ticks;
    std::uint64_t step;
};

} // namespace kestrine
