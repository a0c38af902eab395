// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/controls/ScaledPicture.h"

#include <QWidget>

namespace kestrine {

// A photograph of a die, stretched to fill its box inside a sunken border. A click (press and
// release inside) asks for a roll; the second click of a double-click does nothing more.
class DiePicture : public QWidget {
    Q_OBJECT
public:
    DiePicture(const QString& resource, QWidget* parent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ScaledPicture picture_;
    bool pressed_ = false;
};

} // namespace kestrine
