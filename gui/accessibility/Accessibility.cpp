// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/accessibility/Accessibility.h"

#include "gui/accessibility/DiePictureAccessible.h"
#include "gui/controls/DiePicture.h"
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "gui/accessibility/Notification.h"
#endif

#include <QAccessibleWidget>
#include <QList>

namespace kestrine {

namespace {

// Gives Qt a factory that chooses an accessible interface by class name: a button for die
// pictures, a dialog for types registered through describeAsDialog(), and a notification before Qt
// 6.8. The factory reads the shared list of dialog types at each call, so a type added after
// installation still counts.
QList<const QMetaObject*>& dialogTypes() {
    static QList<const QMetaObject*> types;
    return types;
}

QAccessibleInterface* forOwnWidgets(const QString& className, QObject* object) {
    const auto is = [&className](const QMetaObject& type) {
        return className == QLatin1String(type.className());
    };
    if (is(DiePicture::staticMetaObject)) {
        return new DiePictureAccessible(static_cast<DiePicture*>(object));
    }
    for (const QMetaObject* dialog : dialogTypes()) {
        if (is(*dialog)) {
            return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
        }
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (is(Notification::staticMetaObject)) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
#endif
    // Null tells Qt that this factory does not know the class, so it goes on looking elsewhere.
    return nullptr;
}

} // namespace

void installAccessibility() {
    // The static's initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(forOwnWidgets);
        return true;
    }();
    Q_UNUSED(installed);
}

void describeAsDialog(const QMetaObject& type) {
    installAccessibility();
    if (!dialogTypes().contains(&type)) {
        dialogTypes().append(&type);
    }
}

} // namespace kestrine
