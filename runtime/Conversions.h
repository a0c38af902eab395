// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Integer.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"

namespace kestrine {

// Numbers typed by people are read with one syntax everywhere:
//
//     blanks* [+|-] ( digits [. digits*] | . digits ) [ (e|E) [+|-] digits ] blanks*
//
// where blanks are spaces and tabs. Nothing else is a number: not the empty text, not
// "inf" or "nan", not hexadecimal, not digit groups, not digits outside ASCII.

// Text to Integer. A fraction rounds half to even ("2.5" gives 2, "3.5" gives 4), exactly,
// from the decimal digits as written. Type mismatch if the text is not a number; overflow if
// the rounded value lies outside -32768..32767.
Integer parseInteger(const Text& text);

// Text to Double, correctly rounded. Type mismatch if the text is not a number; overflow if
// its magnitude is beyond the largest Double. A magnitude too small for a Double reads as 0.
double parseDouble(const Text& text);

// Decimal digits with "-" before negatives and no blanks: 12 gives "12".
Text integerToText(Integer value);

// Appends integerToText(value) to text.
void appendIntegerText(Text& text, Integer value);

// A whole value as plain digits (2 gives "2", never "2.0" or "2e+00"), the shortest digits that
// read back as the same Double padded with zeros (1e23 gives a 1 and 23 zeros); a fraction as
// the shortest text that parseDouble reads back as the same Double ("2.5", "0.1", "1e-07").
Text doubleToText(double value);

// The largest whole number not above value; overflow outside the Integer range (and for NaN).
// Inline: the roll routine takes the whole part of every die with it.
inline Integer floorToInteger(double value) {
    if (!(value >= -32768.0 && value < 32768.0)) {
        raiseOverflow(); // NaN fails both comparisons
    }
    // Toward zero is one above the floor unless value is whole.
    const int towardZero = static_cast<int>(value);
    return static_cast<Integer>(towardZero - (value < towardZero ? 1 : 0));
}

// The one-character text of a character code; codes are 16-bit characters.
Text characterToText(Integer code);

} // namespace kestrine
