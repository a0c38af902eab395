// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dice/DieSlot.h"

#include <stdexcept>

namespace kestrine {

const DieSlot& slotWithFaces(Integer faces) {
    for (const DieSlot& slot : dieSlots) {
        if (slot.faces == faces) {
            return slot;
        }
    }
    throw std::invalid_argument("no die slot has that many faces");
}

} // namespace kestrine
