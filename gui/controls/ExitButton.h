// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

namespace kestrine {

// The Exit button passes every character typed while it has the focus to a handler first,
// then handles the key as any button does.
class ExitButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    void characterTyped(int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kestrine
