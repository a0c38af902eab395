// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/TechnicalSupport.h"

#include "gui/Look.h"
#include "gui/Twips.h"
#include "gui/controls/PictureLabel.h"
#include "gui/platform/WindowSystem.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

namespace kestrine {

namespace {

// Contact details of the maker's support desk.
const QString firstTelephone = QStringLiteral("1-800-555-0142");
const QString secondTelephone = QStringLiteral("(360) 555-0177");
const QString faxNumber = QStringLiteral("(360) 555-0199");
const QString webAddress = QStringLiteral("www.orvenal.example");
const QString emailAddress = QStringLiteral("support@orvenal.example");

QLabel* picture(const QString& resource, const QRect& geometry, QWidget* parent) {
    auto* label = new PictureLabel(resource, parent);
    label->setGeometry(geometry);
    return label;
}

} // namespace

QString TechnicalSupport::supportText() {
    return QStringLiteral("This product was developed by Orvenal Technology Services.  For "
                          "technical support please contact us at ") +
           firstTelephone + QStringLiteral(" or ") + secondTelephone +
           QStringLiteral(". You may fax us at ") + faxNumber +
           QStringLiteral(". You can also visit us on the web at ") + webAddress +
           QStringLiteral(", or email us at ") + emailAddress + QStringLiteral(".");
}

TechnicalSupport::TechnicalSupport()
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("TechnicalSupport"));
    setWindowTitle(QStringLiteral("Technical Support"));
    // A tool window keeps out of the taskbar, but it still counts as an open window: the
    // program ends only when this one is closed too.
    setAttribute(Qt::WA_QuitOnClose, true);

    const Twips twips(screen()->logicalDotsPerInch());
    setFixedSize(twips.toPixels(8235), twips.toPixels(3120));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    // Created from the back to the front: the wordmark is the background of everything.
    QLabel* wordmark = picture(QStringLiteral(":/pictures/wordmark.jpg"),
                               twips.toPixels(-360, -480, 8805, 4020), this);
    wordmark->setObjectName(QStringLiteral("Image1"));
    wordmark->setAccessibleName(QString()); // decoration only

    QLabel* logo =
        picture(QStringLiteral(":/pictures/logo.bmp"), twips.toPixels(120, 120, 4245, 1305), this);
    logo->setObjectName(QStringLiteral("Image2"));
    logo->setAccessibleName(QStringLiteral("Orvenal Technology Services logo"));

    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setTextFormat(Qt::PlainText);
    text->setText(supportText());
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignRight | Qt::AlignTop);
    text->setFont(fontOf("Arial", 9.75, true));
    text->setGeometry(twips.toPixels(2040, 1680, 6015, 1215));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setFocusPolicy(Qt::StrongFocus); // so a screen reader user can reach and read it
}

void TechnicalSupport::showEvent(QShowEvent* event) {
    // Every time it opens, not when it is merely shown again while open, and before it is
    // mapped: that is when the window manager reads these wishes.
    if (!event->spontaneous()) {
        windowSystem::keepOutOfTaskbar(this);
        windowSystem::placeCentredWithFrame(this);
    }
    QDialog::showEvent(event);
}

void TechnicalSupport::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kestrine
