#include "DieSlot.h"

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

const DieSlot* slotWithResult(Box box) {
    for (const DieSlot& slot : dieSlots) {
        if (slot.result == box) {
            return &slot;
        }
    }
    return nullptr;
}

} // namespace kestrine
