// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture is drawn from the pixels for the screen's ratio.
#include "gui/controls/ScaledPicture.h"

#include <QGuiApplication>
#include <QTest>

using namespace kestrine;

namespace {

// Checks which of two picture files is picked for a screen's ratio, first by name through the
// static lookup and then by the pixels that a picture built from the plain name hands out.
const QString die6 = QStringLiteral(":/pictures/die6.jpg");
const QString die6Doubled = QStringLiteral(":/pictures/die6@2x.jpg");

} // namespace

class ScaledPictureTest : public QObject {
    Q_OBJECT

private slots:
    void drawsFromThePixelsForTheRatio() {
        const struct {
            qreal ratio;
            QString resource;
        } rows[] = {{1.0, die6}, {1.25, die6Doubled}, {1.5, die6Doubled}, {2.0, die6Doubled}};
        for (const auto& row : rows) {
            QCOMPARE(ScaledPicture::resourceFor(die6, row.ratio), row.resource);
            const ScaledPicture picture(die6);
            // The expected file also passes through a QPixmap, so a format change made by that
            // conversion affects both sides alike.
            QCOMPARE(picture.pixels(row.ratio).toImage(),
                     QPixmap::fromImage(QImage(row.resource)).toImage());
        }
    }
};

QTEST_MAIN(ScaledPictureTest)
#include "ScaledPictureTest.moc"
