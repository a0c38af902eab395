// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/accessibility/Announcer.h"

#include <QAccessible>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "gui/accessibility/Notification.h"
#endif

namespace kestrine {

void announce(QWidget* from, const QString& words) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Told by the window the user is in: a screen reader presents what its foreground window
    // announces.
    QAccessibleAnnouncementEvent announcement(from->window(), words);
    QAccessible::updateAccessibility(&announcement);
#else
    auto* notification = from->findChild<Notification*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notification) {
        notification = new Notification(from);
    }
    notification->setAccessibleName(words);
    // Hiding and showing again sends the "showing" state change that screen readers speak.
    notification->hide();
    notification->show();
#endif
}

} // namespace kestrine
