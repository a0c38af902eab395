#pragma once

#include "Conversions.h"
#include "Generator.h"

#include <cstdint>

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
    Generator local = generator; // a copy whose state the compiler keeps in registers
    int total = 0;
    const auto die = static_cast<Integer>(faces);
    // Writes one die and its " + ", returning the end; everything stays in registers.
    const auto put = [](char16_t* at, int value) {
        if (singleDigits) {
            return writeDigitAndPlus(at, value); // the digit and its " + " in one store
        }
        at = writeIntegerText(at, value);
        at[0] = u' ';
        at[1] = u'+';
        at[2] = u' ';
        return at + 3;
    };
    int i = 0;
    for (; i + 1 < count; i += 2) {
        const std::uint64_t bits = local.nextRaw();
        const int first = Generator::dieFromBits(bits, die);
        const int second = Generator::dieFromBits(bits << 24, die);
        out = put(put(out, first), second);
        total += first + second;
    }
    if (i < count) {
        const int last = Generator::dieFromBits(local.nextRaw(), die);
        out = put(out, last);
        total += last;
    }
    generator = local;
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
