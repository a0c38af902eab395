// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/controls/DiePicture.h"

#include "gui/Look.h"

#include <QMouseEvent>
#include <QPainter>

namespace kestrine {

// Paints a die's picture inset within a sunken border and leaves clicking to QAbstractButton,
// except for a double-click's second press, which it swallows.
DiePicture::DiePicture(const QString& resource, QWidget* parent)
    : QAbstractButton(parent), picture_(resource) {
    setFocusPolicy(Qt::NoFocus);
    // Qt paints nothing behind an opaque widget, so the picture and border together must cover the
    // whole rect.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int b = sunkenBorderWidth;
    painter.drawPixmap(rect().adjusted(b, b, -b, -b), picture_.pixels(devicePixelRatioF()));
    paintSunkenBorder(painter, rect());
}

void DiePicture::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace kestrine
