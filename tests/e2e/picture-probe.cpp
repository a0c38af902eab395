// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells from a capture of the main window which pixels its die pictures were drawn from:
//   picture-probe CAPTURE.ppm SCALE
// prints one line per die, "die6 doubled" or "die6 designed", by comparing each picture as
// captured with the picture drawn from either size, stretched as the window stretches it.
// Exits 1 unless every picture was drawn from the pixels the scale calls for.
#include "tests/pictures/PictureComparison.h"

#include <cstdio>

#include <QGuiApplication>

using kestrine::drawnFrom;
using kestrine::meanDifference;

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture-probe CAPTURE.ppm SCALE\n");
        return 2;
    }
    const QImage capture =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const qreal scale = QString::fromLatin1(argv[2]).toDouble();
    if (capture.isNull() || scale <= 0) {
        std::fprintf(stderr, "picture-probe: no capture or no scale\n");
        return 2;
    }
    // The client area starts below the menu bar, where the window's teal begins.
    int clientTop = 0;
    while (clientTop < capture.height() && capture.pixel(1, clientTop) != qRgb(0, 64, 64)) {
        ++clientTop;
    }
    // Each picture's box (in layout units at 96 dots per inch) inside its two-unit border.
    const int faces[] = {4, 6, 8, 10, 12, 20};
    bool allAsExpected = true;
    for (int i = 0; i < 6; ++i) {
        const QRect inner(88 * i + 16 + 2, 40 + 2, 80 - 4, 77 - 4);
        const QRect device(qRound(inner.x() * scale), clientTop + qRound(inner.y() * scale),
                           qRound(inner.width() * scale), qRound(inner.height() * scale));
        const QImage shown = capture.copy(device);
        const QString name = QStringLiteral(":/pictures/die%1").arg(faces[i]);
        const double doubled = meanDifference(
            shown, drawnFrom(QPixmap(name + QStringLiteral("@2x.jpg")), inner.size(), scale));
        const double designed = meanDifference(
            shown, drawnFrom(QPixmap(name + QStringLiteral(".jpg")), inner.size(), scale));
        const bool fromDoubled = doubled < designed;
        std::printf("die%d %s (%.2f from the doubled pixels, %.2f from the designed)\n", faces[i],
                    fromDoubled ? "doubled" : "designed", doubled, designed);
        allAsExpected = allAsExpected && fromDoubled == (scale > 1);
    }
    return allAsExpected ? 0 : 1;
}
