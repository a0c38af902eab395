// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows on a screen scaled to 150 % or 200 %, by Qt's scale factor or by the system's
// own setting (run with SCREEN_SCALE set to what the scale comes to): the layout scales as a
// whole, and the pictures are drawn from their doubled pixels.
#include "gui/TechnicalSupport.h"
#include "tests/gui/WindowTestSupport.h"
#include "tests/pictures/PictureComparison.h"

#include <algorithm>
#include <iterator>

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QStringList>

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

    // The sunken border of a result box, with nothing in it, as the screen shows it: light
    // falls from the top left, so the top and left edges are grey outside and black inside,
    // the bottom and right ones white outside and light grey inside. Each band is one layout
    // unit, as many screen pixels as the scale makes it; at 150 % the outer band takes two
    // pixels and the inner one the third.
    void borderScalesWithTheScreen() {
        const QString grey = QStringLiteral("#808080");
        const QString black = QStringLiteral("#000000");
        const QString white = QStringLiteral("#ffffff");
        const QString light = QStringLiteral("#d4d0c8");
        const QString box = QStringLiteral("#004040");
        // The pixels from each edge inwards, across the middle of the box, at each scale.
        const struct {
            qreal scale;
            QStringList shaded; // from the top or the left edge
            QStringList lit;    // from the bottom or the right edge
        } rows[] = {
            {1.5, {grey, grey, black, box}, {white, white, light, box}},
            {2.0, {grey, grey, black, black, box}, {white, white, light, light, box}},
        };
        const auto row = std::find_if(std::begin(rows), std::end(rows),
                                      [this](const auto& r) { return r.scale == scale; });
        QVERIFY2(row != std::end(rows), "no expected border for this scale");

        ShownMainWindow main;
        const QImage shown =
            main.child("die10result")->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int midX = shown.width() / 2;
        const int midY = shown.height() / 2;
        const auto colours = [](int count, auto at) {
            QStringList seen;
            for (int i = 0; i < count; ++i) {
                seen << QColor(at(i)).name();
            }
            return seen;
        };
        const int n = static_cast<int>(row->shaded.size());
        const int w = shown.width();
        const int h = shown.height();
        QCOMPARE(colours(n, [&](int i) { return shown.pixel(i, midY); }), row->shaded);
        QCOMPARE(colours(n, [&](int i) { return shown.pixel(midX, i); }), row->shaded);
        QCOMPARE(colours(n, [&](int i) { return shown.pixel(w - 1 - i, midY); }), row->lit);
        QCOMPARE(colours(n, [&](int i) { return shown.pixel(midX, h - 1 - i); }), row->lit);
    }

    void supportWindowPicturesAreDoubled() {
        ShownMainWindow main;
        main.child<QAction>("About")->trigger();
        TechnicalSupport* support = main.window.technicalSupport();
        QVERIFY(support);
        QVERIFY(QTest::qWaitForWindowExposed(support));
        support->grab(); // paints it
        auto* logo = support->findChild<QLabel*>("Image2");
        auto* wordmark = support->findChild<QLabel*>("Image1");
        auto* text = support->findChild<QLabel*>("Label1");
        QVERIFY(logo && wordmark && text);
        QCOMPARE(logo->pixmap().size(), QSize(1174, 302));
        QCOMPARE(wordmark->pixmap().size(), QSize(726, 136));
        QCOMPARE(text->geometry(), QRect(136, 112, 401, 81));
        support->close();
    }

private:
    qreal scale = 1;
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
