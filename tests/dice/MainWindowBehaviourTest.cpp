#include "MainWindowBehaviour.h"

#include "Clock.h"
#include "Conversions.h"
#include "FakeWindow.h"
#include "Generator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <string>

namespace kestrine {
namespace {

class StillClock final : public Clock {
public:
    std::uint64_t now() override { return 5; }
};

class MainWindow : public testing::Test {
protected:
    MainWindow() {
        behaviour.Form_Load();
        window.takeLog();
    }

    void setText(Box box, const Text& text) { window.texts[FakeWindow::index(box)] = text; }
    Text text(Box box) const { return window.text(box); }

    StillClock clock;
    Generator generator{99, clock};
    FakeWindow window;
    MainWindowBehaviour behaviour{window, generator};
};

// The numbers in a line "3d6: 4 + 2 + 6 = 12" after its head, without the "= total" part.
std::vector<int> diceOnLine(const Text& line) {
    std::vector<int> dice;
    const std::string s = narrow(line);
    std::size_t at = s.find(": ") + 2;
    while (at < s.size() && s[at] != '=') {
        const std::size_t end = s.find(' ', at);
        dice.push_back(std::stoi(s.substr(at, end - at)));
        at = s.find_first_not_of("+ ", end);
    }
    return dice;
}

TEST(FormLoad, ClearsTheDesignedCheckOfShowActualAndStartsQuickRolling) {
    StillClock clock;
    Generator generator(1, clock);
    FakeWindow window;
    window.actualRollsVisible = true;
    MainWindowBehaviour behaviour(window, generator);
    behaviour.Form_Load();
    EXPECT_FALSE(window.showActualChecked);
    EXPECT_FALSE(window.actualRollsVisible);
    EXPECT_TRUE(window.quickRollingChecked);
    EXPECT_EQ(behaviour.ActualRollsShown(), False);
    EXPECT_EQ(behaviour.RollingPasses(), 500);
}

TEST_F(MainWindow, QuickRollShowsEveryPassInGreyAndSettlesYellow) {
    setText(Box::die6num, u"3");
    behaviour.die6_Click();
    const auto log = window.takeLog();

    EXPECT_EQ(log.front(), "colour die6result C0C0C0");
    ASSERT_GE(log.size(), 2U);
    EXPECT_EQ(log[log.size() - 2], "colour die6result 00FFFF");
    // Only the settled total is told, once: never the passes on the way.
    EXPECT_EQ(log.back(), "settled die6result " + narrow(text(Box::die6result)));
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& op) { return op.starts_with("settled"); }),
              1);
    const auto repaints = std::count_if(log.begin(), log.end(), [](const std::string& op) {
        return op.rfind("repaint die6result ", 0) == 0 && op.ends_with(" C0C0C0");
    });
    EXPECT_EQ(repaints, 500);
    EXPECT_EQ(std::count(log.begin(), log.end(), "focus OK"), 500);

    const int total = parseInteger(text(Box::die6result));
    EXPECT_GE(total, 3);
    EXPECT_LE(total, 18);
    const std::vector<int> dice = diceOnLine(text(Box::ActualDiceRollsText));
    ASSERT_EQ(dice.size(), 3U);
    EXPECT_EQ(std::accumulate(dice.begin(), dice.end(), 0), total);
    EXPECT_TRUE(narrow(text(Box::ActualDiceRollsText)).starts_with("3d6: "));
    EXPECT_TRUE(narrow(text(Box::ActualDiceRollsText)).ends_with("= " + std::to_string(total)));
}

TEST_F(MainWindow, QuickRollPassesShowDifferentTotals) {
    setText(Box::die20num, u"5");
    behaviour.die20_Click();
    std::set<std::string> shown;
    for (const std::string& op : window.takeLog()) {
        if (op.rfind("repaint die20result ", 0) == 0) {
            shown.insert(op);
        }
    }
    EXPECT_GT(shown.size(), 50U); // 5d20 has 96 totals; a frozen sequence would show one
}

TEST_F(MainWindow, SinglePassRepaintsOnceInGreyThenSettles) {
    behaviour.QuickRolling_Click();
    window.takeLog();
    behaviour.Die4_Click();
    const auto log = window.takeLog();
    ASSERT_EQ(log.size(), 7U);
    EXPECT_EQ(log[0], "colour die4result C0C0C0");
    EXPECT_TRUE(log[1].starts_with("text ActualDiceRollsText 1d4: "));
    EXPECT_EQ(log[2], "focus OK");
    const std::string total = log[3].substr(16);
    EXPECT_EQ(log[3], "text die4result " + total);
    EXPECT_EQ(log[4], "repaint die4result " + total + " C0C0C0");
    EXPECT_EQ(log[5], "colour die4result 00FFFF");
    EXPECT_EQ(log[6], "settled die4result " + total);
}

TEST_F(MainWindow, OptionsToggleAndTheirCheckMarksAgree) {
    behaviour.QuickRolling_Click();
    EXPECT_EQ(behaviour.RollingPasses(), 1);
    EXPECT_FALSE(window.quickRollingChecked);
    behaviour.QuickRolling_Click();
    EXPECT_EQ(behaviour.RollingPasses(), 500);
    EXPECT_TRUE(window.quickRollingChecked);

    behaviour.ShowActual_Click();
    EXPECT_EQ(behaviour.ActualRollsShown(), True);
    EXPECT_TRUE(window.showActualChecked);
    EXPECT_TRUE(window.actualRollsVisible);
    behaviour.ShowActual_Click();
    EXPECT_EQ(behaviour.ActualRollsShown(), False);
    EXPECT_FALSE(window.showActualChecked);
    EXPECT_FALSE(window.actualRollsVisible);
}

struct KeyRow {
    friend void PrintTo(const KeyRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    char16_t key;
    const char* rolledResult; // nullptr: the key does nothing
};

const KeyRow keyRows[] = {
    {"four", u'4', "die4result"},
    {"six", u'6', "die6result"},
    {"eight", u'8', "die8result"},
    {"zero_is_ten", u'0', "die10result"},
    {"two_is_twelve", u'2', "die12result"},
    {"t_is_twenty", u't', "die20result"},
    {"capital_T", u'T', nullptr},
    {"one", u'1', nullptr},
    {"five", u'5', nullptr},
    {"seven", u'7', nullptr},
    {"nine", u'9', nullptr},
    {"enter", u'\r', nullptr},
    {"non_ascii", u'\u0663', nullptr},
};

class KeysOnExit : public MainWindow, public testing::WithParamInterface<KeyRow> {};

TEST_P(KeysOnExit, RollTheirSlotOrNothing) {
    const KeyRow& row = GetParam();
    behaviour.OK_KeyPress(static_cast<Integer>(row.key));
    const auto log = window.takeLog();
    if (row.rolledResult == nullptr) {
        EXPECT_TRUE(log.empty()) << log.front();
        return;
    }
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), std::string("colour ") + row.rolledResult + " C0C0C0");
    EXPECT_EQ(log[log.size() - 2], std::string("colour ") + row.rolledResult + " 00FFFF");
    EXPECT_TRUE(log.back().starts_with(std::string("settled ") + row.rolledResult + " "));
    EXPECT_FALSE(
        text(static_cast<Box>(std::find_if(std::begin(dieSlots), std::end(dieSlots),
                                           [&](const DieSlot& s) { return s.key == row.key; })
                                  ->result))
            .empty());
}

INSTANTIATE_TEST_SUITE_P(Table, KeysOnExit, testing::ValuesIn(keyRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindow, KeyThreeRollsThreeSixSidedDiceAndLeavesTheCountAtThree) {
    setText(Box::die6num, u"9");
    behaviour.OK_KeyPress(u'3');
    const auto log = window.takeLog();
    ASSERT_GE(log.size(), 3U);
    EXPECT_EQ(log[0], "text die6num 3");
    EXPECT_EQ(log[1], "repaint die6num 3 C0C0C0");
    EXPECT_EQ(log[2], "colour die6result C0C0C0");
    EXPECT_EQ(text(Box::die6num), u"3");
    EXPECT_EQ(diceOnLine(text(Box::ActualDiceRollsText)).size(), 3U);
}

struct StepRow {
    friend void PrintTo(const StepRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    Text before;
    Text after;
};

const StepRow stepRows[] = {
    {"seven", u"7", u"8"},
    {"minus_one", u"-1", u"0"},
    {"fraction", u"2.5", u"3.5"},
    {"blanks", u" 4 ", u"5"},
    {"exponent", u"1e3", u"1001"},
    {"past_integers", u"32767", u"32768"},
    {"large", u"1e20", u"100000000000000000000"},
    // Past 2^53 a Double holds no odd numbers: the step is lost, and the sum is written in
    // the shortest digits that read back as it, not as its exact binary value.
    {"past_exact_doubles", u"1e23", u"1" + Text(23, u'0')},
    {"huge", u"1e300", u"1" + Text(300, u'0')},
    {"largest_odd_double", u"9007199254740991", u"9007199254740992"},
};

class CountStep : public MainWindow, public testing::WithParamInterface<StepRow> {};

TEST_P(CountStep, AddsOneAndMovesTheFocusToExit) {
    setText(Box::die12num, GetParam().before);
    behaviour.die12num_DblClick();
    EXPECT_EQ(text(Box::die12num), GetParam().after);
    EXPECT_EQ(window.takeLog().back(), "focus OK");
    EXPECT_TRUE(window.errors.empty());

    // The written text is the same Double: stepping it again steps that Double.
    const double stepped = parseDouble(GetParam().before) + 1;
    EXPECT_EQ(parseDouble(text(Box::die12num)), stepped);
    behaviour.die12num_DblClick();
    EXPECT_EQ(text(Box::die12num), doubleToText(stepped + 1));
}

INSTANTIATE_TEST_SUITE_P(Table, CountStep, testing::ValuesIn(stepRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindow, EachCountBoxStepsOnlyItself) {
    behaviour.die4num_DblClick();
    behaviour.die6num_DblClick();
    behaviour.die6num_DblClick();
    behaviour.die8num_DblClick();
    behaviour.die10num_DblClick();
    behaviour.die12num_DblClick();
    behaviour.die20num_DblClick();
    EXPECT_EQ(text(Box::die4num), u"2");
    EXPECT_EQ(text(Box::die6num), u"3");
    for (Box box : {Box::die8num, Box::die10num, Box::die12num, Box::die20num}) {
        EXPECT_EQ(text(box), u"2") << boxName(box);
    }
}

TEST_F(MainWindow, ClearResetsCountsAndResultsButNotTheLineOrColours) {
    behaviour.ShowActual_Click();
    setText(Box::die8num, u"4");
    behaviour.die8_Click();
    setText(Box::die10num, u"junk");
    const Text line = text(Box::ActualDiceRollsText);
    window.colours[FakeWindow::index(Box::die12result)] = rollingColour;
    window.takeLog();

    behaviour.Clear_Click();
    for (const DieSlot& slot : dieSlots) {
        EXPECT_EQ(text(slot.count), u"1");
        EXPECT_EQ(text(slot.result), u"");
    }
    EXPECT_EQ(text(Box::ActualDiceRollsText), line);
    EXPECT_EQ(window.colour(Box::die12result), rollingColour);
    EXPECT_TRUE(window.actualRollsVisible);
    EXPECT_EQ(window.takeLog().back(), "focus OK");
}

TEST_F(MainWindow, ZeroDiceShowZeroAndOnlyTheHead) {
    setText(Box::die4num, u"0");
    behaviour.Die4_Click();
    EXPECT_EQ(text(Box::die4result), u"0");
    EXPECT_EQ(text(Box::ActualDiceRollsText), u"0d4: ");
    EXPECT_EQ(window.colour(Box::die4result), settledColour);
}

TEST_F(MainWindow, LineHeadShowsTheCountAsConverted) {
    behaviour.QuickRolling_Click();
    for (const auto& [typed, head] :
         {std::pair{u"03", "3d6: "}, {u" 2.5 ", "2d6: "}, {u"3.5", "4d6: "}}) {
        setText(Box::die6num, typed);
        behaviour.die6_Click();
        EXPECT_TRUE(narrow(text(Box::ActualDiceRollsText)).starts_with(head)) << head;
        EXPECT_EQ(text(Box::die6num), typed); // the box keeps what was typed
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
    behaviour.die8_Click();
    behaviour.Die4_Click();
    setText(Box::die12num, u"7");
    setText(Box::die20num, GetParam().count);
    const FakeWindow::Screen before = window.screen();
    window.takeLog();

    behaviour.die20_Click();
    ASSERT_EQ(window.errors.size(), 1U);
    EXPECT_EQ(narrow(window.errors[0]), GetParam().message);
    EXPECT_EQ(window.screen(), before);     // the result box is yellow again, all else untouched
    EXPECT_EQ(window.takeLog().size(), 3U); // grey, yellow, report: no further passes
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

const OverflowRow overflowRows[] = {
    {"total", u"2000", ScriptedRandom::forDie(20, 20),
     "Cannot roll 2000 twenty-sided dice: the total went past 32767, the largest total allowed, "
     "at die 1639."},
    // Only when every die is a 1 does the total hold to the end; the counter then overflows.
    {"counter", u"32767", 0.0F,
     "Cannot roll 32767 twenty-sided dice: every die was rolled, but counting them went past "
     "32767, the largest number allowed, after the last one."},
};

class RollOverflow : public testing::TestWithParam<OverflowRow> {};

TEST_P(RollOverflow, StopsAtTheFirstPassWithTheLineAsFarAsItGot) {
    ScriptedRandom random({GetParam().draw});
    FakeWindow window;
    MainWindowBehaviour behaviour(window, random);
    behaviour.Form_Load();
    window.texts[FakeWindow::index(Box::die20num)] = GetParam().count;
    window.texts[FakeWindow::index(Box::die20result)] = u"55";
    FakeWindow::Screen before = window.screen();

    behaviour.die20_Click();
    ASSERT_EQ(window.errors.size(), 1U);
    EXPECT_EQ(narrow(window.errors[0]), GetParam().message);
    EXPECT_EQ(random.reseeds, 1); // one pass only
    const Text line = window.text(Box::ActualDiceRollsText);
    EXPECT_TRUE(line.starts_with(GetParam().count + u"d20: "));
    EXPECT_TRUE(line.ends_with(u" "));
    before.texts[FakeWindow::index(Box::ActualDiceRollsText)] = line;
    EXPECT_EQ(window.screen(), before); // the result keeps "55" and is yellow
}

INSTANTIATE_TEST_SUITE_P(Table, RollOverflow, testing::ValuesIn(overflowRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct StepErrorRow {
    friend void PrintTo(const StepErrorRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    Text count;
    std::string message;
};

const StepErrorRow stepErrorRows[] = {
    {"empty", u"", "Cannot add one to the number of six-sided dice: the box is empty."},
    {"letters", u"1x", "Cannot add one to the number of six-sided dice: \"1x\" is not a number."},
    {"too_large", u"1e400",
     "Cannot add one to the number of six-sided dice: \"1e400\" is too large."},
};

class StepErrors : public MainWindow, public testing::WithParamInterface<StepErrorRow> {};

TEST_P(StepErrors, AreReportedOnceAndChangeNothing) {
    setText(Box::die6num, GetParam().count);
    const FakeWindow::Screen before = window.screen();
    behaviour.die6num_DblClick();
    ASSERT_EQ(window.errors.size(), 1U);
    EXPECT_EQ(narrow(window.errors[0]), GetParam().message);
    EXPECT_EQ(window.screen(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, StepErrors, testing::ValuesIn(stepErrorRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindow, WorksOnAfterAnError) {
    setText(Box::die6num, u"abc");
    behaviour.die6_Click();
    setText(Box::die6num, u"2");
    behaviour.die6_Click();
    EXPECT_EQ(window.errors.size(), 1U);
    const int total = parseInteger(text(Box::die6result));
    EXPECT_TRUE(total >= 2 && total <= 12);
}

} // namespace
} // namespace kestrine
