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

// The generator's integer dice must be exactly the whole part of r x faces + 1 formed in
// double precision from the same Single r, for every kind of faces, extremes included.
TEST(Generator, IntegerDiceEqualTheDoublePrecisionFormula) {
    const auto reference = [](float r, Integer faces) {
        return static_cast<Integer>(
            std::floor(static_cast<double>(r) * static_cast<float>(faces) + 1.0));
    };
    FrozenClock clock;
    Generator bitsSource(11, clock);
    for (Integer faces : {-32768, -7, 0, 1, 4, 6, 8, 10, 12, 20, 32767}) {
        for (std::uint64_t bits : {std::uint64_t{0}, ~std::uint64_t{0}, std::uint64_t{1} << 40}) {
            EXPECT_EQ(Generator::dieFromBits(bits, faces),
                      reference(Generator::toSingle(bits), faces))
                << faces << " faces";
        }
        for (int i = 0; i < 20000; ++i) {
            const std::uint64_t bits = bitsSource.nextRaw();
            ASSERT_EQ(Generator::dieFromBits(bits, faces),
                      reference(Generator::toSingle(bits), faces))
                << faces << " faces, bits " << bits;
        }
    }
    EXPECT_EQ(Generator::dieFromBits(~std::uint64_t{0}, 4), 4);
    EXPECT_EQ(Generator::dieFromBits(~std::uint64_t{0}, 8), 8);

    // A whole roll uses both halves of each draw, in order.
    Generator a(5, clock);
    Generator b(5, clock);
    std::vector<Integer> dice(7);
    a.rollDice(dice, 20);
    for (std::size_t i = 0; i < dice.size(); i += 2) {
        const std::uint64_t bits = b.nextRaw();
        EXPECT_EQ(dice[i], Generator::dieFromBits(bits, 20));
        if (i + 1 < dice.size()) {
            EXPECT_EQ(dice[i + 1], Generator::dieFromBits(bits << 24, 20));
        }
    }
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
