// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice/Colour.h"
#include "dice/DieRollWindow.h"

namespace kestrine {

// A roll request in a result box, from its start to its end on every way out of the handler:
// the box turns the rolling colour and the window is told the request starts; at the end the
// box turns the settled colour again and the window is told how it ended, settled when the
// handler says so, stopped otherwise, also when an exception leaves the handler. The window
// hangs what it does while a roll runs on these two calls alone, so no path can leave it
// waiting for an end that never comes, nor a box grey.
class RollRequest {
public:
    RollRequest(DieRollWindow& window, Box result) : window_(window), result_(result) {
        window_.setTextColour(result_, rollingColour);
        window_.rollStarted(result_);
    }
    ~RollRequest() { end(RollEnd::Stopped); }
    RollRequest(const RollRequest&) = delete;
    RollRequest& operator=(const RollRequest&) = delete;

    // Ends the request now, before what the handler still has to do (an error's report waits
    // for the user, and the window should be quiet no longer while it does); once only.
    void end(RollEnd how) {
        if (!ended_) {
            ended_ = true;
            window_.setTextColour(result_, settledColour);
            window_.rollEnded(result_, how);
        }
    }

private:
    DieRollWindow& window_;
    Box result_;
    bool ended_ = false;
};

} // namespace kestrine
