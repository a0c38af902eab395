// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// Are the dice fair? Chi-square goodness-of-fit tests of rolls made through RollDice, with a
// fixed seed and a clock that moves as a real one would, at significance 0.001.
#include "dice/MainWindowBehaviour.h"
#include "runtime/Generator.h"
#include "tests/dice/FakeWindow.h"
#include "tests/support/ParsedLine.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kestrine {
namespace {

double chiSquare(const std::vector<long>& observed) {
    long total = 0;
    for (long count : observed) {
        total += count;
    }
    const double expected = static_cast<double>(total) / static_cast<double>(observed.size());
    double sum = 0;
    for (long count : observed) {
        const double difference = static_cast<double>(count) - expected;
        sum += difference * difference / expected;
    }
    return sum;
}

struct FairnessRow {
    friend void PrintTo(const FairnessRow& row, std::ostream* out) { *out << row.faces; }
    Integer faces;
    double critical; // chi-square at 0.001 with faces - 1 degrees of freedom
};

class Fairness : public testing::TestWithParam<FairnessRow> {};

// About 10,000 rolls a face, one die a roll: every roll re-seeds, as every pass of a quick
// roll does.
TEST_P(Fairness, EveryFaceEquallyLikely) {
    const auto [faces, critical] = GetParam();
    TestClock clock(1'000); // moves as a real clock would, repeatably
    Generator generator(20261212, clock);
    FakeWindow window;
    MainWindowBehaviour behaviour(window, generator);
    std::vector<long> counts(static_cast<std::size_t>(faces));
    for (long roll = 0; roll < 10'000L * faces; ++roll) {
        const Integer value = behaviour.RollDice(1, faces);
        ASSERT_TRUE(value >= 1 && value <= faces) << value;
        ++counts[static_cast<std::size_t>(value - 1)];
    }
    EXPECT_LT(chiSquare(counts), critical);
}

INSTANTIATE_TEST_SUITE_P(Dice, Fairness,
                         testing::Values(FairnessRow{4, 16.266}, FairnessRow{6, 20.515},
                                         FairnessRow{8, 24.322}, FairnessRow{10, 27.877},
                                         FairnessRow{12, 31.264}, FairnessRow{20, 43.820}),
                         [](const auto& info) {
                             std::string name = std::to_string(info.param.faces);
                             name.insert(name.begin(), 'd');
                             return name;
                         });

// Consecutive pairs of six-sided dice, 36 cells: the two dice of one roll, and the last die of
// one roll with the first of the next, across a re-seed.
TEST(Fairness, ConsecutivePairsOfSixSidedDiceAreIndependent) {
    constexpr double critical = 66.619; // 35 degrees of freedom
    TestClock clock(1'000);             // moves as a real clock would, repeatably
    Generator generator(777, clock);
    FakeWindow window;
    MainWindowBehaviour behaviour(window, generator);
    std::vector<long> withinRoll(36);
    std::vector<long> acrossRolls(36);
    int previousLast = 0;
    for (int roll = 0; roll < 360'000; ++roll) {
        behaviour.RollDice(2, 6);
        const std::vector<int> dice = parseDiceLine(window.text(actualRollsLine)).value().dice;
        ASSERT_EQ(dice.size(), 2U);
        ++withinRoll[static_cast<std::size_t>((dice[0] - 1) * 6 + dice[1] - 1)];
        if (previousLast != 0) {
            ++acrossRolls[static_cast<std::size_t>((previousLast - 1) * 6 + dice[0] - 1)];
        }
        previousLast = dice[1];
    }
    EXPECT_LT(chiSquare(withinRoll), critical);
    EXPECT_LT(chiSquare(acrossRolls), critical);
}

// The test has teeth: a die that favours one face a little is caught.
TEST(Fairness, ChiSquareCatchesALoadedDie) {
    std::vector<long> counts(6, 10'000);
    counts[5] += 400; // a six a little more often: 4% too many
    counts[0] -= 400;
    EXPECT_GT(chiSquare(counts), 20.515);
}

} // namespace
} // namespace kestrine
