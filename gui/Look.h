// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice/Colour.h"

#include <QColor>
#include <QFont>

class QPainter;
class QRect;

namespace kestrine {

// Colours are kept as 0x00BBGGRR values: red in the lowest byte.
inline QColor colourFromBgr(Colour bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline constexpr Colour windowBackground = 0x00404000; // red 0, green 64, blue 64

QFont fontOf(const char* family, qreal points, bool bold);

// The single border of a text box or picture: a two-pixel sunken edge.
void paintSunkenBorder(QPainter& painter, const QRect& rect);
inline constexpr int sunkenBorderWidth = 2;

} // namespace kestrine
