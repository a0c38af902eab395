// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/controls/ExitButton.h"

#include <QKeyEvent>

namespace kestrine {

void ExitButton::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (!typed.isEmpty()) {
        emit characterTyped(typed.at(0).unicode());
    }
    QPushButton::keyPressEvent(event);
}

} // namespace kestrine
