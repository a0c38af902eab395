// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Generator.h"

#include "tests/support/TestClock.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace kestrine {
namespace {

std::vector<float> draw(Generator& generator, int n) {
    std::vector<float> values;
    for (int i = 0; i < n; ++i) {
        values.push_back(generator.nextSingle());
    }
    return values;
}

// The expected values below were computed apart from this program, by a short script of the
// published reference algorithms: splitmix64 spreading the seed 0 over the four words (its
// first output, 0xe220a8397b1dcdaf, is the reference's), then xoshiro256** drawing.
TEST(Generator, DrawsAreXoshiro256StarStarSeededBySplitMix64) {
    TestClock clock;
    Generator generator(0, clock);
    for (const std::uint64_t expected : {0x99ec5f36cb75f2b4ULL, 0xbf6e1f784956452aULL,
                                         0x1a5f849d4933e6e0ULL, 0x6aa594f1262d2d2cULL}) {
        EXPECT_EQ(generator.nextRaw(), expected);
    }
}

// Each Single is the top 24 bits of one draw over 2^24: the draws above give 10087519,
// 12545567, 1728388 and 6989204.
TEST(Generator, SinglesAreTheTop24BitsOfOneDrawEach) {
    TestClock clock;
    Generator generator(0, clock);
    for (const float expected : {0x1.33d8bep-1F, 0x1.7edc3ep-1F, 0x1.a5f84p-4F, 0x1.aa965p-2F}) {
        EXPECT_EQ(generator.nextSingle(), expected);
    }
}

TEST(Generator, SingleFromBitsStaysBelowOne) {
    const struct {
        const char* name;
        std::uint64_t bits;
        float single;
    } rows[] = {
        {"all_bits", ~std::uint64_t{0}, 0x1.fffffep-1F}, // the largest Single below 1
        {"no_bits", 0, 0.0F},
        {"lowest_kept_bit", std::uint64_t{1} << 40, 0x1p-24F},
        {"only_dropped_bits", (std::uint64_t{1} << 40) - 1, 0.0F},
        {"top_bit", std::uint64_t{1} << 63, 0.5F},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Generator::singleFromBits(row.bits), row.single) << row.name;
    }
}

// The first re-seed mixes in the clock's reading (here 1.7e18) with the re-seed count: each
// word takes in one splitmix64 output of (reading ^ 0xd1b54a32d192ed03).
TEST(Generator, ReseedMixesTheClockIntoTheState) {
    TestClock clock;
    Generator generator(0, clock);
    generator.reseedFromClock();
    EXPECT_EQ(generator.nextRaw(), 0x2d50aacbcceb096dULL);
    EXPECT_EQ(generator.nextRaw(), 0x9564c1bd3b581d8dULL);
}

TEST(Generator, ReseedsDependOnTheClock) {
    TestClock clockA;
    TestClock clockB;
    Generator a(7, clockA);
    Generator b(7, clockB);
    clockB.ticks += 1;
    a.reseedFromClock();
    b.reseedFromClock();
    EXPECT_NE(draw(a, 10), draw(b, 10));
}

TEST(Generator, ReseedsWithinOneClockTickNeverRepeatARoll) {
    TestClock clock;
    Generator generator(1, clock);
    // As a quick roll does: 500 re-seeds in one tick, each followed by a few draws...
    std::set<std::vector<float>> rolls;
    for (int pass = 0; pass < 500; ++pass) {
        generator.reseedFromClock();
        rolls.insert(draw(generator, 3));
    }
    EXPECT_EQ(rolls.size(), 500U);

    // ...and re-seeds with no draw in between (rolls of zero dice) must not cancel out.
    std::set<std::vector<float>> firsts;
    for (int pass = 0; pass < 500; ++pass) {
        Generator copy = generator;
        firsts.insert(draw(copy, 2));
        generator.reseedFromClock();
    }
    EXPECT_EQ(firsts.size(), 500U);
}

TEST(Generator, EntropySeedsDiffer) {
    TestClock clock;
    Generator a = Generator::fromEntropy(clock);
    Generator b = Generator::fromEntropy(clock);
    EXPECT_NE(draw(a, 4), draw(b, 4));
}

} // namespace
} // namespace kestrine
