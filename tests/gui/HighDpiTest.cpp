// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows on a screen scaled to 150 % or 200 %, by Qt's scale factor or by the system's
// own setting (run with SCREEN_SCALE set to what the scale comes to): the layout scales as a
// whole, and the pictures are drawn from their doubled pixels.
#include "Look.h"
#include "PictureComparison.h"
#include "TechnicalSupport.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QScreen>

using namespace kestrine;

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setStyle(QStringLiteral("Fusion"));
        scale = qEnvironmentVariable("SCREEN_SCALE").toDouble();
        QVERIFY2(scale > 1, "run with SCREEN_SCALE above 1");
    }

    void layoutAndFontsScaleAsAWhole() {
        ShownMainWindow main;
        QCOMPARE(main.window.devicePixelRatioF(), scale);
        // Laid out in the same units as at 100 %: twips through 96 logical dots per inch.
        QCOMPARE(main.window.screen()->logicalDotsPerInch(), 96.0);
        QCOMPARE(main.child("die6num")->geometry(), QRect(104, 8, 81, 30));
        QCOMPARE(main.child("die20result")->geometry(), QRect(456, 128, 81, 33));
        QCOMPARE(main.child("OK")->geometry(), QRect(456, 176, 81, 25));
        QCOMPARE(main.child("client")->size(), QSize(553, 216));
        QCOMPARE(main.box("die6result")->font().pointSizeF(), 18.0);
        QCOMPARE(QFontInfo(main.box("die6result")->font()).pixelSize(), 24);
    }

    void diePicturesAreDrawnFromTheirDoubledPixels_data() {
        QTest::addColumn<int>("faces");
        for (int faces : {4, 6, 8, 10, 12, 20}) {
            QTest::addRow("d%d", faces) << faces;
        }
    }
    void diePicturesAreDrawnFromTheirDoubledPixels() {
        QFETCH(int, faces);
        ShownMainWindow main;
        QWidget* picture =
            main.child(faces == 4 ? "Die4" : qPrintable(QStringLiteral("die%1").arg(faces)));
        const QImage shown = picture->grab().toImage();
        const QString name = QStringLiteral(":/pictures/die%1").arg(faces);
        const QPixmap designed(name + QStringLiteral(".jpg"));
        const QPixmap doubled(name + QStringLiteral("@2x.jpg"));
        QCOMPARE(doubled.size(), designed.size() * 2);

        // Compared inside the border, which is the same either way.
        const QSize inside = picture->size() - QSize(4, 4);
        const QImage expected = drawnFrom(doubled, inside, scale);
        const QImage shownInside =
            shown.copy(QRect(QPoint(qRound(2 * scale), qRound(2 * scale)), expected.size()));
        const double fromDoubled = meanDifference(shownInside, expected);
        const double fromDesigned = meanDifference(shownInside, drawnFrom(designed, inside, scale));
        QVERIFY2(fromDoubled < 0.5 && fromDoubled * 4 < fromDesigned,
                 qPrintable(QStringLiteral("%1 from the doubled pixels, %2 from the designed")
                                .arg(fromDoubled)
                                .arg(fromDesigned)));
    }

    // The sunken border of a result box, with nothing in it, as the screen shows it.
    void borderScalesWithTheScreen() {
        ShownMainWindow main;
        QWidget* box = main.child("die10result");
        QImage expected((QSizeF(box->size()) * scale).toSize(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(scale);
        expected.fill(QColor(0, 64, 64));
        QPainter painter(&expected);
        paintSunkenBorder(painter, box->rect());
        painter.end();
        const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), expected.size());
        QCOMPARE(meanDifference(shown, expected), 0.0);
        // Each edge is as wide as two layout units, in the screen's pixels.
        QCOMPARE(shown.pixel(0, shown.height() / 2), qRgb(128, 128, 128));
        QCOMPARE(shown.pixel(qFloor(2 * scale) - 1, shown.height() / 2), qRgb(0, 0, 0));
        QCOMPARE(shown.pixel(qCeil(2 * scale), shown.height() / 2), qRgb(0, 64, 64));
    }

    void supportWindowPicturesAreDoubled() {
        ShownMainWindow main;
        main.child<QAction>("About")->trigger();
        TechnicalSupport* support = main.window.technicalSupport();
        QVERIFY(QTest::qWaitForWindowExposed(support));
        support->grab(); // paints it
        QCOMPARE(support->findChild<QLabel*>("Image2")->pixmap().size(), QSize(1174, 302));
        QCOMPARE(support->findChild<QLabel*>("Image1")->pixmap().size(), QSize(726, 136));
        QCOMPARE(support->findChild<QLabel*>("Label1")->geometry(), QRect(136, 112, 401, 81));
        support->close();
    }

private:
    qreal scale = 1;
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
