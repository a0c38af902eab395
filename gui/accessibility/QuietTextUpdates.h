// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QPointer>

class QLineEdit;

namespace kestrine {

// While a result box rolls, its text changes 500 times in a few milliseconds, with the event
// loop held: nobody can read those totals, and telling assistive technology of each one sends
// some 1500 messages that swamp a screen reader, which then drops what comes right after
// (the settled total's announcement among it). From start() to stop() the box's text changes
// are kept from assistive technology; stop() tells the one change from before to after.
//
// Qt hands every accessibility update to one process-wide handler, a plain function with no
// object of its own: while a quiet period runs, the handler is this class's and reaches the
// object through the one pointer below. Qt offers no way to chain to its own route to the
// platform: the handler it returns for that route is null, and the route itself is private
// to Qt. So an update passed on goes through updateAccessibility() with the handler taken out
// for that one call.
class QuietTextUpdates {
public:
    QuietTextUpdates() = default;
    ~QuietTextUpdates();
    QuietTextUpdates(const QuietTextUpdates&) = delete;
    QuietTextUpdates& operator=(const QuietTextUpdates&) = delete;

    // Nothing is done without assistive technology, which is told nothing anyway, or while
    // another object's quiet period runs.
    void start(QLineEdit* box);
    void stop();

private:
    static void filterUpdates(QAccessibleEvent* event);
    void passOn(QAccessibleEvent* event);

    static QuietTextUpdates* running_;
    QPointer<QLineEdit> box_;
    QString textBefore_;
    QAccessible::UpdateHandler previousHandler_ = nullptr;
};

} // namespace kestrine
