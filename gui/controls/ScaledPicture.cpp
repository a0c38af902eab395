#include "ScaledPicture.h"

#include <QFileInfo>

namespace kestrine {

ScaledPicture::ScaledPicture(const QString& resource) : designed_(resource) {
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    doubled_ = resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
}

const QPixmap& ScaledPicture::pixels(qreal devicePixelRatio) const {
    // The format is named, so no time goes on guessing it.
    const auto load = [](QPixmap& pixels, const QString& resource) -> const QPixmap& {
        if (pixels.isNull()) {
            pixels.load(resource, QFileInfo(resource).suffix().toUpper().toLatin1().constData());
        }
        return pixels;
    };
    if (devicePixelRatio > doubledAbove) {
        return load(doubledPixels_, doubled_);
    }
    return load(designedPixels_, designed_);
}

} // namespace kestrine
