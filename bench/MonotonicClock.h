// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ctime>

namespace kestrine::bench {

// Nanoseconds on the monotonic clock, which the whole machine shares: a time taken in one
// process can be compared with one taken in another.
inline long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

} // namespace kestrine::bench
