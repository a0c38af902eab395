// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dice/DieSlot.h"

#include <stdexcept>

namespace kestrine {

constinit const std::array<DieSlot, dieSlotCount> dieSlots{{
    {4, "Die4", "die4num", "die4result", u'4', 7, u"four-sided"},
    {6, "die6", "die6num", "die6result", u'6', 12, u"six-sided"},
    {8, "die8", "die8num", "die8result", u'8', 8, u"eight-sided"},
    {10, "die10", "die10num", "die10result", u'0', 9, u"ten-sided"},
    {12, "die12", "die12num", "die12result", u'2', 10, u"twelve-sided"},
    {20, "die20", "die20num", "die20result", u't', 11, u"twenty-sided"},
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
