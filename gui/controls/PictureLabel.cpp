// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/controls/PictureLabel.h"

namespace kestrine {

PictureLabel::PictureLabel(const QString& resource, QWidget* parent)
    : QLabel(parent), picture_(resource) {
    setScaledContents(true);
    setPixmap(picture_.pixels(1.0));
}

void PictureLabel::paintEvent(QPaintEvent* event) {
    // The screen, or its scale, may have changed since the last paint: the label scales
    // whichever pixels it holds to the screen's own.
    const QPixmap& wanted = picture_.pixels(devicePixelRatioF());
    if (pixmap().cacheKey() != wanted.cacheKey()) {
        setPixmap(wanted);
    }
    QLabel::paintEvent(event);
}

} // namespace kestrine
