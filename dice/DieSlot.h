// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice/Box.h"
#include "runtime/Integer.h"

#include <array>

namespace kestrine {

// One column of the main window as the dice logic knows it: a kind of die, the names of its
// count box and result box, and the key that rolls it while Exit has the focus. The window
// builds its columns from this table and its own table of controls; a new kind of die is a
// row here and three there (its count box, picture and result box).
struct DieSlot {
    Integer faces;
    const char* countBox; // the boxes' names on the window
    const char* resultBox;
    char16_t key;
    const char16_t* kind; // "six-sided", for messages and what assistive technology is told
};

// From left to right, as on the screen; keys are tried in this order.
inline constexpr std::array<DieSlot, dieSlotCount> dieSlots{{
    {4, "die4num", "die4result", u'4', u"four-sided"},
    {6, "die6num", "die6result", u'6', u"six-sided"},
    {8, "die8num", "die8result", u'8', u"eight-sided"},
    {10, "die10num", "die10result", u'0', u"ten-sided"},
    {12, "die12num", "die12result", u'2', u"twelve-sided"},
    {20, "die20num", "die20result", u't', u"twenty-sided"},
}};

// The slot with the given number of faces; faces must be one of the six.
const DieSlot& slotWithFaces(Integer faces);

// Where the slot stands in dieSlots, counted from 0.
constexpr int slotIndex(const DieSlot& slot) {
    return static_cast<int>(&slot - dieSlots.data());
}

constexpr Box countBoxOf(const DieSlot& slot) {
    return Box::count(slotIndex(slot));
}
constexpr Box resultBoxOf(const DieSlot& slot) {
    return Box::result(slotIndex(slot));
}

// The slot a count or result box belongs to; none for the actual rolls line.
constexpr const DieSlot* slotOf(Box box) {
    return box.kind == Box::Kind::ActualRolls ? nullptr : &dieSlots.at(box.slot);
}

// The control's name on the window: "die6num" for the count box of the six-sided dice.
constexpr const char* boxName(Box box) {
    switch (box.kind) {
    case Box::Kind::Count:
        return dieSlots.at(box.slot).countBox;
    case Box::Kind::Result:
        return dieSlots.at(box.slot).resultBox;
    case Box::Kind::ActualRolls:
        break;
    }
    return "ActualDiceRollsText";
}

} // namespace kestrine
