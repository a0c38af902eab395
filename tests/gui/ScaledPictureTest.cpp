// Pictures read ahead on another thread are the ones drawn, at the size for the screen's
// ratio; a size that was not read ahead is read from its own pixels when first needed.
#include "ScaledPicture.h"

#include <future>

#include <QGuiApplication>
#include <QTest>

using namespace kestrine;

namespace {

const QString die6 = QStringLiteral(":/pictures/die6.jpg");

} // namespace

class ScaledPictureTest : public QObject {
    Q_OBJECT

private slots:
    void readsAheadTheSizeForTheRatio() {
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            const std::vector<ScaledPicture::Read> read =
                ScaledPicture::readAhead({die6}, ratio).get();
            QCOMPARE(read.size(), std::size_t{1});
            const QString wanted = ratio > 1 ? QStringLiteral(":/pictures/die6@2x.jpg") : die6;
            QCOMPARE(read[0].resource, wanted);
            QVERIFY(!read[0].image.isNull());
            QCOMPARE(read[0].image, QImage(wanted));
        }
    }

    void drawsThePixelsReadAhead() {
        // A stand-in for the designed size read ahead: one red pixel.
        QImage red(1, 1, QImage::Format_RGB32);
        red.fill(Qt::red);
        std::promise<std::vector<ScaledPicture::Read>> ahead;
        ahead.set_value({{die6, red}});
        const ScaledPicture picture(die6, ahead.get_future().share());

        QCOMPARE(picture.pixels(1.0).size(), QSize(1, 1));
        QCOMPARE(picture.pixels(1.0).toImage().pixelColor(0, 0), QColor(Qt::red));
        // The doubled size was not read ahead: it comes from its own pixels.
        QCOMPARE(picture.pixels(2.0).size(),
                 QImage(QStringLiteral(":/pictures/die6@2x.jpg")).size());
    }
};

QTEST_MAIN(ScaledPictureTest)
#include "ScaledPictureTest.moc"
