// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dice/MainWindowBehaviour.h"

#include "runtime/Conversions.h"
#include "runtime/Generator.h"
#include "tests/dice/FakeWindow.h"
#include "tests/support/ParsedLine.h"
#include "tests/support/TestClock.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <string>

namespace kestrine {
namespace {

// Runs the dice window's handlers against a FakeWindow and checks what they leave behind: texts,
// colours, errors and the order of the logged operations. Tests on this fixture start from a
// loaded window with an empty log and real generated dice, so they compare the line, the result
// box and the log with each other instead of with fixed numbers. Tests that need exact draws build
// their own window around a ScriptedRandom. Tables of rows feed the parameterised tests, one test
// per row. Taking the log also empties it, so a test that takes it after its set-up sees only the
// later steps.
class MainWindow : public testing::Test {
protected:
    MainWindow() {
        // Loading may write to the window too, so whatever it logged is dropped here; the tests
        // check log.front() and exact positions, which leftover entries would shift.
        behaviour.Form_Load();
        window.takeLog();
    }

    // Writes straight into the fake's array, the way typed text would turn up in the box, so
    // nothing is logged. Going through window.setText() would add an entry and move the positions
    // the tests look at.
    void setText(Box box, const Text& text) { window.texts[box.index()] = text; }
    Text text(Box box) const { return window.text(box); }

    // Members are built in the order they are declared. The generator takes the clock, and the
    // behaviour takes the window and the generator, so each must stay above whatever is built from
    // it.
    TestClock clock;
    Generator generator{99, clock};
    FakeWindow window;
    MainWindowBehaviour behaviour{window, generator};
};

// The line in the box, taken apart; a test fails at once if it is not in the program's form.
ParsedLine parsedLine(const FakeWindow& window) {
    const std::optional<ParsedLine> parsed = parseDiceLine(window.text(actualRollsLine));
    if (!parsed) {
        // ADD_FAILURE marks the test as failed but lets it run on, and unlike the ASSERT macros it
        // may stand in a function that returns a value. The caller then gets an empty line, which
        // is why tests assert the number of dice before indexing into them.
        ADD_FAILURE() << "not a dice line: " << narrow(window.text(actualRollsLine));
        return {};
    }
    return *parsed;
}

int sum(const std::vector<int>& dice) {
    return std::accumulate(dice.begin(), dice.end(), 0);
}

// Builds its own objects because the fixture has already run Form_Load before a test body starts.
// The line is made visible first and the fake's Show Actual mark starts set, so the two checks for
// false pass only if loading changes them.
TEST(FormLoad, ClearsTheDesignedCheckOfShowActualAndStartsQuickRolling) {
    TestClock clock;
    Generator generator(1, clock);
    FakeWindow window;
    window.actualRollsVisible = true;
    MainWindowBehaviour behaviour(window, generator);
    behaviour.Form_Load();
    EXPECT_FALSE(window.showActualChecked);
    EXPECT_FALSE(window.actualRollsVisible);
    EXPECT_TRUE(window.quickRollingChecked);
    EXPECT_FALSE(behaviour.ActualRollsShown());
    EXPECT_EQ(behaviour.RollingPasses(), 500);
}

TEST_F(MainWindow, QuickRollShowsEveryPassInGreyAndSettlesYellow) {
    setText(countBox(6), u"3");
    behaviour.Die_Click(slotWithFaces(6));
    const auto log = window.takeLog();

    EXPECT_EQ(log.front(), "colour die6result C0C0C0");
    // The size is unsigned, so size() - 2 would wrap to a huge index on a log with fewer than two
    // entries; this has to end the test first.
    ASSERT_GE(log.size(), 2U);
    EXPECT_EQ(log[log.size() - 2], "colour die6result 00FFFF");
    // Only the settled total is told, once: never the passes on the way.
    EXPECT_EQ(log.back(), "settled die6result " + narrow(text(resultBox(6))));
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& op) { return op.starts_with("settled"); }),
              1);
    // The total in the middle of the entry varies from pass to pass, so only its start and its
    // colour are matched. Ending in grey proves that the box has not turned to its settled colour
    // at any of these repaints.
    const auto repaints = std::count_if(log.begin(), log.end(), [](const std::string& op) {
        return op.rfind("repaint die6result ", 0) == 0 && op.ends_with(" C0C0C0");
    });
    EXPECT_EQ(repaints, 500);
    EXPECT_EQ(std::count(log.begin(), log.end(), "focus OK"), 500);

    // The result box and the line both keep what the last pass wrote, so the dice on the line must
    // add up to the number in the box. If the two came from different passes, the sums below would
    // disagree.
    const int total = parseInteger(text(resultBox(6)));
    const ParsedLine line = parsedLine(window);
    EXPECT_EQ(line.count, 3);
    EXPECT_EQ(line.faces, 6);
    ASSERT_EQ(line.dice.size(), 3U);
    for (int die : line.dice) {
        EXPECT_TRUE(die >= 1 && die <= 6) << die;
    }
    EXPECT_EQ(sum(line.dice), total);
    EXPECT_EQ(line.total, total);
}

TEST_F(MainWindow, QuickRollPassesShowDifferentTotals) {
    setText(countBox(20), u"5");
    behaviour.Die_Click(slotWithFaces(20));
    std::set<std::string> shown;
    // The set keeps equal entries once, so its size is the number of distinct totals among the
    // repaints.
    for (const std::string& op : window.takeLog()) {
        if (op.rfind("repaint die20result ", 0) == 0) {
            shown.insert(op);
        }
    }
    EXPECT_GT(shown.size(), 50U); // 5d20 has 96 totals; a frozen sequence would show one
}

TEST_F(MainWindow, SinglePassRepaintsOnceInGreyThenSettles) {
    // Quick rolling is on after loading, so one click turns 500 passes into one. The count box
    // still holds its initial 1, which makes the roll a single die.
    behaviour.QuickRolling_Click();
    window.takeLog();
    behaviour.Die_Click(slotWithFaces(4));
    const auto log = window.takeLog();
    // One pass gives exactly eight entries: grey, started, the line, the focus, the result text,
    // its repaint, the settled colour, settled. The line takes one entry however many parts it
    // has, and the size must be asserted before the fixed indexes below are used.
    ASSERT_EQ(log.size(), 8U);
    EXPECT_EQ(log[0], "colour die4result C0C0C0");
    EXPECT_EQ(log[1], "started die4result");
    // The one die on the line is the total shown, and a face of the die.
    const ParsedLine line = parsedLine(window);
    EXPECT_EQ(log[2], "text ActualDiceRollsText " + narrow(text(actualRollsLine)));
    ASSERT_EQ(line.dice.size(), 1U);
    EXPECT_TRUE(line.dice[0] >= 1 && line.dice[0] <= 4) << line.dice[0];
    EXPECT_FALSE(line.total); // one die: no "= total"
    EXPECT_EQ(log[3], "focus OK");
    const std::string total = std::to_string(line.dice[0]);
    EXPECT_EQ(log[4], "text die4result " + total);
    EXPECT_EQ(log[5], "repaint die4result " + total + " C0C0C0");
    EXPECT_EQ(log[6], "colour die4result 00FFFF");
    EXPECT_EQ(log[7], "settled die4result " + total);
}

// Each option is clicked twice, from its loaded state and back, so a handler that only sets or
// only clears would fail. The logic's own state and the menu mark are checked after every click
// because they are held in different objects.
TEST_F(MainWindow, OptionsToggleAndTheirCheckMarksAgree) {
    behaviour.QuickRolling_Click();
    EXPECT_EQ(behaviour.RollingPasses(), 1);
    EXPECT_FALSE(window.quickRollingChecked);
    behaviour.QuickRolling_Click();
    EXPECT_EQ(behaviour.RollingPasses(), 500);
    EXPECT_TRUE(window.quickRollingChecked);

    behaviour.ShowActual_Click();
    EXPECT_TRUE(behaviour.ActualRollsShown());
    EXPECT_TRUE(window.showActualChecked);
    EXPECT_TRUE(window.actualRollsVisible);
    behaviour.ShowActual_Click();
    EXPECT_FALSE(behaviour.ActualRollsShown());
    EXPECT_FALSE(window.showActualChecked);
    EXPECT_FALSE(window.actualRollsVisible);
}

struct KeyRow {
    // GoogleTest finds this friend through the type of its argument and prints the row's name in
    // failure messages instead of a dump of the struct.
    friend void PrintTo(const KeyRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    char16_t key;
    const char* rolledResult; // nullptr: the key does nothing
    int faces;                // of the dice it rolls
};

// Keys 4, 6 and 8 name their die directly, while 0 and 2 are the last digits of 10 and 12. The
// match is on the exact character: capital T does nothing although t rolls, and neither does
// U+0663, the Arabic-Indic digit three, although a plain 3 rolls. The 3 key also changes a count
// box, so it has a test of its own.
const KeyRow keyRows[] = {
    {"four", u'4', "die4result", 4},
    {"six", u'6', "die6result", 6},
    {"eight", u'8', "die8result", 8},
    {"zero_is_ten", u'0', "die10result", 10},
    {"two_is_twelve", u'2', "die12result", 12},
    {"t_is_twenty", u't', "die20result", 20},
    {"capital_T", u'T', nullptr, 0},
    {"one", u'1', nullptr, 0},
    {"five", u'5', nullptr, 0},
    {"seven", u'7', nullptr, 0},
    {"nine", u'9', nullptr, 0},
    {"enter", u'\r', nullptr, 0},
    {"non_ascii", u'\u0663', nullptr, 0},
};

// WithParamInterface adds only GetParam(). Deriving from TestWithParam instead would bring in a
// second testing::Test base beside the one in MainWindow and make its members ambiguous.
class KeysOnExit : public MainWindow, public testing::WithParamInterface<KeyRow> {};

TEST_P(KeysOnExit, RollTheirSlotOrNothing) {
    const KeyRow& row = GetParam();
    behaviour.OK_KeyPress(static_cast<Integer>(row.key));
    const auto log = window.takeLog();
    if (row.rolledResult == nullptr) {
        // GoogleTest evaluates the streamed part only when the check fails, that is, when the log
        // has an entry, so front() is not called on an empty vector.
        EXPECT_TRUE(log.empty()) << log.front();
        return;
    }
    ASSERT_FALSE(log.empty());
    // rolledResult is null for keys that do nothing, and a std::string cannot be joined to a null
    // pointer, so this must stay below the early return.
    EXPECT_EQ(log.front(), std::string("colour ") + row.rolledResult + " C0C0C0");
    EXPECT_EQ(log[log.size() - 2], std::string("colour ") + row.rolledResult + " 00FFFF");
    // One die of the row's faces, whose value is the total settled in the row's result box.
    const ParsedLine line = parsedLine(window);
    EXPECT_EQ(line.faces, row.faces);
    ASSERT_EQ(line.dice.size(), 1U);
    EXPECT_EQ(log.back(),
              std::string("settled ") + row.rolledResult + " " + std::to_string(line.dice.front()));
}

// The lambda turns the row's name into part of the test's name. GoogleTest requires these names to
// be unique within the table and made of letters, digits and underscores, so a new row needs a
// name of that kind.
INSTANTIATE_TEST_SUITE_P(Table, KeysOnExit, testing::ValuesIn(keyRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindow, KeyThreeRollsThreeSixSidedDiceAndLeavesTheCountAtThree) {
    // The 9 shows that the key overwrites the count instead of adding to it or rolling what is
    // there. The new 3 must be written and repainted before the roll begins, which is why those
    // entries come ahead of the result box turning grey.
    setText(countBox(6), u"9");
    behaviour.OK_KeyPress(u'3');
    const auto log = window.takeLog();
    ASSERT_GE(log.size(), 3U);
    EXPECT_EQ(log[0], "text die6num 3");
    EXPECT_EQ(log[1], "repaint die6num 3 C0C0C0");
    EXPECT_EQ(log[2], "colour die6result C0C0C0");
    EXPECT_EQ(text(countBox(6)), u"3");
    EXPECT_EQ(parsedLine(window).dice.size(), 3U);
}

// Each row steps twice: the text written by the first step must read back as the Double it
// stands for, so that the second step steps that Double.
struct StepRow {
    friend void PrintTo(const StepRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    Text before;
    Text after;
    Text afterTwo;
};

// Stepping works on Doubles, so a count may leave the Integer range here even though a roll would
// refuse it: 32767 goes to 32768 and then 32769. Near 1e20 neighbouring Doubles are 16384 apart,
// so adding one changes nothing. The last row is 2^53 - 1: the first step reaches 2^53, and the
// second falls halfway between two Doubles and rounds back to 2^53.
const StepRow stepRows[] = {
    {"seven", u"7", u"8", u"9"},
    {"minus_one", u"-1", u"0", u"1"},
    {"fraction", u"2.5", u"3.5", u"4.5"},
    {"blanks", u" 4 ", u"5", u"6"},
    {"exponent", u"1e3", u"1001", u"1002"},
    {"past_integers", u"32767", u"32768", u"32769"},
    {"large", u"1e20", u"100000000000000000000", u"100000000000000000000"},
    // Past 2^53 a Double holds no odd numbers: the step is lost, and the sum is written in
    // the shortest digits that read back as it, not as its exact binary value.
    {"past_exact_doubles", u"1e23", u"1" + Text(23, u'0'), u"1" + Text(23, u'0')},
    {"huge", u"1e300", u"1" + Text(300, u'0'), u"1" + Text(300, u'0')},
    {"largest_odd_double", u"9007199254740991", u"9007199254740992", u"9007199254740992"},
};

class CountStep : public MainWindow, public testing::WithParamInterface<StepRow> {};

TEST_P(CountStep, AddsOneAndMovesTheFocusToExit) {
    setText(countBox(12), GetParam().before);
    behaviour.DieNum_DblClick(slotWithFaces(12));
    EXPECT_EQ(text(countBox(12)), GetParam().after);
    EXPECT_EQ(window.takeLog().back(), "focus OK");
    EXPECT_TRUE(window.errors.empty());

    // The box is not reset in between, so this step reads the text the first one wrote. For 1e3
    // that is "1001", which must become "1002".
    behaviour.DieNum_DblClick(slotWithFaces(12));
    EXPECT_EQ(text(countBox(12)), GetParam().afterTwo);
}

INSTANTIATE_TEST_SUITE_P(Table, CountStep, testing::ValuesIn(stepRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Every box starts at 1. Six is stepped twice, so its 3 stands out from the 2 in the others, and a
// step that landed in the wrong box would leave at least one number off.
TEST_F(MainWindow, EachCountBoxStepsOnlyItself) {
    behaviour.DieNum_DblClick(slotWithFaces(4));
    behaviour.DieNum_DblClick(slotWithFaces(6));
    behaviour.DieNum_DblClick(slotWithFaces(6));
    behaviour.DieNum_DblClick(slotWithFaces(8));
    behaviour.DieNum_DblClick(slotWithFaces(10));
    behaviour.DieNum_DblClick(slotWithFaces(12));
    behaviour.DieNum_DblClick(slotWithFaces(20));
    EXPECT_EQ(text(countBox(4)), u"2");
    EXPECT_EQ(text(countBox(6)), u"3");
    for (Box box : {countBox(8), countBox(10), countBox(12), countBox(20)}) {
        EXPECT_EQ(text(box), u"2") << boxName(box);
    }
}

TEST_F(MainWindow, ClearResetsCountsAndResultsButNotTheLineOrColours) {
    behaviour.ShowActual_Click();
    setText(countBox(8), u"4");
    behaviour.Die_Click(slotWithFaces(8));
    // Text that is not a number shows that Clear overwrites the counts without converting them
    // first.
    setText(countBox(10), u"junk");
    const Text line = text(actualRollsLine);
    // Turned grey by hand, since no roll is running: if Clear set the colours back, the later
    // comparison with rollingColour would fail.
    window.colours[resultBox(12).index()] = rollingColour;
    window.takeLog();

    behaviour.Clear_Click();
    for (const Integer faces : {4, 6, 8, 10, 12, 20}) {
        EXPECT_EQ(text(countBox(faces)), u"1") << faces;
        EXPECT_EQ(text(resultBox(faces)), u"") << faces;
    }
    EXPECT_EQ(text(actualRollsLine), line);
    EXPECT_EQ(window.colour(resultBox(12)), rollingColour);
    EXPECT_TRUE(window.actualRollsVisible);
    EXPECT_EQ(window.takeLog().back(), "focus OK");
}

// Zero is a valid count. The passes draw no dice, the line stops after its head with the trailing
// space, and the result is a written 0, not an empty box.
TEST_F(MainWindow, ZeroDiceShowZeroAndOnlyTheHead) {
    setText(countBox(4), u"0");
    behaviour.Die_Click(slotWithFaces(4));
    EXPECT_EQ(text(resultBox(4)), u"0");
    EXPECT_EQ(text(actualRollsLine), u"0d4: ");
    EXPECT_EQ(window.colour(resultBox(4)), settledColour);
}

TEST_F(MainWindow, LineHeadShowsTheCountAsConverted) {
    behaviour.QuickRolling_Click();
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The head is built from
    // the converted Integer, which is also why "03" loses its zero.
    for (const auto& [typed, head] :
         {std::pair{u"03", "3d6: "}, {u" 2.5 ", "2d6: "}, {u"3.5", "4d6: "}}) {
        setText(countBox(6), typed);
        behaviour.Die_Click(slotWithFaces(6));
        EXPECT_TRUE(narrow(text(actualRollsLine)).starts_with(head)) << head;
        EXPECT_EQ(text(countBox(6)), typed); // the box keeps what was typed
    }
}

TEST_F(MainWindow, ExitUnloads) {
    behaviour.OK_Click();
    EXPECT_TRUE(window.unloaded);
}

// Errors: the handler stops, the error is reported once, and nothing else changes.

struct RollErrorRow {
    friend void PrintTo(const RollErrorRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    Text count;
    std::string message;
};

// An empty box and one with only blanks get the same message. -32769 is the first value below the
// range. Long input is quoted up to 40 characters, and the '?' after them is how narrow() shows a
// character outside ASCII.
const RollErrorRow rollErrorRows[] = {
    {"empty", u"",
     "The number of twenty-sided dice is empty. Enter a whole number from -32768 to 32767."},
    {"blank", u"  ",
     "The number of twenty-sided dice is empty. Enter a whole number from -32768 to 32767."},
    {"letters", u"abc",
     "The number of twenty-sided dice, \"abc\", is not a number. Enter a whole number from -32768 "
     "to 32767."},
    {"above_range", u"40000",
     "The number of twenty-sided dice, \"40000\", is outside the allowed range. Enter a whole "
     "number from -32768 to 32767."},
    {"below_range", u"-32769",
     "The number of twenty-sided dice, \"-32769\", is outside the allowed range. Enter a whole "
     "number from -32768 to 32767."},
    {"long_junk_is_cut", Text(100, u'x'),
     "The number of twenty-sided dice, \"" + std::string(40, 'x') +
         "?\", is not a number. Enter a whole number from -32768 to 32767."},
};

class RollErrors : public MainWindow, public testing::WithParamInterface<RollErrorRow> {};

TEST_P(RollErrors, AreReportedOnceAndLeaveEverythingAsItWas) {
    // Some state worth keeping: a shown line, earlier results, an edited count elsewhere.
    behaviour.ShowActual_Click();
    // These rolls fill two result boxes and the line with real values, so a failed roll that
    // cleared or rewrote them would show in the comparison.
    behaviour.Die_Click(slotWithFaces(8));
    behaviour.Die_Click(slotWithFaces(4));
    setText(countBox(12), u"7");
    setText(countBox(20), GetParam().count);
    // Taken after the bad count is typed, because the count boxes are part of the snapshot and the
    // handler must leave the typed text alone.
    const FakeWindow::Screen before = window.screen();
    window.takeLog();

    behaviour.Die_Click(slotWithFaces(20));
    ASSERT_EQ(window.errors.size(), 1U);
    EXPECT_EQ(narrow(window.errors[0]), GetParam().message);
    EXPECT_EQ(window.screen(), before); // the result box is yellow again, all else untouched
    // No further passes, and the roll has ended before the report waits for the user.
    const std::vector<std::string> expected{"colour die20result C0C0C0", "started die20result",
                                            "colour die20result 00FFFF", "stopped die20result",
                                            "error " + GetParam().message};
    EXPECT_EQ(window.takeLog(), expected);
    EXPECT_EQ(behaviour.RollingPasses(), 500);
}

INSTANTIATE_TEST_SUITE_P(Table, RollErrors, testing::ValuesIn(rollErrorRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct OverflowRow {
    friend void PrintTo(const OverflowRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    Text count;
    float draw;
    std::string message;
};

// Every die in a row gets the same draw. With twenties, 1638 dice make 32760, and the next would
// make 32780, past 32767, so the message names die 1639 although 2000 were asked for.
const OverflowRow overflowRows[] = {
    {"total", u"2000", ScriptedRandom::forDie(20, 20),
     "Cannot roll 2000 twenty-sided dice: the total went past 32767, the largest total allowed, "
     "at die 1639."},
    // Only when every die is a 1 does the total hold to the end; the counter then overflows.
    {"counter", u"32767", 0.0F,
     "Cannot roll 32767 twenty-sided dice: every die was rolled, but counting them went past "
     "32767, the largest number allowed, after the last one."},
};

// Does not build on MainWindow, whose behaviour is tied to a Generator; these rows need scripted
// draws to overflow at a known die.
class RollOverflows : public testing::TestWithParam<OverflowRow> {};

TEST_P(RollOverflows, StopsAtTheFirstPassWithTheLineAsFarAsItGot) {
    ScriptedRandom random({GetParam().draw});
    FakeWindow window;
    MainWindowBehaviour behaviour(window, random);
    behaviour.Form_Load();
    window.texts[countBox(20).index()] = GetParam().count;
    window.texts[resultBox(20).index()] = u"55";
    // Not const, because the line is the one thing the failed roll may change: it is copied into
    // this snapshot below, and then the whole screen can be compared at once.
    FakeWindow::Screen before = window.screen();

    behaviour.Die_Click(slotWithFaces(20));
    ASSERT_EQ(window.errors.size(), 1U);
    EXPECT_EQ(narrow(window.errors[0]), GetParam().message);
    // RollDice reseeds once per call, so the count of reseeds is the count of passes begun. Quick
    // rolling is on, so without the error there would be 500.
    EXPECT_EQ(random.reseeds, 1); // one pass only
    const Text line = window.text(actualRollsLine);
    EXPECT_TRUE(line.starts_with(GetParam().count + u"d20: "));
    // A die that is not the last leaves "20 + " and the last one leaves "1 ", so both rows end in
    // a space. A finished line of several dice would end in the digits of its total.
    EXPECT_TRUE(line.ends_with(u" "));
    before.texts[actualRollsLine.index()] = line;
    EXPECT_EQ(window.screen(), before); // the result keeps "55" and is yellow
}

INSTANTIATE_TEST_SUITE_P(Table, RollOverflows, testing::ValuesIn(overflowRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The window hangs its quiet period and the held-back line on a roll's start and end: every
// request that starts must end exactly once, after its last pass and before any report.
struct StartEndRow {
    friend void PrintTo(const StartEndRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    Text count;
    std::vector<float> script;
    const char* end; // "settled" or "stopped"
};

// 2000 twenty-sided dice: the first pass rolls all ones, the second all twenties, which
// overflow at die 1639 of the second pass of a quick roll.
std::vector<float> onesThenTwenties() {
    std::vector<float> script(2000, ScriptedRandom::forDie(1, 20));
    // resize() keeps the first 2000 elements and fills only the new ones, so the twenties begin
    // exactly where the second pass starts drawing. The first pass totals 2000 and fits.
    script.resize(4000, ScriptedRandom::forDie(20, 20));
    return script;
}

// Zero dice still count as a completed roll and settle. A refused count stops before any pass, and
// the overflow row stops after one full pass, so the end is checked both with and without passes
// before it.
const StartEndRow startEndRows[] = {
    {"settled", u"3", {0.5F}, "settled"},
    {"zero_dice", u"0", {0.5F}, "settled"},
    {"count_refused", u"abc", {0.5F}, "stopped"},
    {"overflow_in_the_second_pass", u"2000", onesThenTwenties(), "stopped"},
};

class RollStartAndEnd : public testing::TestWithParam<StartEndRow> {};

TEST_P(RollStartAndEnd, ComeInPairsAroundEveryPass) {
    ScriptedRandom random(GetParam().script);
    FakeWindow window;
    MainWindowBehaviour behaviour(window, random);
    behaviour.Form_Load();
    window.texts[countBox(20).index()] = GetParam().count;
    window.takeLog();

    behaviour.Die_Click(slotWithFaces(20));
    const auto log = window.takeLog();
    const auto first = [&log](const std::string& prefix) {
        return std::find_if(log.begin(), log.end(),
                            [&](const std::string& op) { return op.starts_with(prefix); });
    };
    const auto count = [&log](const std::string& prefix) {
        return std::count_if(log.begin(), log.end(),
                             [&](const std::string& op) { return op.starts_with(prefix); });
    };
    EXPECT_EQ(count("started "), 1);
    EXPECT_EQ(count("settled ") + count("stopped "), 1);
    const auto started = first("started die20result");
    // Searches for the kind of end the row expects, so a roll that ended the other way is not
    // found and fails the assertion on it below.
    const auto ended = first(std::string(GetParam().end) + " die20result");
    ASSERT_NE(started, log.end());
    EXPECT_EQ(started, log.begin() + 1); // right after the box turns grey
    // Must come before std::next(ended), since stepping past end() is undefined.
    ASSERT_NE(ended, log.end());
    // Nothing is written once the roll has ended: a stopped roll's report alone follows.
    const bool stopped = GetParam().end == std::string("stopped");
    ASSERT_EQ(window.errors.size(), stopped ? 1U : 0U);
    ASSERT_EQ(log.end() - std::next(ended), stopped ? 1 : 0);
    if (stopped) {
        EXPECT_TRUE(log.back().starts_with("error ")) << log.back();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RollStartAndEnd, testing::ValuesIn(startEndRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct StepErrorRow {
    friend void PrintTo(const StepErrorRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    Text count;
    std::string message;
};

// "1x" is refused as a whole and not read as 1. 1e400 lies beyond the largest Double, about
// 1.8e308, and so has its own message; the Integer limits that a roll enforces play no part in a
// step.
const StepErrorRow stepErrorRows[] = {
    {"empty", u"", "Cannot add one to the number of six-sided dice: the box is empty."},
    {"letters", u"1x", "Cannot add one to the number of six-sided dice: \"1x\" is not a number."},
    {"too_large", u"1e400",
     "Cannot add one to the number of six-sided dice: \"1e400\" is too large."},
};

class StepErrors : public MainWindow, public testing::WithParamInterface<StepErrorRow> {};

TEST_P(StepErrors, AreReportedOnceAndChangeNothing) {
    setText(countBox(6), GetParam().count);
    const FakeWindow::Screen before = window.screen();
    behaviour.DieNum_DblClick(slotWithFaces(6));
    ASSERT_EQ(window.errors.size(), 1U);
    EXPECT_EQ(narrow(window.errors[0]), GetParam().message);
    // The whole screen must match, including the bad text, so the user can correct what was typed.
    // Unlike a failed roll, nothing is logged here to compare, only the final state.
    EXPECT_EQ(window.screen(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, StepErrors, testing::ValuesIn(stepErrorRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The second roll must complete normally with the error count still at 1. Two six-sided dice give
// at least 2 and at most 12.
TEST_F(MainWindow, WorksOnAfterAnError) {
    setText(countBox(6), u"abc");
    behaviour.Die_Click(slotWithFaces(6));
    setText(countBox(6), u"2");
    behaviour.Die_Click(slotWithFaces(6));
    EXPECT_EQ(window.errors.size(), 1U);
    const int total = parseInteger(text(resultBox(6)));
    EXPECT_TRUE(total >= 2 && total <= 12);
}

} // namespace
} // namespace kestrine
