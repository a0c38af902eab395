// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
    bool operator==(const Box&) const = default;
};
inline constexpr int boxCount = 2 * dieSlotCount + 1;

} // namespace kestrine
