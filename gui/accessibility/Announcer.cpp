// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QAccessible>

namespace kestrine {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    // No size and nothing to paint: it exists for assistive technology alone.
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Announcer::announce(const QString& words) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Told by the window the user is in: a screen reader presents what its foreground window
    // announces.
    QAccessibleAnnouncementEvent announcement(window(), words);
    QAccessible::updateAccessibility(&announcement);
#else
    setAccessibleName(words);
    // Hiding and showing again sends the "showing" state change that screen readers speak.
    hide();
    show();
#endif
}

} // namespace kestrine
