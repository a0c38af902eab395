#pragma once

#include "Conversions.h"
#include "Generator.h"

namespace kestrine::bench {

// The least that rolling one line of dice can cost, the same work as the roll routine with
// none of its structure: re-seed from the clock, then for every two dice one 64-bit draw
// turned into two dice exactly as the program's generator turns it (integer arithmetic), each
// written straight into UTF-16 with its " + " as it is drawn, then "= " and the total. No
// interface, no array of values, no second pass, no checks.
struct FloorLine {
    char16_t* end;
    int total;
};

template <bool singleDigits>
inline FloorLine floorRollDice(Generator& generator, char16_t* const line, int count, int faces) {
    char16_t* out = writeIntegerText(line, count);
    *out++ = u'd';
    out = writeIntegerText(out, faces);
    *out++ = u':';
    *out++ = u' ';
    generator.reseedFromClock();
    // Each die written, with its " + ", as the generator's own loop draws it.
    const auto put = [](FloorLine line, int value) {
        line.total += value;
        if (singleDigits) {
            line.end = writeDigitAndPlus(line.end, value); // the digit and " + " in one store
            return line;
        }
        line.end = writeIntegerText(line.end, value);
        line.end[0] = u' ';
        line.end[1] = u'+';
        line.end[2] = u' ';
        line.end += 3;
        return line;
    };
    const FloorLine rolled =
        generator.rollDiceInto(count, static_cast<Integer>(faces), FloorLine{out, 0}, put);
    out = rolled.end;
    const int total = rolled.total;
    if (count > 0) {
        out -= 2; // the last die's "+ "
    }
    if (count > 1) {
        *out++ = u'=';
        *out++ = u' ';
        out = writeIntegerText(out, total);
    }
    return {out, total};
}

// out has room for 15 + 9 x count + 8 characters.
inline FloorLine floorRoll(Generator& generator, char16_t* out, int count, int faces) {
    return faces >= 1 && faces <= 9 ? floorRollDice<true>(generator, out, count, faces)
                                    : floorRollDice<false>(generator, out, count, faces);
}

} // namespace kestrine::bench
