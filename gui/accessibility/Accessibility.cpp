// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Accessibility.h"

#include "Announcer.h"
#include "DiePicture.h"
#include "DiePictureAccessible.h"
#include "TechnicalSupport.h"

#include <QAccessibleWidget>

namespace kestrine {

namespace {

QAccessibleInterface* forOwnWidgets(const QString& className, QObject* object) {
    const auto is = [&className](const QMetaObject& type) {
        return className == QLatin1String(type.className());
    };
    if (is(DiePicture::staticMetaObject)) {
        return new DiePictureAccessible(static_cast<DiePicture*>(object));
    }
    if (is(TechnicalSupport::staticMetaObject)) {
        // A plain top-level widget would be a "filler"; named by its title as a window is.
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    }
    if (is(Announcer::staticMetaObject)) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(forOwnWidgets);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace kestrine
