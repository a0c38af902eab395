#pragma once

#include "RuntimeError.h"

#include <cstdint>

namespace kestrine {

// The program's whole numbers are 16 bits wide: counts, faces, die values, totals and
// character codes all live in -32768..32767, and arithmetic on them is checked.
using Integer = std::int16_t;

// Truth values use all bits set for true, so that "not true" is false bit for bit.
using Boolean = std::int16_t;
inline constexpr Boolean True = -1;
inline constexpr Boolean False = 0;

// a + b, or the overflow error when the sum leaves the Integer range.
inline Integer addChecked(Integer a, Integer b) {
    const int sum = int{a} + int{b};
    if (sum < -32768 || sum > 32767) {
        raiseOverflow();
    }
    return static_cast<Integer>(sum);
}

} // namespace kestrine
