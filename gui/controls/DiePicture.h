// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/controls/ScaledPicture.h"

#include <QAbstractButton>

namespace kestrine {

// A photograph of a die, stretched to fill its box inside a sunken border: a button that is
// clicked (pressed and released inside) to roll, and that takes no focus.
class DiePicture : public QAbstractButton {
    Q_OBJECT
public:
    DiePicture(const QString& resource, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    // A button takes the second press of a double-click as a press of its own, so that a
    // double-click clicks twice: here it is one click, one roll.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ScaledPicture picture_;
};

} // namespace kestrine
