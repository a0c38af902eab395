// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice/DieRollWindow.h"

namespace kestrine::bench {

// A window whose operations cost nothing, so that a measurement sees only the dice logic.
class NullWindow : public DieRollWindow {
public:
    Text text(Box) const override { return u"1"; }
    void setText(Box, TextView) override {}
    void setTextColour(Box, Colour) override {}
    void repaintNow(Box) override {}
    void setActualRollsVisible(bool) override {}
    void setChecked(MenuItem, bool) override {}
    void focusExitButton() override {}
    void unload() override {}
    void rollStarted(Box) override {}
    void rollEnded(Box, RollEnd) override {}
    void reportError(const Text&) override {}
};

} // namespace kestrine::bench
