// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/accessibility/QuietTextUpdates.h"

#include <QLineEdit>

namespace kestrine {

namespace {

// Holds back one line edit's text, caret and selection events between start() and stop(), then
// reports the net change once. It swaps Qt's global update handler for filterUpdates(), which
// finds the active object through running_, so one object at most is quiet at a time.
bool isTextChange(QAccessible::Event type) {
    switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        return true;
    default:
        return false;
    }
}

} // namespace

QuietTextUpdates* QuietTextUpdates::running_ = nullptr;

QuietTextUpdates::~QuietTextUpdates() {
    stop();
}

void QuietTextUpdates::start(QLineEdit* box) {
    // If start() gives up here, running_ is not set to this object, so a later stop() has nothing
    // to undo.
    if (running_ || !QAccessible::isActive()) {
        return;
    }
    running_ = this;
    box_ = box;
    textBefore_ = box->text();
    previousHandler_ = QAccessible::installUpdateHandler(filterUpdates);
}

void QuietTextUpdates::stop() {
    if (running_ != this) {
        return;
    }
    // The earlier handler goes back first; otherwise filterUpdates() would still receive the two
    // events sent below.
    QAccessible::installUpdateHandler(previousHandler_);
    running_ = nullptr;
    previousHandler_ = nullptr;
    // A box that went from 12 through 30 back to 12 reports nothing.
    if (box_ && box_->text() != textBefore_) {
        QAccessibleTextUpdateEvent changed(box_, 0, textBefore_, box_->text());
        QAccessible::updateAccessibility(&changed);
        QAccessibleTextCursorEvent cursor(box_, box_->cursorPosition());
        QAccessible::updateAccessibility(&cursor);
    }
    box_ = nullptr;
    textBefore_.clear();
}

void QuietTextUpdates::filterUpdates(QAccessibleEvent* event) {
    QuietTextUpdates* quiet = running_;
    if (quiet && isTextChange(event->type()) && event->object() == quiet->box_) {
        return;
    }
    if (quiet) {
        quiet->passOn(event);
    }
}

void QuietTextUpdates::passOn(QAccessibleEvent* event) {
    if (previousHandler_) {
        previousHandler_(event);
        return;
    }
    // Qt delivers events itself only while no handler is installed; left in place, filterUpdates()
    // would be called again without end.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterUpdates);
}

} // namespace kestrine
