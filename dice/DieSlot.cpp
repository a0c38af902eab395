// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DieSlot.h"

#include "MainWindowBehaviour.h"

#include <stdexcept>

namespace kestrine {

using B = MainWindowBehaviour;

constinit const std::array<DieSlot, dieSlotCount> dieSlots{{
    {4, "Die4", "die4num", "die4result", &B::Die4_Click, &B::die4num_DblClick, u'4', 7,
     u"four-sided"},
    {6, "die6", "die6num", "die6result", &B::die6_Click, &B::die6num_DblClick, u'6', 12,
     u"six-sided"},
    {8, "die8", "die8num", "die8result", &B::die8_Click, &B::die8num_DblClick, u'8', 8,
     u"eight-sided"},
    {10, "die10", "die10num", "die10result", &B::die10_Click, &B::die10num_DblClick, u'0', 9,
     u"ten-sided"},
    {12, "die12", "die12num", "die12result", &B::die12_Click, &B::die12num_DblClick, u'2', 10,
     u"twelve-sided"},
    {20, "die20", "die20num", "die20result", &B::die20_Click, &B::die20num_DblClick, u't', 11,
     u"twenty-sided"},
}};

const DieSlot& slotWithFaces(Integer faces) {
    for (const DieSlot& slot : dieSlots) {
        if (slot.faces == faces) {
            return slot;
        }
    }
    throw std::invalid_argument("no die slot has that many faces");
}

int slotIndex(const DieSlot& slot) {
    return static_cast<int>(&slot - dieSlots.data());
}

const DieSlot* slotOf(Box box) {
    return box.kind == Box::Kind::ActualRolls ? nullptr : &dieSlots.at(box.slot);
}

const char* boxName(Box box) {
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
