#pragma once

#include "DieRollWindow.h"
#include "Integer.h"

#include <array>

namespace kestrine {

// One column of the main window: a kind of die with its count box, result box and the key
// that rolls it while the Exit button has the focus.
struct DieSlot {
    Integer faces;
    Box count;
    Box result;
    char16_t key;
    const char16_t* kind; // "six-sided", for messages and accessible names
};

// From left to right, as on the screen; keys are tried in this order.
inline constexpr std::array<DieSlot, 6> dieSlots{{
    {4, Box::die4num, Box::die4result, u'4', u"four-sided"},
    {6, Box::die6num, Box::die6result, u'6', u"six-sided"},
    {8, Box::die8num, Box::die8result, u'8', u"eight-sided"},
    {10, Box::die10num, Box::die10result, u'0', u"ten-sided"},
    {12, Box::die12num, Box::die12result, u'2', u"twelve-sided"},
    {20, Box::die20num, Box::die20result, u't', u"twenty-sided"},
}};

// The slot with the given number of faces; faces must be one of the six.
const DieSlot& slotWithFaces(Integer faces);

// The slot whose result box this is; none for any other box.
const DieSlot* slotWithResult(Box box);

} // namespace kestrine
