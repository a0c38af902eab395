// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DiceLine.h"
#include "DieRollWindow.h"
#include "DieSlot.h"
#include "Integer.h"
#include "RandomSource.h"
#include "RollOverflow.h"

#include <array>
#include <span>

namespace kestrine {

// The main window's event handlers and the two values they share. Every handler works on the
// window only through DieRollWindow, so all of this runs and is tested without a screen.
//
// A handler that hits a run-time error (a count that is no number or out of range, a total
// past 32767) stops where it is, sets a rolling result box back to its settled colour and
// reports the error through the window; the program and everything on the screen carry on.
class MainWindowBehaviour {
public:
    static constexpr Integer quickRollingPasses = 500;

    MainWindowBehaviour(DieRollWindow& window, RandomSource& random);

    void Form_Load();

    void Die4_Click() { rollRequest(slotWithFaces(4)); }
    void die6_Click() { rollRequest(slotWithFaces(6)); }
    void die8_Click() { rollRequest(slotWithFaces(8)); }
    void die10_Click() { rollRequest(slotWithFaces(10)); }
    void die12_Click() { rollRequest(slotWithFaces(12)); }
    void die20_Click() { rollRequest(slotWithFaces(20)); }

    void die4num_DblClick() { countStep(slotWithFaces(4)); }
    void die6num_DblClick() { countStep(slotWithFaces(6)); }
    void die8num_DblClick() { countStep(slotWithFaces(8)); }
    void die10num_DblClick() { countStep(slotWithFaces(10)); }
    void die12num_DblClick() { countStep(slotWithFaces(12)); }
    void die20num_DblClick() { countStep(slotWithFaces(20)); }

    void Clear_Click();
    void OK_Click();
    void OK_KeyPress(Integer KeyAscii);
    void ShowActual_Click();
    void QuickRolling_Click();

    // Rolls count dice with the given faces, writes the actual rolls line ("3d6: 4 + 2 + 6 =
    // 12"), moves the focus to the Exit button and returns the total. Raises RollOverflow when
    // the total or the die counter passes 32767; the line then holds what was written up to
    // that point.
    Integer RollDice(Integer count, Integer faces);

    Boolean ActualRollsShown() const { return ActualRollsShown_; }
    Integer RollingPasses() const { return RollingPasses_; }

private:
    // The shared routines behind the handlers of the six slots.
    void rollRequest(const DieSlot& slot);
    void countStep(const DieSlot& slot);
    // Ends a roll at an overflow of one of its additions at the given die: writes the line as
    // far as it got and raises RollOverflow.
    [[noreturn]] void stopRoll(RollOverflow::Addition addition, Integer die, Integer count,
                               const char16_t* lineEnd);
    // The next random values, as many as wanted (at least 1) up to a block: one call to the
    // random source for many dice, into space that stays in the fastest cache while the line
    // is written.
    std::span<const float> drawUpTo(int wanted);

    DieRollWindow& window_;
    RandomSource& random_;
    Boolean ActualRollsShown_ = False;
    Integer RollingPasses_ = quickRollingPasses;
    // Scratch space of the roll routine, kept between calls so that rolling allocates nothing.
    DiceLine line_;
    std::array<float, 256> draws_{};
};

} // namespace kestrine
