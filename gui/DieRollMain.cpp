// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/DieRollMain.h"

#include "dice/DieSlot.h"
#include "gui/Look.h"
#include "gui/MainWindowLayout.h"
#include "gui/TechnicalSupport.h"
#include "gui/Twips.h"
#include "gui/accessibility/Announcer.h"
#include "gui/controls/CountBox.h"
#include "gui/controls/DiePicture.h"
#include "gui/controls/ExitButton.h"
#include "gui/controls/TextBox.h"
#include "runtime/Generator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QShortcut>

namespace kestrine {

namespace {

QString kindOf(const DieSlot& slot) {
    return QString::fromStdU16String(slot.kind);
}

// The photograph of the slot's die, as stored at its designed size.
QString pictureOf(const DieSlot& slot) {
    return QStringLiteral(":/pictures/die%1.jpg").arg(slot.faces);
}

QString capitalised(QString text) {
    text[0] = text[0].toUpper();
    return text;
}

std::unique_ptr<RandomSource> entropySeeded(Clock& clock) {
    return std::make_unique<Generator>(Generator::fromEntropy(clock));
}

// The fonts of the window's boxes.
struct BoxFonts {
    QFont count = fontOf("Arial", 14.25, false);
    QFont result = fontOf("Times New Roman", 18, true);
    QFont line = fontOf("Times New Roman", 12, true);
};

} // namespace

DieRollMain::DieRollMain(std::unique_ptr<RandomSource> random, ErrorReporter* reporter)
    : random_(random ? std::move(random) : entropySeeded(clock_)),
      reporter_(reporter ? reporter : &messageBox_), behaviour_(*this, *random_) {
    setObjectName(QStringLiteral("DieRollMain"));
    setWindowTitle(QStringLiteral("Orvenal Kestrine"));
    buildMenus();
    buildControls();
    // The installed icon's own pixels, at one size large enough for this screen: every picture
    // read costs start-up time, and a taskbar scales the icon to its own size anyway.
    setWindowIcon(QIcon(devicePixelRatioF() > 1 ? QStringLiteral(":/icons/128.png")
                                                : QStringLiteral(":/icons/48.png")));
    behaviour_.Form_Load();
    focusExitButton();
}

DieRollMain::~DieRollMain() = default;

void DieRollMain::buildMenus() {
    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    options->setObjectName(QStringLiteral("Options"));
    showActual_ = options->addAction(QStringLiteral("&Show Actual Rolls"));
    showActual_->setObjectName(QStringLiteral("ShowActual"));
    quickRolling_ = options->addAction(QStringLiteral("&Quick Rolling"));
    quickRolling_->setObjectName(QStringLiteral("QuickRolling"));
    for (QAction* item : {showActual_, quickRolling_}) {
        item->setCheckable(true);
        item->setChecked(true); // checked at first; loading the window clears Show Actual Rolls
    }
    connect(showActual_, &QAction::triggered, this, [this] { behaviour_.ShowActual_Click(); });
    connect(quickRolling_, &QAction::triggered, this, [this] { behaviour_.QuickRolling_Click(); });

    handBackFocus_.setSingleShot(true);
    handBackFocus_.setInterval(0);
    connect(&handBackFocus_, &QTimer::timeout, this, &DieRollMain::handBackFocus);
    connect(options, &QMenu::aboutToHide, this, &DieRollMain::menuClosed);
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    connect(help, &QMenu::aboutToHide, this, &DieRollMain::menuClosed);
    help->setObjectName(QStringLiteral("Help"));
    QAction* about = help->addAction(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("About"));
    connect(about, &QAction::triggered, this, &DieRollMain::About_Click);

    // F10 takes the keyboard into the menu bar on the Linux desktops and elsewhere, and opens
    // the first menu, whose items the arrows, Enter and Escape then work as in any menu.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, &DieRollMain::enterMenuBar);
}

void DieRollMain::enterMenuBar() {
    // The menu bar holds the keyboard focus while its menus are open, as it does after Alt
    // alone: assistive technology then follows the menu or item under the keyboard, not the
    // control the focus came from, as the menus change. It goes back there when they close.
    focusBeforeMenus_ = focusWidget();
    menuBar()->setFocus(Qt::MenuBarFocusReason);
    menuBar()->setActiveAction(menuBar()->actions().constFirst());
}

void DieRollMain::menuClosed() {
    // Once no menu is open any more, after the one closing now has gone.
    handBackFocus_.start();
}

void DieRollMain::handBackFocus() {
    if (!focusBeforeMenus_ || QApplication::activePopupWidget()) {
        return;
    }
    if (menuBar()->hasFocus()) {
        focusBeforeMenus_->setFocus(Qt::MenuBarFocusReason);
    }
    focusBeforeMenus_ = nullptr;
}

void DieRollMain::buildControls() {
    const BoxFonts fonts;
    const Twips twips(screen()->logicalDotsPerInch());
    const QColor background = colourFromBgr(windowBackground);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    QPalette colours = client->palette();
    colours.setColor(QPalette::Window, background);
    client->setPalette(colours);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const Control& control : mainWindowControls) {
        const DieSlot* slot = control.slot >= 0 ? &dieSlots.at(control.slot) : nullptr;
        QWidget* widget = nullptr;
        switch (control.kind) {
        case Control::Kind::CountBox: {
            auto* count = new CountBox(TextBox::Border::None, background,
                                       colourFromBgr(countTextColour), fonts.count, client);
            count->setText(QStringLiteral("1"));
            count->setAccessibleName(QStringLiteral("Number of %1 dice").arg(kindOf(*slot)));
            connect(count, &CountBox::doubleClicked, this,
                    [this, slot] { behaviour_.DieNum_DblClick(*slot); });
            widget = countBoxes_.at(control.slot) = count;
            break;
        }
        case Control::Kind::Picture: {
            auto* picture = new DiePicture(pictureOf(*slot), client);
            picture->setAccessibleName(QStringLiteral("Roll %1 dice").arg(kindOf(*slot)));
            connect(picture, &DiePicture::clicked, this,
                    [this, slot] { behaviour_.Die_Click(*slot); });
            widget = picture;
            break;
        }
        case Control::Kind::ResultBox: {
            auto* result = new TextBox(TextBox::Border::Single, background,
                                       colourFromBgr(settledColour), fonts.result, client);
            result->setAccessibleName(
                QStringLiteral("%1 dice total").arg(capitalised(kindOf(*slot))));
            widget = resultBoxes_.at(control.slot) = result;
            break;
        }
        case Control::Kind::Clear: {
            auto* clear = new QPushButton(QStringLiteral("&Clear"), client);
            clear->setAutoDefault(true); // Enter clicks it while it has the focus, as Space does
            connect(clear, &QPushButton::clicked, this, [this] { behaviour_.Clear_Click(); });
            widget = clear;
            break;
        }
        case Control::Kind::ActualRolls:
            actualRolls_ = new TextBox(TextBox::Border::Single, background,
                                       colourFromBgr(lineTextColour), fonts.line, client);
            actualRolls_->setAccessibleName(QStringLiteral("Actual rolls"));
            widget = actualRolls_;
            break;
        case Control::Kind::Exit:
            exitButton_ = new ExitButton(QStringLiteral("E&xit"), client);
            exitButton_->setAutoDefault(true); // Enter clicks it while it has the focus
            connect(exitButton_, &QPushButton::clicked, this, [this] { behaviour_.OK_Click(); });
            connect(exitButton_, &ExitButton::characterTyped, this,
                    [this](int code) { behaviour_.OK_KeyPress(static_cast<Integer>(code)); });
            widget = exitButton_;
            break;
        }
        widget->setObjectName(QString::fromLatin1(control.name));
        widget->setGeometry(
            twips.toPixels(control.at.left, control.at.top, control.at.width, control.at.height));
        if (control.tabIndex >= 0) {
            tabStops.emplace_back(control.tabIndex, widget);
        }
    }

    std::sort(tabStops.begin(), tabStops.end());
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    }

    resize(twips.toPixels(clientWidthTwips),
           twips.toPixels(clientHeightTwips) + menuBar()->sizeHint().height());
}

TextBox* DieRollMain::box(Box which) const {
    switch (which.kind) {
    case Box::Kind::Count:
        return countBoxes_.at(which.slot);
    case Box::Kind::Result:
        return resultBoxes_.at(which.slot);
    case Box::Kind::ActualRolls:
        break;
    }
    return actualRolls_;
}

// The actual rolls line is rewritten by every pass of a roll, up to 500 times in a row with
// thousands of dice each, but nobody sees it before the roll settles: it is laid out in its box
// once, then.
void DieRollMain::showPendingLine() {
    if (pendingLine_) {
        actualRolls_->showText(QString::fromStdU16String(*pendingLine_));
        pendingLine_.reset();
    }
}

Text DieRollMain::text(Box which) const {
    if (which == Box::actualRolls() && pendingLine_) {
        return *pendingLine_;
    }
    return box(which)->text().toStdU16String();
}

void DieRollMain::setText(Box which, TextView text) {
    if (which == Box::actualRolls() && rolling_) {
        if (!pendingLine_) {
            pendingLine_.emplace();
        }
        pendingLine_->assign(text); // reuses the capacity the last pass left
        return;
    }
    const QString written = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    if (which.kind == Box::Kind::Result) {
        // A total, at most five digits, always fits its box; the quick roll's 500 passes
        // write here and need nothing more than the text.
        box(which)->setText(written);
    } else {
        box(which)->showText(written);
    }
}

void DieRollMain::setTextColour(Box which, Colour colour) {
    box(which)->setTextColour(colourFromBgr(colour));
}

void DieRollMain::repaintNow(Box which) {
    box(which)->repaint();
}

void DieRollMain::setActualRollsVisible(bool visible) {
    actualRolls_->setVisible(visible);
}

void DieRollMain::setChecked(MenuItem item, bool checked) {
    (item == MenuItem::ShowActual ? showActual_ : quickRolling_)->setChecked(checked);
}

void DieRollMain::focusExitButton() {
    exitButton_->setFocus(Qt::OtherFocusReason);
}

void DieRollMain::unload() {
    close();
}

void DieRollMain::rollStarted(Box result) {
    rolling_ = true;
    quietUpdates_.start(box(result));
}

// A screen reader follows the focus, which a roll leaves on Exit: it hears the total only if
// told. Told once a roll request has settled, never for the passes in between, nor for a roll
// that an error stopped: the error's report says what happened.
void DieRollMain::rollEnded(Box result, RollEnd how) {
    quietUpdates_.stop();
    rolling_ = false;
    showPendingLine();
    if (how != RollEnd::Settled) {
        return;
    }
    QString words = QStringLiteral("%1 dice: %2")
                        .arg(capitalised(kindOf(*slotOf(result))), box(result)->text());
    if (behaviour_.ActualRollsShown()) {
        words += QStringLiteral(". ") + actualRolls_->text();
    }
    announce(centralWidget(), words);
}

void DieRollMain::reportError(const Text& message) {
    reporter_->report(this, QString::fromStdU16String(message));
}

void DieRollMain::About_Click() {
    if (!technicalSupport_) {
        technicalSupport_ = std::make_unique<TechnicalSupport>();
    }
    technicalSupport_->show();
    technicalSupport_->raise();
    technicalSupport_->activateWindow();
}

} // namespace kestrine
