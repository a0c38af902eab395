// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Conversions.h"
#include "Integer.h"
#include "Text.h"

#include <cstddef>
#include <vector>

namespace kestrine {

// The actual rolls line, "3d6: 4 + 2 + 6 = 12", written piece by piece into scratch space
// that is kept from one roll to the next, so that writing allocates nothing once it has grown.
// The roll routine hands it to the window whole: appending to the box's own text die by die
// would cost time growing with the square of the count.
//
// The pieces are written at a position that the writer keeps and hands back (start gives the
// first): the roll loop then keeps it in a register rather than in memory.
class DiceLine {
public:
    // Starts a line of count dice with the given faces, "3d6: ", with room for all its dice.
    char16_t* start(Integer count, Integer faces) {
        // The head "-32768d-32768: " is 15 characters, each die at most "-32768 + " (9), the
        // tail at most "= -32768" (8).
        const std::size_t dice = count > 0 ? static_cast<std::size_t>(count) : 0;
        chars_.resize(15 + 9 * dice + 8);
        char16_t* at = writeIntegerText(chars_.data(), count);
        *at++ = u'd';
        at = writeIntegerText(at, faces);
        *at++ = u':';
        *at++ = u' ';
        return at;
    }
    // "4 + ": a die, its blank and the "+ " that joins it to the next. Every die is written
    // with its "+ ", and the last one's is taken back when the dice are done: the loop then
    // writes every die without testing its position. At most count of them after start.
    static char16_t* appendDieAndPlus(char16_t* at, Integer value) {
        if (value >= 0 && value < 10) {
            at[0] = static_cast<char16_t>(u'0' + value);
            at[1] = u' ';
            at[2] = u'+';
            at[3] = u' ';
            return at + 4;
        }
        at = writeIntegerText(at, value);
        at[0] = u' ';
        at[1] = u'+';
        at[2] = u' ';
        return at + 3;
    }
    // Takes back the "+ " of the last die written by appendDieAndPlus.
    static char16_t* takeBackPlus(char16_t* at) { return at - 2; }
    static const char16_t* takeBackPlus(const char16_t* at) { return at - 2; }
    // "= 12".
    static char16_t* appendTotal(char16_t* at, Integer total) {
        *at++ = u'=';
        *at++ = u' ';
        return writeIntegerText(at, total);
    }

    // The line from its start up to end.
    TextView upTo(const char16_t* end) const {
        return {chars_.data(), static_cast<std::size_t>(end - chars_.data())};
    }

private:
    std::vector<char16_t> chars_;
};

} // namespace kestrine
