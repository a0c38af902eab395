// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace kestrine {

// While a result box rolls, its text changes 500 times in a few milliseconds, with the event
// loop held: nobody can read those totals, and telling assistive technology of each one sends
// some 1500 messages that swamp a screen reader, which then drops what comes right after
// (the settled total's announcement among it). From start() to stop() the box's text changes
// are kept from assistive technology; stop() tells the one change from before to after.
class QuietTextUpdates {
public:
    static void start(QWidget* box);
    static void stop(QWidget* box);
};

} // namespace kestrine
