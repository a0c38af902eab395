// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/accessibility/DiePictureAccessible.h"

#include "gui/controls/DiePicture.h"

namespace kestrine {

// Presents a die picture as a button whose one action, press, emits the picture's own clicked()
// signal, so whatever is connected to that signal runs for it too.
DiePictureAccessible::DiePictureAccessible(DiePicture* picture)
    : QAccessibleWidget(picture, QAccessible::Button) {}

QStringList DiePictureAccessible::actionNames() const {
    return {pressAction()};
}

void DiePictureAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        emit static_cast<DiePicture*>(widget())->clicked();
    }
}

} // namespace kestrine
