// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kestrine {

// Where re-seeding gets the time from; tests put a frozen or scripted clock in its place.
class Clock {
public:
    virtual ~Clock() = default;
    // Ticks of some fixed length since some fixed moment; only changes matter.
    virtual std::uint64_t now() = 0;
};

// The system's real-time clock, in nanoseconds since 1970.
class SystemClock final : public Clock {
public:
    std::uint64_t now() override;
};

} // namespace kestrine
