#include "MainWindowBehaviour.h"

#include "Conversions.h"
#include "Generator.h"
#include "RuntimeError.h"

#include <type_traits>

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
Text rollError(const DieSlot& slot, Integer count, const MainWindowBehaviour::Overflow& overflow) {
    const Text head = u"Cannot roll " + integerToText(count) + u" " + slot.kind + u" dice: ";
    if (overflow.addition == MainWindowBehaviour::Overflow::Addition::DieCounter) {
        // Only when every die came up low enough for the total to stay within 32767.
        return head + u"every die was rolled, but counting them went past 32767, the largest " +
               u"number allowed, after the last one.";
    }
    return head + u"the total went past 32767, the largest total allowed, at die " +
           integerToText(static_cast<Integer>(overflow.die)) + u".";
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
    : window_(window), random_(random), generator_(dynamic_cast<Generator*>(&random)) {}

void MainWindowBehaviour::Form_Load() {
    window_.setChecked(MenuItem::ShowActual, false);
    window_.setActualRollsVisible(false);
    ActualRollsShown_ = False;
    RollingPasses_ = quickRollingPasses;
    window_.setChecked(MenuItem::QuickRolling, true);
}

Integer MainWindowBehaviour::RollDice(Integer count, Integer faces) {
    // The line is written into scratch space and handed to the window once: reading the box
    // back for every append, as a line built die by die in the box would, costs time growing
    // with the square of the count. On an error the line goes to the window as far as it got,
    // exactly as appending die by die would have left it.
    //
    // Room: the head "-32768d-32768: " is 15 characters, each die at most "-32768 + " (9),
    // the tail at most "= -32768" (8).
    const std::size_t dice = count > 0 ? static_cast<std::size_t>(count) : 0;
    const std::size_t room = 15 + dice * 9 + 8;
    if (line_.size() < room) {
        line_.resize(room);
    }
    char16_t* const begin = line_.data();
    char16_t* out = begin;
    out = writeIntegerText(out, count);
    *out++ = u'd';
    out = writeIntegerText(out, faces);
    *out++ = u':';
    *out++ = u' ';
    const auto writeLine = [&] {
        window_.setText(Box::ActualDiceRollsText,
                        TextView(begin, static_cast<std::size_t>(out - begin)));
    };

    random_.reseedFromClock();

    // What has been written so far: the end of the line, the running total, the dice counted.
    struct Written {
        char16_t* at;
        int total;
        int die;
    };
    int total = 0;
    const auto writeAll = [&](auto checked, auto singleDigit) {
        const auto writeDie = [&](Written written, int value) {
            // Every die is followed by " + "; the last one's "+ " is taken back below.
            if (singleDigit || (value >= 0 && value < 10)) {
                written.at = writeDigitAndPlus(written.at, value);
            } else {
                written.at = writeIntegerText(written.at, value);
                written.at[0] = u' ';
                written.at[1] = u'+';
                written.at[2] = u' ';
                written.at += 3;
            }
            if (!checked) {
                written.total += value;
                return written;
            }
            // The running total, then the die counter (32767 cannot step to 32768), are
            // Integers, added with the runtime's checked addition.
            using Addition = Overflow::Addition;
            Addition addition = Addition::Total;
            ++written.die; // counted only here: without checks nothing needs the count
            try {
                written.total =
                    addChecked(static_cast<Integer>(written.total), static_cast<Integer>(value));
                addition = Addition::DieCounter;
                addChecked(static_cast<Integer>(written.die), 1);
            } catch (const RuntimeError&) {
                lastOverflow_ = {addition, written.die};
                out = written.die == count ? written.at - 2 : written.at;
                writeLine();
                throw;
            }
            return written;
        };
        Written written{out, 0, 0};
        if (generator_) {
            // The program's own generator: each die is written as it is drawn.
            written = generator_->rollDiceInto(count, faces, written, writeDie);
        } else {
            dice_.resize(dice);
            random_.rollDice(dice_, faces);
            for (const Integer value : dice_) {
                written = writeDie(written, value);
            }
        }
        out = count > 0 ? written.at - 2 : written.at;
        total = written.total;
    };
    // When even the highest roll of every die stays within range, nothing can overflow and
    // the loop runs without checks; that is the common case by far, and with fewer than ten
    // faces every die is a single digit as well.
    if (faces >= 0 && count < 32767 && static_cast<long>(count) * faces <= 32767) {
        if (faces <= 9) {
            writeAll(std::false_type{}, std::true_type{});
        } else {
            writeAll(std::false_type{}, std::false_type{});
        }
    } else {
        writeAll(std::true_type{}, std::false_type{});
    }
    if (count > 1) {
        *out++ = u'=';
        *out++ = u' ';
        out = writeIntegerText(out, total);
    }
    writeLine();
    window_.focusExitButton();
    return static_cast<Integer>(total);
}

void MainWindowBehaviour::rollRequest(const DieSlot& slot) {
    window_.setTextColour(slot.result, rollingColour);
    const Integer passes = RollingPasses_;
    for (Integer pass = 1; pass <= passes; ++pass) {
        const Text countText = window_.text(slot.count);
        Integer count = 0;
        try {
            count = parseInteger(countText);
        } catch (const RuntimeError& error) {
            window_.setTextColour(slot.result, settledColour);
            window_.reportError(countError(slot, countText, error));
            return;
        }
        Integer total = 0;
        try {
            total = RollDice(count, slot.faces);
        } catch (const RuntimeError&) {
            window_.setTextColour(slot.result, settledColour);
            window_.reportError(rollError(slot, count, lastOverflow_));
            return;
        }
        window_.setText(slot.result, integerToText(total));
        window_.repaintNow(slot.result);
    }
    window_.setTextColour(slot.result, settledColour);
    window_.rollSettled(slot.result);
}

void MainWindowBehaviour::countStep(const DieSlot& slot) {
    const Text countText = window_.text(slot.count);
    try {
        window_.setText(slot.count, doubleToText(parseDouble(countText) + 1));
    } catch (const RuntimeError& error) {
        window_.reportError(stepError(slot, countText, error));
        return;
    }
    window_.focusExitButton();
}

void MainWindowBehaviour::Clear_Click() {
    for (const DieSlot& slot : dieSlots) {
        window_.setText(slot.count, integerToText(1));
    }
    for (const DieSlot& slot : dieSlots) {
        window_.setText(slot.result, Text());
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
        window_.setText(six.count, integerToText(3));
        window_.repaintNow(six.count);
        rollRequest(six);
        return;
    }
    for (const DieSlot& slot : dieSlots) {
        if (c == Text(1, slot.key)) {
            rollRequest(slot);
            return;
        }
    }
}

void MainWindowBehaviour::ShowActual_Click() {
    if (ActualRollsShown_ == False) {
        window_.setActualRollsVisible(true);
        window_.setChecked(MenuItem::ShowActual, true);
        ActualRollsShown_ = True;
    } else {
        window_.setActualRollsVisible(false);
        window_.setChecked(MenuItem::ShowActual, false);
        ActualRollsShown_ = False;
    }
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
