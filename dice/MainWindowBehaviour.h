// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice/DieRollWindow.h"
#include "dice/DieSlot.h"
#include "runtime/Integer.h"
#include "runtime/RandomSource.h"

namespace kestrine {

// The main window's event handlers and the two values they share. Every handler works on the
// window only through DieRollWindow, so all of this runs and is tested without a screen.
// Handlers are named after the window's control and its event, joined by an underscore
// (Clear_Click: a click on Clear); the columns' two take their die slot.
//
// A handler that hits a run-time error (a count that is no number or out of range, a total
// past 32767) stops where it is, sets a rolling result box back to its settled colour and
// reports the error through the window; the program and everything on the screen carry on.
class MainWindowBehaviour {
public:
    static constexpr Integer quickRollingPasses = 500;

    MainWindowBehaviour(DieRollWindow& window, RandomSource& random);

    void Form_Load();

    // A column's events: a click on its die picture rolls its dice, a double-click on its count
    // box adds one to the count.
    void Die_Click(const DieSlot& slot);
    void DieNum_DblClick(const DieSlot& slot);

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

    bool ActualRollsShown() const { return ActualRollsShown_; }
    Integer RollingPasses() const { return RollingPasses_; }

private:
    DieRollWindow& window_;
    RandomSource& random_;
    bool ActualRollsShown_ = false;
    Integer RollingPasses_ = quickRollingPasses;
};

} // namespace kestrine
