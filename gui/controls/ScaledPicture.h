#pragma once

#include <future>
#include <vector>

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace kestrine {

// A picture stored at its designed size and at twice that ("die6.jpg" and "die6@2x.jpg").
// On a screen scaled above 100 % it is drawn from the doubled pixels, so that it stays as
// sharp as the text beside it; each size is read the first time it is needed, unless it was
// read ahead.
class ScaledPicture {
public:
    // Pictures read and decoded one after another on a thread of their own.
    struct Read {
        QString resource;
        QImage image;
    };
    using Ahead = std::shared_future<std::vector<Read>>;

    // Starts reading the given pictures at the size for the ratio: a window's pictures are
    // then decoded while it builds the rest of itself and loads its fonts, and are ready for
    // its first frame. One thread for them all, so that the window's own keeps a core.
    static Ahead readAhead(const QStringList& resources, qreal devicePixelRatio);

    // A picture that takes its pixels from ahead when it was read there.
    explicit ScaledPicture(const QString& resource, Ahead ahead = {});

    // The resource that holds the pixels for the ratio.
    static QString resourceFor(const QString& resource, qreal devicePixelRatio);

    // The pixels to draw from on a device with the given ratio of pixels to layout units.
    const QPixmap& pixels(qreal devicePixelRatio) const;

    static constexpr qreal doubledAbove = 1.0;

private:
    QString resource_;
    Ahead ahead_;
    mutable QPixmap designedPixels_;
    mutable QPixmap doubledPixels_;
};

} // namespace kestrine
