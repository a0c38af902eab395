// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/accessibility/QuietTextUpdates.h"

#include <algorithm>
#include <vector>

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>

namespace kestrine {

namespace {

struct QuietBox {
    QPointer<QLineEdit> box;
    QString textBefore;
};

std::vector<QuietBox>& quietBoxes() {
    static std::vector<QuietBox> boxes;
    return boxes;
}

// Whoever handled accessibility updates before; none means Qt's own route to the platform.
QAccessible::UpdateHandler previousHandler = nullptr;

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

void passOn(QAccessibleEvent* event);

void filterUpdates(QAccessibleEvent* event) {
    const auto& boxes = quietBoxes();
    const bool quiet = isTextChange(event->type()) &&
                       std::any_of(boxes.begin(), boxes.end(), [event](const QuietBox& quiet) {
                           return quiet.box == event->object();
                       });
    if (!quiet) {
        passOn(event);
    }
}

void passOn(QAccessibleEvent* event) {
    if (previousHandler) {
        previousHandler(event);
        return;
    }
    // With no handler installed, updateAccessibility() hands the event to the platform.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterUpdates);
}

} // namespace

void QuietTextUpdates::start(QWidget* box) {
    auto* lineEdit = qobject_cast<QLineEdit*>(box);
    // Without assistive technology nothing is told anyway: nothing to do.
    if (!lineEdit || !QAccessible::isActive()) {
        return;
    }
    auto& boxes = quietBoxes();
    if (boxes.empty()) {
        previousHandler = QAccessible::installUpdateHandler(filterUpdates);
    }
    boxes.push_back({lineEdit, lineEdit->text()});
}

void QuietTextUpdates::stop(QWidget* box) {
    auto& boxes = quietBoxes();
    const auto found = std::find_if(boxes.begin(), boxes.end(),
                                    [box](const QuietBox& quiet) { return quiet.box == box; });
    if (found == boxes.end()) {
        return;
    }
    const QuietBox quiet = *found;
    boxes.erase(found);
    if (boxes.empty()) {
        QAccessible::installUpdateHandler(previousHandler);
        previousHandler = nullptr;
    }
    if (quiet.box && quiet.box->text() != quiet.textBefore) {
        QAccessibleTextUpdateEvent changed(quiet.box, 0, quiet.textBefore, quiet.box->text());
        QAccessible::updateAccessibility(&changed);
        QAccessibleTextCursorEvent cursor(quiet.box, quiet.box->cursorPosition());
        QAccessible::updateAccessibility(&cursor);
    }
}

} // namespace kestrine
