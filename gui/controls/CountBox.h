// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/controls/TextBox.h"

namespace kestrine {

// A count box: a double-click steps the count instead of selecting a word.
class CountBox : public TextBox {
    Q_OBJECT
public:
    using TextBox::TextBox;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace kestrine
