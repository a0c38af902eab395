// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice/Box.h"
#include "dice/Colour.h"
#include "dice/MenuItem.h"
#include "runtime/Text.h"

#include <cstdint>

namespace kestrine {

// How a roll request ends.
enum class RollEnd : std::uint8_t { Settled, Stopped };

// Everything the dice logic does to the main window. The real window implements it with
// widgets; tests implement it with a fake that records what happened.
class DieRollWindow {
public:
    virtual ~DieRollWindow() = default;

    virtual Text text(Box box) const = 0;
    virtual void setText(Box box, TextView text) = 0;
    virtual void setTextColour(Box box, Colour colour) = 0;
    // Draws the box on the screen before returning, without handling any other event.
    virtual void repaintNow(Box box) = 0;
    virtual void setActualRollsVisible(bool visible) = 0;
    virtual void setChecked(MenuItem item, bool checked) = 0;
    virtual void focusExitButton() = 0;
    virtual void unload() = 0;
    // A roll request has begun in the given result box: until it ends, the box's passing
    // totals are shown but not told to assistive technology, and the actual rolls line, which
    // every pass rewrites, needs to reach the screen only once, at the end.
    virtual void rollStarted(Box result) = 0;
    // The roll request begun in the given result box has ended: settled, its last total in the
    // box, or stopped by an error before that. Every roll that starts ends (see RollRequest).
    // A settled total is told to assistive technology, since the focus stays on Exit.
    virtual void rollEnded(Box result, RollEnd how) = 0;
    // Tells the user that the handler they started could not finish, and why. Returns once
    // the user has read it; the window and its state carry on as they were.
    virtual void reportError(const Text& message) = 0;
};

} // namespace kestrine
