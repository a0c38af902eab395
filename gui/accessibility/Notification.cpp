// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/accessibility/Notification.h"

#include <QAccessibleWidget>

namespace kestrine {

namespace {

// Qt knows no widget whose role is a notification: this one is described as one.
QAccessibleInterface* describeNotifications(const QString& className, QObject* object) {
    if (className == QLatin1String(Notification::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

Notification::Notification(QWidget* parent) : QWidget(parent) {
    static const bool described = [] {
        QAccessible::installFactory(describeNotifications);
        return true;
    }();
    Q_UNUSED(described);
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

} // namespace kestrine
