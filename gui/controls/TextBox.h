// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

namespace kestrine {

// An editable single-line box with fixed colours and either no border or a sunken one.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    enum class Border { None, Single };

    TextBox(Border border, const QColor& background, const QColor& text, const QFont& font,
            QWidget* parent);

    // Writes the text and shows its beginning, however long it is.
    void showText(const QString& text);
    void setTextColour(const QColor& colour);
    QColor textColour() const { return palette().color(QPalette::Text); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Border border_;
};

} // namespace kestrine
