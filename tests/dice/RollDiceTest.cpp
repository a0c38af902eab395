// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dice/MainWindowBehaviour.h"
#include "dice/RollOverflow.h"
#include "runtime/Generator.h"
#include "tests/dice/FakeWindow.h"
#include "tests/support/TestClock.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace kestrine {
namespace {

// Calls RollDice directly, for a single pass, and compares the exact line, the returned total and
// any overflow it raises. Most tests script the draws so that each die is known beforehand; one
// uses a real Generator to see which faces turn up. None of them runs Form_Load first, and the
// results are read from the fake window, the return value or the caught RollOverflow. This helper
// builds the long expected lines of the overflow tests.
Text repeat(const Text& piece, int times) {
    Text result;
    for (int i = 0; i < times; ++i) {
        result += piece;
    }
    return result;
}

struct RollRow {
    friend void PrintTo(const RollRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    Integer count;
    Integer faces;
    std::vector<int> values;
    Text line;
    Integer total;
};

// A single die gets no "= total", but its trailing space stays and its value is still returned. A
// negative count behaves like zero dice, with a total of 0, yet the head keeps the number as
// given: "-2d6: ".
const RollRow rollRows[] = {
    {"three_d6", 3, 6, {4, 2, 6}, u"3d6: 4 + 2 + 6 = 12", 12},
    {"two_d12", 2, 12, {5, 11}, u"2d12: 5 + 11 = 16", 16},
    {"one_die_has_no_sum", 1, 20, {17}, u"1d20: 17 ", 17},
    {"no_dice", 0, 8, {}, u"0d8: ", 0},
    {"negative_count", -2, 6, {}, u"-2d6: ", 0},
};

class RollDiceLines : public testing::TestWithParam<RollRow> {};

TEST_P(RollDiceLines, WritesTheLineMovesTheFocusAndReturnsTheTotal) {
    const RollRow& row = GetParam();
    std::vector<float> script;
    for (int value : row.values) {
        // forDie gives a draw that lands on the wanted face of a die with that many faces, so the
        // row can list plain die values.
        script.push_back(ScriptedRandom::forDie(value, row.faces));
    }
    script.push_back(0.99F); // a draw too many would show as an extra die
    ScriptedRandom random(script);
    FakeWindow window;
    // Old text in the box shows that a roll replaces the line and does not append to it.
    window.texts[actualRollsLine.index()] = u"previous line";
    MainWindowBehaviour behaviour(window, random);

    EXPECT_EQ(behaviour.RollDice(row.count, row.faces), row.total);
    EXPECT_EQ(window.text(actualRollsLine), row.line);
    EXPECT_EQ(random.reseeds, 1); // once per call, also when no die is rolled
    EXPECT_EQ(window.takeLog().back(), "focus OK");
}

INSTANTIATE_TEST_SUITE_P(Table, RollDiceLines, testing::ValuesIn(rollRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RollDice, ExtremeDrawsStayOnTheDie) {
    const float largestBelowOne = std::nextafter(1.0F, 0.0F);
    for (Integer faces : {4, 6, 8, 10, 12, 20}) {
        // Created afresh for each die, so that the first call draws 0 and the second the largest
        // float below one. They must give the lowest and the highest face; a result of faces + 1
        // would mean the upper end was rounded up.
        ScriptedRandom random({0.0F, largestBelowOne});
        FakeWindow window;
        MainWindowBehaviour behaviour(window, random);
        EXPECT_EQ(behaviour.RollDice(1, faces), 1) << faces << " faces";
        EXPECT_EQ(behaviour.RollDice(1, faces), faces) << faces << " faces";
    }
}

TEST(RollDice, EveryFaceComesUpAndNothingElse) {
    TestClock clock(1'000);
    Generator generator(2024, clock);
    FakeWindow window;
    MainWindowBehaviour behaviour(window, generator);
    for (Integer faces : {4, 6, 8, 10, 12, 20}) {
        std::map<int, int> seen;
        for (int roll = 0; roll < 2000; ++roll) {
            ++seen[behaviour.RollDice(1, faces)];
        }
        // The three checks work together: six different whole numbers with lowest 1 and highest 6
        // can only be 1 to 6. With 2000 rolls, a fair d20 practically cannot miss a face.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(faces));
        EXPECT_EQ(seen.begin()->first, 1);
        EXPECT_EQ(seen.rbegin()->first, faces);
    }
}

TEST(RollDice, TotalPastTheRangeRaisesOverflowAndLeavesTheLineAsFarAsItGot) {
    // 1638 twenties make 32760; the 1639th is written before the sum fails, with its "+ "
    // unless it is the last die.
    const struct {
        Integer count;
        Text line;
    } rows[] = {
        {2000, u"2000d20: " + repeat(u"20 + ", 1639)},
        {1639, u"1639d20: " + repeat(u"20 + ", 1638) + u"20 "},
    };
    for (const auto& row : rows) {
        ScriptedRandom random({ScriptedRandom::forDie(20, 20)});
        FakeWindow window;
        MainWindowBehaviour behaviour(window, random);
        try {
            behaviour.RollDice(row.count, 20);
            // Records the failure without leaving the test, so the other row still runs.
            ADD_FAILURE() << "no overflow rolling " << row.count;
        } catch (const RollOverflow& error) {
            EXPECT_EQ(error.number(), ErrorNumber::Overflow);
            EXPECT_EQ(error.addition(), RollOverflow::Addition::Total);
            EXPECT_EQ(error.die(), 1639);
        }
        EXPECT_EQ(window.text(actualRollsLine), row.line) << row.count;
        // The focus moves only once a roll has completed, so an overflow leaves it where it was.
        EXPECT_EQ(window.exitFocusMoves, 0);
    }
}

TEST(RollDice, CounterPastTheRangeRaisesOverflowEvenWhenTheTotalFits) {
    ScriptedRandom random({0.0F}); // every die a 1: the total reaches exactly 32767
    FakeWindow window;
    MainWindowBehaviour behaviour(window, random);
    try {
        // The total fits at exactly 32767, but stepping the counter past the last die needs 32768.
        // This happens before "= 32767" is written, so the expected line ends in "1 ".
        behaviour.RollDice(32767, 4);
        FAIL() << "no overflow";
    } catch (const RollOverflow& error) {
        EXPECT_EQ(error.addition(), RollOverflow::Addition::DieCounter);
        EXPECT_EQ(error.die(), 32767);
    }
    EXPECT_EQ(window.text(actualRollsLine), u"32767d4: " + repeat(u"1 + ", 32766) + u"1 ");
}

TEST(RollDice, LargestCountThatFitsRollsInFull) {
    ScriptedRandom random({0.0F});
    FakeWindow window;
    MainWindowBehaviour behaviour(window, random);
    // One die fewer and the counter finishes at 32767, still in range, so the line gets its total.
    EXPECT_EQ(behaviour.RollDice(32766, 4), 32766);
    EXPECT_EQ(window.text(actualRollsLine), u"32766d4: " + repeat(u"1 + ", 32765) + u"1 = 32766");
}

} // namespace
} // namespace kestrine
