// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/controls/ScaledPicture.h"

namespace kestrine {

// Chooses a resource by device ratio and loads its pixels on first use, keeping each size for
// later calls.
ScaledPicture::ScaledPicture(const QString& resource) : resource_(resource) {}

QString ScaledPicture::resourceFor(const QString& resource, qreal devicePixelRatio) {
    if (devicePixelRatio <= doubledAbove) {
        return resource;
    }
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    return resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
}

const QPixmap& ScaledPicture::pixels(qreal devicePixelRatio) const {
    QPixmap& pixels = devicePixelRatio > doubledAbove ? doubledPixels_ : designedPixels_;
    // A failed load leaves the pixmap null, so the next call tries again.
    if (pixels.isNull()) {
        pixels.load(resourceFor(resource_, devicePixelRatio));
    }
    return pixels;
}

} // namespace kestrine
