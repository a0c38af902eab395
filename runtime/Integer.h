// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kestrine {

// The program's whole numbers are 16 bits wide: counts, faces, die values, totals and
// character codes all live in -32768..32767, and arithmetic on them is checked.
using Integer = std::int16_t;

// a + b into sum; false, with sum left as it was, when the sum would leave the Integer range.
// Integer additions never wrap: the caller raises the overflow error instead, and can say
// which addition it was.
[[nodiscard]] inline bool addWithinRange(Integer a, Integer b, Integer& sum) {
    Integer result = 0;
    if (__builtin_add_overflow(a, b, &result)) {
        return false;
    }
    sum = result;
    return true;
}

} // namespace kestrine
