#include "Generator.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace kestrine {
namespace {

// A clock that only moves when told to.
class FrozenClock final : public Clock {
public:
    std::uint64_t now() override { return ticks; }
    std::uint64_t ticks = 1'000'000;
};

std::vector<float> draw(Generator& generator, int n) {
    std::vector<float> values;
    for (int i = 0; i < n; ++i) {
        values.push_back(generator.nextSingle());
    }
    return values;
}

TEST(Generator, SingleIsBelowOneEvenForTheLargestDraw) {
    const float largest = Generator::toSingle(~std::uint64_t{0});
    EXPECT_LT(largest, 1.0F);
    EXPECT_EQ(largest, std::nextafter(1.0F, 0.0F));
    EXPECT_EQ(Generator::toSingle(0), 0.0F);
    EXPECT_EQ(Generator::toSingle(std::uint64_t{1} << 40), 0x1.0p-24F);
}

TEST(Generator, SameSeedAndClockGiveTheSameSequence) {
    FrozenClock clock;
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
    FrozenClock clockA;
    FrozenClock clockB;
    Generator a(7, clockA);
    Generator b(7, clockB);
    clockB.ticks += 1;
    a.reseedFromClock();
    b.reseedFromClock();
    EXPECT_NE(draw(a, 10), draw(b, 10));
}

TEST(Generator, ReseedsWithinOneClockTickNeverRepeatARoll) {
    FrozenClock clock;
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
    FrozenClock clock;
    Generator a = Generator::fromEntropy(clock);
    Generator b = Generator::fromEntropy(clock);
    EXPECT_NE(draw(a, 4), draw(b, 4));
}

} // namespace
} // namespace kestrine
