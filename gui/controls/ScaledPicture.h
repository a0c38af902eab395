// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QString>

namespace kestrine {

// A picture stored at its designed size and at twice that ("die6.jpg" and "die6@2x.jpg").
// On a screen scaled above 100 % it is drawn from the doubled pixels, so that it stays as
// sharp as the text beside it; each size is read the first time it is drawn. Qt's own "@2x"
// lookup (QIcon) would choose by the scale the application had when the picture was read, not
// the screen it is drawn on, and would rescale the pixels once more at 150 %.
class ScaledPicture {
public:
    explicit ScaledPicture(const QString& resource);

    // The resource that holds the pixels for the given ratio of pixels to layout units.
    static QString resourceFor(const QString& resource, qreal devicePixelRatio);

    // The pixels to draw from on a device with the given ratio.
    const QPixmap& pixels(qreal devicePixelRatio) const;

    static constexpr qreal doubledAbove = 1.0;

private:
    QString resource_;
    mutable QPixmap designedPixels_;
    mutable QPixmap doubledPixels_;
};

} // namespace kestrine
