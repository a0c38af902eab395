// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice/DieRollWindow.h"
#include "dice/DieSlot.h"
#include "tests/support/ScriptedRandom.h"

#include <array>
#include <string>
#include <vector>

namespace kestrine {

// A main window without a screen: it keeps the state the dice logic can change and records
// every operation, in order, as a line of text ("text die6result 12", "repaint die6result 12
// C0C0C0"); a roll request's start and end read "started die6result" and "settled die6result
// 12" or "stopped die6result".
class FakeWindow final : public DieRollWindow {
public:
    FakeWindow();

    Text text(Box box) const override { return texts[box.index()]; }
    void setText(Box box, TextView text) override;
    void setTextColour(Box box, Colour colour) override;
    void repaintNow(Box box) override;
    void setActualRollsVisible(bool visible) override;
    void setChecked(MenuItem item, bool checked) override;
    void focusExitButton() override;
    void unload() override;
    void rollStarted(Box result) override;
    void rollEnded(Box result, RollEnd how) override;
    void reportError(const Text& message) override;

    // Everything a user could see, to compare before and after a handler.
    struct Screen {
        std::array<Text, boxCount> texts;
        std::array<Colour, boxCount> colours{};
        bool actualRollsVisible;
        bool showActualChecked;
        bool quickRollingChecked;
        bool operator==(const Screen&) const = default;
    };
    Screen screen() const;

    Colour colour(Box box) const { return colours[box.index()]; }
    // Operations recorded since the last call, which forgets them.
    std::vector<std::string> takeLog();

    std::array<Text, boxCount> texts;
    std::array<Colour, boxCount> colours{};
    bool actualRollsVisible = false;
    bool showActualChecked = true; // checked, as the menu starts, until the window loads
    bool quickRollingChecked = true;
    bool unloaded = false;
    int exitFocusMoves = 0;
    std::vector<Text> errors;
    std::vector<std::string> log;
};

// ASCII view of a text for messages and the log; anything else shows as '?'.
std::string narrow(TextView text);

// The count box and the result box of the slot with the given faces: countBox(6) is
// "die6num", resultBox(6) is "die6result".
inline Box countBox(Integer faces) {
    return countBoxOf(slotWithFaces(faces));
}
inline Box resultBox(Integer faces) {
    return resultBoxOf(slotWithFaces(faces));
}
inline constexpr Box actualRollsLine = Box::actualRolls();

} // namespace kestrine
