// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <future>
#include <utility>
#include <vector>

#include <QImage>
#include <QString>
#include <QStringList>

namespace kestrine {

// Pictures read and decoded one after another on a thread of their own, from the moment this
// is made: a window's pictures are then ready for its first frame, read while the window loads
// its fonts and builds its controls. One thread for them all, so that the window's own keeps
// a core to itself.
class PicturesAhead {
public:
    // Nothing read ahead.
    PicturesAhead() = default;
    explicit PicturesAhead(const QStringList& resources);

    // The resource's image as read ahead, once the reading is done; read now if it was not
    // among those read ahead.
    QImage image(const QString& resource) const;

    // How the program reads a picture: the format is taken from the name's suffix, and then
    // only the plugin for that format is loaded. (Named, the format has the reader load every
    // image plugin there is to find the one that reads it.)
    static QImage read(const QString& resource);

private:
    std::shared_future<std::vector<std::pair<QString, QImage>>> read_;
};

} // namespace kestrine
