#pragma once

#include <future>

#include <QImage>
#include <QPixmap>
#include <QString>

namespace kestrine {

// A picture stored at its designed size and at twice that ("die6.jpg" and "die6@2x.jpg").
// On a screen scaled above 100 % it is drawn from the doubled pixels, so that it stays as
// sharp as the text beside it; each size is read the first time it is needed, or ahead of
// that on another thread when asked.
class ScaledPicture {
public:
    explicit ScaledPicture(const QString& resource);

    // Starts reading and decoding the size for the given ratio on another thread, so that it
    // is ready when first drawn: a window's pictures are then decoded while it builds the
    // rest of itself and loads its fonts.
    void readAhead(qreal devicePixelRatio);

    // The pixels to draw from on a device with the given ratio of pixels to layout units.
    const QPixmap& pixels(qreal devicePixelRatio) const;

    static constexpr qreal doubledAbove = 1.0;

private:
    struct Size {
        QString resource;
        QPixmap pixels;
        std::future<QImage> ahead;
    };
    Size& sizeFor(qreal devicePixelRatio) const;

    mutable Size designed_;
    mutable Size doubled_;
};

} // namespace kestrine
