// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/controls/ScaledPicture.h"

#include <QLabel>

namespace kestrine {

// A picture stretched to fill its label, with no border, drawn from the doubled pixels on
// screens scaled above 100 %. It stays a label with a picture to assistive technology.
class PictureLabel final : public QLabel {
    Q_OBJECT
public:
    PictureLabel(const QString& resource, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScaledPicture picture_;
};

} // namespace kestrine
