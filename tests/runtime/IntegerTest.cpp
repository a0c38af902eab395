// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Integer.h"

#include <gtest/gtest.h>

namespace kestrine {
namespace {

// Checks addWithinRange at and beyond both ends of the Integer range: its return value tells
// whether the sum fits, and its last argument receives the sum only then.
struct Addition {
    Integer a, b;
};

TEST(IntegerAddition, StaysExactInsideTheRange) {
    const struct {
        Integer a, b, sum;
    } inside[] = {{32766, 1, 32767}, {-32767, -1, -32768}, {32767, -32768, -1}, {0, 0, 0}};
    for (const auto& row : inside) {
        // No row expects 7, so a sum that was never written shows up.
        Integer sum = 7;
        EXPECT_TRUE(addWithinRange(row.a, row.b, sum)) << row.a << " + " << row.b;
        EXPECT_EQ(sum, row.sum) << row.a << " + " << row.b;
    }
}

TEST(IntegerAddition, RefusesToWrapAndLeavesTheSumAlone) {
    // In 16 bits 20000 + 20000 would wrap to -25536, so sums far outside are tried as well as
    // those one step past an end.
    const Addition outside[] = {{32767, 1}, {-32768, -1}, {20000, 20000}, {-20000, -20000}};
    for (const auto& row : outside) {
        Integer sum = 7;
        EXPECT_FALSE(addWithinRange(row.a, row.b, sum)) << row.a << " + " << row.b;
        EXPECT_EQ(sum, 7) << row.a << " + " << row.b;
    }
}

} // namespace
} // namespace kestrine
