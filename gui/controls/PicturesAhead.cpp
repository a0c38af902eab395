// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PicturesAhead.h"

#include <QImageReader>

namespace kestrine {

// Decodes the listed pictures in order on one thread and serves them by name; with nothing read
// ahead, an unlisted name or a failed decode, the caller's thread reads the picture itself.
PicturesAhead::PicturesAhead(const QStringList& resources)
    : read_(std::async(std::launch::async, [resources] {
                std::vector<std::pair<QString, QImage>> pictures;
                for (const QString& resource : resources) {
                    pictures.emplace_back(resource, read(resource));
                }
                return pictures;
            }).share()) {}

QImage PicturesAhead::image(const QString& resource) const {
    if (read_.valid()) {
        // get() blocks until the whole list is decoded, even if the wanted picture came first.
        for (const auto& [name, image] : read_.get()) {
            if (name == resource && !image.isNull()) {
                return image;
            }
        }
    }
    return read(resource);
}

QImage PicturesAhead::read(const QString& resource) {
    return QImageReader(resource).read();
}

} // namespace kestrine
