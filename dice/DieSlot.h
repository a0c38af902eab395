// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice/DieRollWindow.h"
#include "runtime/Integer.h"

#include <array>

namespace kestrine {

// One column of the main window: a kind of die with the names of its picture, count box and
// result box, and the key that rolls it while Exit has the focus. The window builds its
// columns, names their controls and connects their events, each to the handler that takes the
// column, from this table alone; a new kind of die is a new row.
struct DieSlot {
    Integer faces;
    const char* picture; // the controls' names
    const char* countBox;
    const char* resultBox;
    char16_t key;
    int countTabIndex;    // result boxes follow Exit in the tab order, the count boxes come here
    const char16_t* kind; // "six-sided", for messages and accessible names
};

// From left to right, as on the screen; keys are tried in this order.
extern const std::array<DieSlot, dieSlotCount> dieSlots;

// The slot with the given number of faces; faces must be one of the six.
const DieSlot& slotWithFaces(Integer faces);

// Where the slot stands in dieSlots, counted from 0.
int slotIndex(const DieSlot& slot);

// The slot a count or result box belongs to; none for the actual rolls line.
const DieSlot* slotOf(Box box);

inline Box countBoxOf(const DieSlot& slot) {
    return Box::count(slotIndex(slot));
}
inline Box resultBoxOf(const DieSlot& slot) {
    return Box::result(slotIndex(slot));
}

} // namespace kestrine
