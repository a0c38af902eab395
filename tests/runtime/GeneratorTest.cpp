// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Generator.h"

#include "TestClock.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace kestrine {
namespace {

std::vector<float> draw(Generator& generator, int n) {
    std::vector<float> values(static_cast<std::size_t>(n));
    generator.nextSingles(values);
    return values;
}

TEST(Generator, SingleIsBelowOneEvenForTheLargestDraw) {
    const float largest = Generator::toSingle(~std::uint64_t{0});
    EXPECT_LT(largest, 1.0F);
    EXPECT_EQ(largest, std::nextafter(1.0F, 0.0F));
    EXPECT_EQ(Generator::toSingle(0), 0.0F);
    EXPECT_EQ(Generator::toSingle(std::uint64_t{1} << 40), 0x1.0p-24F);
}

// Each 64-bit draw makes two Singles, from its top 24 bits and the 24 below them, in order;
// an odd last value takes a draw of its own.
TEST(Generator, SinglesTakeBothHalvesOfEachDrawInOrder) {
    TestClock clock;
    Generator singles(5, clock);
    Generator raw(5, clock);
    const std::vector<float> values = draw(singles, 7);
    for (std::size_t i = 0; i < values.size(); i += 2) {
        const std::uint64_t bits = raw.nextRaw();
        EXPECT_EQ(values[i], Generator::toSingle(bits)) << i;
        if (i + 1 < values.size()) {
            EXPECT_EQ(values[i + 1], Generator::toSingle(bits << 24)) << i;
        }
    }
    // A block of one is the top of a fresh draw: nothing is left over from the odd last value.
    EXPECT_EQ(draw(singles, 1)[0], Generator::toSingle(raw.nextRaw()));
}

TEST(Generator, SameSeedAndClockGiveTheSameSequence) {
    TestClock clock;
    Generator a(42, clock);
    Generator b(42, clock);
    Generator other(43, clock);
    const std::vector<float> fromA = draw(a, 100);
    EXPECT_EQ(fromA, draw(b, 100));
    EXPECT_NE(fromA, draw(other, 100));

    a.reseedFromClock();
    b.reseedFromClock();
    EXPECT_EQ(draw(a, 100), draw(b, 100));
}

TEST(Generator, ReseedMixesInTheClock) {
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
