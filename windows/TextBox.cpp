/*
 * A centred line edit in given colours, with an optional sunken border in place of the style's
 * frame. The text margins keep the words clear of that border, which is painted last.
 */
#include "TextBox.h"

#include "Look.h"

#include <QPainter>

namespace kestrine {

TextBox::TextBox(Border border, const QColor& background, const QColor& text, const QFont& font,
                 QWidget* parent)
    : QLineEdit(parent), border_(border) {
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setFont(font);
    QPalette colours = palette();
    for (auto role : {QPalette::Base, QPalette::Window}) {
        colours.setColor(QPalette::Active, role, background);
        colours.setColor(QPalette::Inactive, role, background);
        colours.setColor(QPalette::Disabled, role, background);
    }
    setPalette(colours);
    setAutoFillBackground(true);
    // Follows setPalette, since applying the earlier copy afterwards would bring back the old text
    // colour.
    setTextColour(text);
    if (border_ == Border::Single) {
        setTextMargins(sunkenBorderWidth, sunkenBorderWidth, sunkenBorderWidth, sunkenBorderWidth);
    }
}

void TextBox::setTextColour(const QColor& colour) {
    QPalette colours = palette();
    // An unchanged colour costs no palette update.
    if (colours.color(QPalette::Active, QPalette::Text) == colour) {
        return;
    }
    colours.setColor(QPalette::Active, QPalette::Text, colour);
    colours.setColor(QPalette::Inactive, QPalette::Text, colour);
    setPalette(colours);
}

void TextBox::paintEvent(QPaintEvent* event) {
    // The base class paints first, or its background would cover the border.
    QLineEdit::paintEvent(event);
    if (border_ == Border::Single) {
        QPainter painter(this);
        paintSunkenBorder(painter, rect());
    }
}

} // namespace kestrine
