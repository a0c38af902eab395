// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/controls/TextBox.h"

#include "gui/Look.h"

#include <limits>

#include <QPainter>

namespace kestrine {

TextBox::TextBox(Border border, const QColor& background, const QColor& text, const QFont& font,
                 QWidget* parent)
    : QLineEdit(parent), border_(border) {
    // A line edit keeps at most 32767 characters unless told otherwise and silently cuts the
    // rest; the actual rolls line of 32766 dice is about ten times that. No limit below the
    // largest a QString can be asked for: nothing the program writes or a user pastes is cut.
    setMaxLength(std::numeric_limits<int>::max());
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setFont(font);
    // The line edit fills its whole rect with its base colour before it draws the text, so it
    // needs no background beneath: nothing behind it is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette colours = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, background);
        colours.setColor(group, QPalette::Window, background);
    }
    setPalette(colours);
    setTextColour(text);
    if (border_ == Border::Single) {
        setTextMargins(sunkenBorderWidth, sunkenBorderWidth, sunkenBorderWidth, sunkenBorderWidth);
    }
}

void TextBox::showText(const QString& text) {
    setText(text);
    // setText leaves the cursor at the end and scrolls a long text to show it; a box whose
    // text has just been written shows its beginning instead, as a freshly loaded box does.
    setCursorPosition(0);
}

void TextBox::setTextColour(const QColor& colour) {
    QPalette colours = palette();
    if (colours.color(QPalette::Active, QPalette::Text) == colour) {
        return;
    }
    colours.setColor(QPalette::Active, QPalette::Text, colour);
    colours.setColor(QPalette::Inactive, QPalette::Text, colour);
    setPalette(colours);
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (border_ == Border::Single) {
        QPainter painter(this);
        paintSunkenBorder(painter, rect());
    }
}

} // namespace kestrine
