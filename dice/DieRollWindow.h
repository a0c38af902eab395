#pragma once

#include "Text.h"

#include <cstdint>

namespace kestrine {

// The text boxes of the main window that the dice logic reads and writes.
enum class Box : std::uint8_t {
    die4num,
    die6num,
    die8num,
    die10num,
    die12num,
    die20num,
    die4result,
    die6result,
    die8result,
    die10result,
    die12result,
    die20result,
    ActualDiceRollsText,
};
inline constexpr int boxCount = 13;

// The control's name on the window, "die6num" for Box::die6num.
const char* boxName(Box box);

// The two check marks of the Options menu.
enum class MenuItem : std::uint8_t { ShowActual, QuickRolling };

// A colour as 0x00BBGGRR: red in the lowest byte, blue in the third.
using Colour = std::uint32_t;
inline constexpr Colour rollingColour = 0x00C0C0C0; // light grey while a roll request runs
inline constexpr Colour settledColour = 0x0000FFFF; // yellow once it is done

// Everything the dice logic does to the main window. The real window implements it with
// widgets; tests implement it with a fake that records what happened.
class DieRollWindow {
public:
    virtual ~DieRollWindow() = default;

    virtual Text text(Box box) const = 0;
    virtual void setText(Box box, TextView text) = 0;
    virtual void setTextColour(Box box, Colour colour) = 0;
    // Draws the box on the screen before returning, without handling any other event.
    virtual void repaintNow(Box box) = 0;
    virtual void setActualRollsVisible(bool visible) = 0;
    virtual void setChecked(MenuItem item, bool checked) = 0;
    virtual void focusExitButton() = 0;
    virtual void unload() = 0;
    // A roll request has ended with its last total in the given result box (not one stopped
    // by an error): the window tells assistive technology, since the focus stays on Exit.
    virtual void rollSettled(Box result) = 0;
    // Tells the user that the handler they started could not finish, and why. Returns once
    // the user has read it; the window and its state carry on as they were.
    virtual void reportError(const Text& message) = 0;
};

} // namespace kestrine
