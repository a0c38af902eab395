#include "ScaledPicture.h"

#include <QImageReader>

namespace kestrine {

namespace {

// The format is left to the reader to take from the name's suffix: then it loads only the
// plugin for that format. Named, the format has the reader load every image plugin there is
// to find the one that reads it.
QImage read(const QString& resource) {
    return QImageReader(resource).read();
}

} // namespace

ScaledPicture::ScaledPicture(const QString& resource) {
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    designed_.resource = resource;
    doubled_.resource = resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
}

ScaledPicture::Size& ScaledPicture::sizeFor(qreal devicePixelRatio) const {
    return devicePixelRatio > doubledAbove ? doubled_ : designed_;
}

void ScaledPicture::readAhead(qreal devicePixelRatio) {
    Size& size = sizeFor(devicePixelRatio);
    if (size.pixels.isNull() && !size.ahead.valid()) {
        size.ahead = std::async(std::launch::async, read, size.resource);
    }
}

const QPixmap& ScaledPicture::pixels(qreal devicePixelRatio) const {
    Size& size = sizeFor(devicePixelRatio);
    if (size.pixels.isNull()) {
        // A pixmap belongs to the thread that draws: it is made here from the image read.
        size.pixels =
            QPixmap::fromImage(size.ahead.valid() ? size.ahead.get() : read(size.resource));
    }
    return size.pixels;
}

} // namespace kestrine
