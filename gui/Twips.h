// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

namespace kestrine {

// Window layouts are given in twips, 1440 to the inch. They become pixels through the screen's
// logical DPI: at 96 DPI fifteen twips make a pixel, and the layout scales at any other DPI.
class Twips {
public:
    explicit Twips(qreal logicalDpi) : pixelsPerTwip_(logicalDpi / 1440.0) {}

    int toPixels(int twips) const { return qRound(twips * pixelsPerTwip_); }
    QRect toPixels(int left, int top, int width, int height) const {
        return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
    }

private:
    qreal pixelsPerTwip_;
};

} // namespace kestrine
