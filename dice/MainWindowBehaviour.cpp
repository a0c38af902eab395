// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dice/MainWindowBehaviour.h"

#include "dice/RollOverflow.h"
#include "dice/RollRequest.h"
#include "runtime/Conversions.h"
#include "runtime/RuntimeError.h"

#include <algorithm>

namespace kestrine {

namespace {

// Counts and totals are shown in messages as the user typed them, but a box may hold pages of
// junk: a message quotes at most this many characters.
constexpr std::size_t quoteLimit = 40;

Text quoted(const Text& text) {
    if (text.size() <= quoteLimit) {
        return u"\"" + text + u"\"";
    }
    return u"\"" + text.substr(0, quoteLimit) + u"\u2026\"";
}

Text countError(const DieSlot& slot, const Text& countText, const RuntimeError& error) {
    const Text what = Text(u"The number of ") + slot.kind + u" dice";
    if (error.number() == ErrorNumber::Overflow) {
        return what + u", " + quoted(countText) +
               u", is outside the allowed range. Enter a whole number from -32768 to 32767.";
    }
    if (countText.find_first_not_of(u" \t") == Text::npos) {
        return what + u" is empty. Enter a whole number from -32768 to 32767.";
    }
    return what + u", " + quoted(countText) +
           u", is not a number. Enter a whole number from -32768 to 32767.";
}

// Names the addition that actually overflowed. Neither message promises that a smaller count
// would do: whether it would depends on the dice.
Text rollError(const DieSlot& slot, Integer count, const RollOverflow& overflow) {
    const Text head = u"Cannot roll " + integerToText(count) + u" " + slot.kind + u" dice: ";
    if (overflow.addition() == RollOverflow::Addition::DieCounter) {
        // Only when every die came up low enough for the total to stay within 32767.
        return head + u"every die was rolled, but counting them went past 32767, the largest " +
               u"number allowed, after the last one.";
    }
    return head + u"the total went past 32767, the largest total allowed, at die " +
           integerToText(static_cast<Integer>(overflow.die())) + u".";
}

Text stepError(const DieSlot& slot, const Text& countText, const RuntimeError& error) {
    const Text what = Text(u"Cannot add one to the number of ") + slot.kind + u" dice: ";
    if (error.number() == ErrorNumber::Overflow) {
        return what + quoted(countText) + u" is too large.";
    }
    if (countText.find_first_not_of(u" \t") == Text::npos) {
        return what + u"the box is empty.";
    }
    return what + quoted(countText) + u" is not a number.";
}

} // namespace

MainWindowBehaviour::MainWindowBehaviour(DieRollWindow& window, RandomSource& random)
    : window_(window), random_(random) {}

void MainWindowBehaviour::Form_Load() {
    window_.setChecked(MenuItem::ShowActual, false);
    window_.setActualRollsVisible(false);
    ActualRollsShown_ = false;
    RollingPasses_ = quickRollingPasses;
    window_.setChecked(MenuItem::QuickRolling, true);
}

Integer MainWindowBehaviour::RollDice(Integer count, Integer faces) {
    // The head of the line, "3d6: ", replaces whatever the line held. The line is built here
    // and written to its box whole: appending to the box die by die would copy the whole line
    // once per die. Room for one-digit dice saves most of the string's growing.
    Text line = integerToText(count) + u"d" + integerToText(faces) + u": ";
    line.reserve(line.size() + 4 * static_cast<std::size_t>(std::max<Integer>(count, 0)) + 8);

    // The generator is re-seeded from the clock once per call, also when no die is rolled.
    random_.reseedFromClock();

    // One die per pass; the count is read once, and below 1 there is no pass.
    Integer total = 0;
    for (Integer i = 1; i <= count;) {
        // The next random value, 0 <= r < 1.
        const float r = random_.nextSingle();
        // The whole part of r x faces + 1, the faces taken as a Single. The product and the
        // sum are formed in double precision, where both are exact: rounding the sum to a
        // Single could lift the largest r below 1 to faces + 1 (5 on four faces, 9 on eight).
        const Integer value =
            floorToInteger(static_cast<double>(r) * static_cast<float>(faces) + 1.0);
        // The value and a blank, then "+ " unless it is the last die.
        appendIntegerText(line, value);
        line += u" ";
        if (i < count) {
            line += u"+ ";
        }
        // The running total and the die counter are Integers, and their additions
        // are checked: an overflow stops the roll with the line as far as it got.
        if (!addWithinRange(total, value, total)) {
            window_.setText(Box::actualRolls(), line);
            throw RollOverflow(RollOverflow::Addition::Total, i);
        }
        if (!addWithinRange(i, 1, i)) {
            window_.setText(Box::actualRolls(), line);
            throw RollOverflow(RollOverflow::Addition::DieCounter, i);
        }
    }

    // The sum closes the line when there is more than one die.
    if (count > 1) {
        line += u"= ";
        appendIntegerText(line, total);
    }
    window_.setText(Box::actualRolls(), line);

    // The focus goes back to Exit, so that the keys roll again at once.
    window_.focusExitButton();
    return total;
}

void MainWindowBehaviour::Die_Click(const DieSlot& slot) {
    const Box result = resultBoxOf(slot);
    RollRequest request(window_, result);
    const Integer passes = RollingPasses_;
    for (Integer pass = 1; pass <= passes; ++pass) {
        const Text countText = window_.text(countBoxOf(slot));
        Integer count = 0;
        try {
            count = parseInteger(countText);
        } catch (const RuntimeError& error) {
            request.end(RollEnd::Stopped);
            window_.reportError(countError(slot, countText, error));
            return;
        }
        Integer total = 0;
        try {
            total = RollDice(count, slot.faces);
        } catch (const RollOverflow& overflow) {
            request.end(RollEnd::Stopped);
            window_.reportError(rollError(slot, count, overflow));
            return;
        }
        window_.setText(result, integerToText(total));
        window_.repaintNow(result);
    }
    request.end(RollEnd::Settled);
}

void MainWindowBehaviour::DieNum_DblClick(const DieSlot& slot) {
    const Text countText = window_.text(countBoxOf(slot));
    try {
        window_.setText(countBoxOf(slot), doubleToText(parseDouble(countText) + 1));
    } catch (const RuntimeError& error) {
        window_.reportError(stepError(slot, countText, error));
        return;
    }
    window_.focusExitButton();
}

void MainWindowBehaviour::Clear_Click() {
    for (const DieSlot& slot : dieSlots) {
        window_.setText(countBoxOf(slot), integerToText(1));
    }
    for (const DieSlot& slot : dieSlots) {
        window_.setText(resultBoxOf(slot), Text());
    }
    window_.focusExitButton();
}

void MainWindowBehaviour::OK_Click() {
    window_.unload();
}

void MainWindowBehaviour::OK_KeyPress(Integer KeyAscii) {
    const Text c = characterToText(KeyAscii);
    if (c == u"3") {
        const DieSlot& six = slotWithFaces(6);
        window_.setText(countBoxOf(six), integerToText(3));
        window_.repaintNow(countBoxOf(six));
        Die_Click(six);
        return;
    }
    for (const DieSlot& slot : dieSlots) {
        if (c == Text(1, slot.key)) {
            Die_Click(slot);
            return;
        }
    }
}

void MainWindowBehaviour::ShowActual_Click() {
    ActualRollsShown_ = !ActualRollsShown_;
    window_.setActualRollsVisible(ActualRollsShown_);
    window_.setChecked(MenuItem::ShowActual, ActualRollsShown_);
}

void MainWindowBehaviour::QuickRolling_Click() {
    if (RollingPasses_ == 1) {
        RollingPasses_ = quickRollingPasses;
        window_.setChecked(MenuItem::QuickRolling, true);
    } else {
        RollingPasses_ = 1;
        window_.setChecked(MenuItem::QuickRolling, false);
    }
}

} // namespace kestrine
