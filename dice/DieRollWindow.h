// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice/Colour.h"
#include "runtime/Text.h"

#include <cstdint>

namespace kestrine {

// The main window has one column, a die slot, for each kind of die (see DieSlot.h).
inline constexpr int dieSlotCount = 6;

// A text box of the main window that the dice logic reads and writes: the count box or the
// result box of a die slot (slots numbered from 0, from the left), or the actual rolls line.
struct Box {
    enum class Kind : std::uint8_t { Count, Result, ActualRolls };
    Kind kind;
    std::uint8_t slot; // 0 for the actual rolls line

    static constexpr Box count(int slot) { return {Kind::Count, static_cast<std::uint8_t>(slot)}; }
    static constexpr Box result(int slot) {
        return {Kind::Result, static_cast<std::uint8_t>(slot)};
    }
    static constexpr Box actualRolls() { return {Kind::ActualRolls, 0}; }

    // Every box its own number in 0..boxCount - 1, for tables of boxes: the count boxes, the
    // result boxes, then the line.
    constexpr int index() const {
        return kind == Kind::Count    ? slot
               : kind == Kind::Result ? dieSlotCount + slot
                                      : 2 * dieSlotCount;
    }
    static constexpr Box fromIndex(int index) {
        return index < dieSlotCount       ? count(index)
               : index < 2 * dieSlotCount ? result(index - dieSlotCount)
                                          : actualRolls();
    }
    bool operator==(const Box&) const = default;
};
inline constexpr int boxCount = 2 * dieSlotCount + 1;

// The control's name on the window: "die6num" for the count box of the six-sided dice.
const char* boxName(Box box);

// The two check marks of the Options menu.
enum class MenuItem : std::uint8_t { ShowActual, QuickRolling };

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
    // A roll request has ended with its last total in the given result box (not one stopped
    // by an error): the window tells assistive technology, since the focus stays on Exit.
    virtual void rollSettled(Box result) = 0;
    // Tells the user that the handler they started could not finish, and why. Returns once
    // the user has read it; the window and its state carry on as they were.
    virtual void reportError(const Text& message) = 0;
};

} // namespace kestrine
