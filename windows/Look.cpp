#include "Look.h"

#include <QPainter>
#include <QRect>

namespace kestrine {

QFont fontOf(const char* family, qreal points, bool bold) {
    QFont font{QString::fromLatin1(family)};
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void paintSunkenBorder(QPainter& painter, const QRect& rect) {
    const QRect outer = rect.adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // Light falls from the top left: the upper edges are in shade, the lower ones lit.
    auto edge = [&](const QRect& r, QColor shade, QColor light) {
        painter.setPen(shade);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(light);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    edge(outer, QColor(128, 128, 128), QColor(255, 255, 255));
    edge(inner, QColor(0, 0, 0), QColor(212, 208, 200));
}

} // namespace kestrine
