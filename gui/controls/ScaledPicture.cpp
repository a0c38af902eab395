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

ScaledPicture::Ahead ScaledPicture::readAhead(const QStringList& resources,
                                              qreal devicePixelRatio) {
    QStringList wanted;
    for (const QString& resource : resources) {
        wanted.append(resourceFor(resource, devicePixelRatio));
    }
    return std::async(std::launch::async,
                      [wanted] {
                          std::vector<Read> pictures;
                          for (const QString& resource : wanted) {
                              pictures.push_back({resource, read(resource)});
                          }
                          return pictures;
                      })
        .share();
}

ScaledPicture::ScaledPicture(const QString& resource, Ahead ahead)
    : resource_(resource), ahead_(std::move(ahead)) {}

QString ScaledPicture::resourceFor(const QString& resource, qreal devicePixelRatio) {
    if (devicePixelRatio <= doubledAbove) {
        return resource;
    }
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    return resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
}

const QPixmap& ScaledPicture::pixels(qreal devicePixelRatio) const {
    QPixmap& pixels = devicePixelRatio > doubledAbove ? doubledPixels_ : designedPixels_;
    if (pixels.isNull()) {
        const QString resource = resourceFor(resource_, devicePixelRatio);
        QImage image;
        if (ahead_.valid()) {
            for (const Read& picture : ahead_.get()) {
                if (picture.resource == resource) {
                    image = picture.image;
                }
            }
        }
        // A pixmap belongs to the thread that draws: it is made here from the image.
        pixels = QPixmap::fromImage(image.isNull() ? read(resource) : image);
    }
    return pixels;
}

} // namespace kestrine
