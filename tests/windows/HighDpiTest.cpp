// The windows on a screen scaled to 150 % or 200 % (run with QT_SCALE_FACTOR set): the layout
// scales as a whole, and the pictures are drawn from their doubled pixels.
#include "TechnicalSupport.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QScreen>

using namespace kestrine;

namespace {

// How far, on average per colour channel, two images of the same size are apart.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

// The picture as the screen would show it drawn from the given pixels, inside its border.
QImage drawnFrom(const QPixmap& pixels, QSize logical, qreal ratio) {
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(2, 2), logical - QSize(4, 4)), pixels);
    return image;
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setStyle(QStringLiteral("Fusion"));
        scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QVERIFY2(scale > 1, "run with QT_SCALE_FACTOR above 1");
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
        const int inset = qCeil(2 * scale);
        const QRect inner = shown.rect().adjusted(inset, inset, -inset, -inset);
        const double fromDoubled = meanDifference(
            shown.copy(inner), drawnFrom(doubled, picture->size(), scale).copy(inner));
        const double fromDesigned = meanDifference(
            shown.copy(inner), drawnFrom(designed, picture->size(), scale).copy(inner));
        QVERIFY2(fromDoubled < 0.5 && fromDoubled * 4 < fromDesigned,
                 qPrintable(QStringLiteral("%1 from the doubled pixels, %2 from the designed")
                                .arg(fromDoubled)
                                .arg(fromDesigned)));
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
