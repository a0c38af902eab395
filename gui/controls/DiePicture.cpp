// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/controls/DiePicture.h"

#include "gui/Look.h"

#include <QMouseEvent>
#include <QPainter>

namespace kestrine {

DiePicture::DiePicture(const QString& resource, QWidget* parent)
    : QWidget(parent), picture_(resource) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int b = sunkenBorderWidth;
    painter.drawPixmap(rect().adjusted(b, b, -b, -b), picture_.pixels(devicePixelRatioF()));
    paintSunkenBorder(painter, rect());
}

void DiePicture::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void DiePicture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        emit clicked();
    }
}

void DiePicture::mouseDoubleClickEvent(QMouseEvent* event) {
    // Not a press: the release that follows must not roll a second time.
    pressed_ = false;
    event->accept();
}

} // namespace kestrine
