// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Clock.h"

#include <chrono>
#include <ctime>

namespace kestrine {

std::uint64_t SystemClock::now() {
    // Every roll re-seeds from the clock, up to 500 times a request: the coarse clock reads in
    // a few nanoseconds instead of tens. Its ticks are milliseconds long, which re-seeding
    // allows for: it never relies on the clock having moved.
    timespec time{};
    if (clock_gettime(CLOCK_REALTIME_COARSE, &time) == 0) {
        return static_cast<std::uint64_t>(time.tv_sec) * 1'000'000'000U +
               static_cast<std::uint64_t>(time.tv_nsec);
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

} // namespace kestrine
