// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/Look.h"

#include <QPainter>
#include <QRect>

namespace kestrine {

QFont fontOf(const char* family, qreal points, bool bold) {
    // Where a system lacks the fonts the windows ask for, their metric twins keep every text its
    // size: Linux desktops map them by themselves, other platforms are told here.
    const QString designed = QString::fromLatin1(family);
    QFont font{designed};
    if (designed == QLatin1String("Arial")) {
        font.setFamilies({designed, QStringLiteral("Liberation Sans")});
    } else if (designed == QLatin1String("Times New Roman")) {
        font.setFamilies({designed, QStringLiteral("Liberation Serif")});
    }
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void paintSunkenBorder(QPainter& painter, const QRect& rect) {
    // Light falls from the top left: the upper edges are in shade, the lower ones lit. Each
    // edge is a filled strip one layout unit wide, so the border scales with the screen, and
    // filling is far cheaper than drawing lines with a pen: result boxes are repainted 500
    // times in a quick roll.
    const auto edge = [&painter](const QRect& r, const QColor& shade, const QColor& light) {
        painter.fillRect(r.left(), r.top(), r.width(), 1, shade);
        painter.fillRect(r.left(), r.top(), 1, r.height(), shade);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, light);
        painter.fillRect(r.right(), r.top(), 1, r.height(), light);
    };
    static const QColor shadow(128, 128, 128);
    static const QColor highlight(255, 255, 255);
    static const QColor darkShadow(0, 0, 0);
    static const QColor light(212, 208, 200);
    edge(rect, shadow, highlight);
    edge(rect.adjusted(1, 1, -1, -1), darkShadow, light);
}

} // namespace kestrine
