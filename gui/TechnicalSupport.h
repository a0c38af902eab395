// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

namespace kestrine {

// The about box: the maker's logo and how to reach technical support. It has no parent, does
// not block the main window, and is closed only by its frame; while it is open the program
// keeps running, even after the main window has gone.
class TechnicalSupport final : public QDialog {
    Q_OBJECT
public:
    TechnicalSupport();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape closes a dialog; this one closes only by its frame.
    void keyPressEvent(QKeyEvent* event) override;

private:
    static QString supportText();
};

} // namespace kestrine
