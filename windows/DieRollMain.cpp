#include "DieRollMain.h"

#include "Accessibility.h"
#include "Announcer.h"
#include "CountBox.h"
#include "DiePicture.h"
#include "DieSlot.h"
#include "ExitButton.h"
#include "Generator.h"
#include "Look.h"
#include "MainWindowLayout.h"
#include "QuietTextUpdates.h"
#include "TechnicalSupport.h"
#include "TextBox.h"
#include "Twips.h"

#include <algorithm>
#include <vector>

#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

namespace kestrine {

namespace {

// Each slot's events go to the handlers of that slot's name.
struct SlotHandlers {
    int faces;
    void (MainWindowBehaviour::*click)();
    void (MainWindowBehaviour::*doubleClick)();
};

constexpr SlotHandlers slotHandlers[] = {
    {4, &MainWindowBehaviour::Die4_Click, &MainWindowBehaviour::die4num_DblClick},
    {6, &MainWindowBehaviour::die6_Click, &MainWindowBehaviour::die6num_DblClick},
    {8, &MainWindowBehaviour::die8_Click, &MainWindowBehaviour::die8num_DblClick},
    {10, &MainWindowBehaviour::die10_Click, &MainWindowBehaviour::die10num_DblClick},
    {12, &MainWindowBehaviour::die12_Click, &MainWindowBehaviour::die12num_DblClick},
    {20, &MainWindowBehaviour::die20_Click, &MainWindowBehaviour::die20num_DblClick},
};

const SlotHandlers& handlersFor(int faces) {
    return *std::find_if(std::begin(slotHandlers), std::end(slotHandlers),
                         [faces](const SlotHandlers& h) { return h.faces == faces; });
}

QString kindOf(int faces) {
    return QString::fromStdU16String(slotWithFaces(static_cast<Integer>(faces)).kind);
}

QString capitalised(QString text) {
    text[0] = text[0].toUpper();
    return text;
}

std::unique_ptr<RandomSource> entropySeeded(Clock& clock) {
    return std::make_unique<Generator>(Generator::fromEntropy(clock));
}

} // namespace

DieRollMain::DieRollMain(std::unique_ptr<RandomSource> random, ErrorReporter* reporter)
    : random_(random ? std::move(random) : entropySeeded(clock_)),
      reporter_(reporter ? reporter : &messageBox_), behaviour_(*this, *random_) {
    setObjectName(QStringLiteral("DieRollMain"));
    setWindowTitle(QStringLiteral("Orvenal Kestrine"));
    // The installed icon's own pixels, at one size large enough for this screen: every picture
    // read costs start-up time, and a taskbar scales the icon to its own size anyway.
    setWindowIcon(QIcon(devicePixelRatioF() > 1 ? QStringLiteral(":/icons/128.png")
                                                : QStringLiteral(":/icons/48.png")));
    installAccessibility();
    buildMenus();
    buildControls();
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
        item->setChecked(true); // as designed; loading the window clears Show Actual Rolls
    }
    connect(showActual_, &QAction::triggered, this,
            [this] { dispatch([this] { behaviour_.ShowActual_Click(); }); });
    connect(quickRolling_, &QAction::triggered, this,
            [this] { dispatch([this] { behaviour_.QuickRolling_Click(); }); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("Help"));
    QAction* about = help->addAction(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("About"));
    connect(about, &QAction::triggered, this, &DieRollMain::About_Click);

    // F10 takes the keyboard into the menu bar on the Linux desktops and elsewhere: it opens
    // the first menu, whose items the arrows, Enter and Escape then work as in any menu. The
    // focus never leaves where it was, so it is there again when the menu closes.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
}

void DieRollMain::buildControls() {
    const Twips twips(screen()->logicalDotsPerInch());
    const QColor background = colourFromBgr(windowBackground);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    QPalette colours = client->palette();
    colours.setColor(QPalette::Window, background);
    client->setPalette(colours);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    const QFont countFont = fontOf("Arial", 14.25, false);
    const QFont resultFont = fontOf("Times New Roman", 18, true);
    const QFont lineFont = fontOf("Times New Roman", 12, true);

    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const ControlPlacement& control : mainWindowControls) {
        QWidget* widget = nullptr;
        const QString kind = control.faces != 0 ? kindOf(control.faces) : QString();
        switch (control.kind) {
        case ControlKind::CountBox: {
            auto* count = new CountBox(TextBox::Border::None, background,
                                       colourFromBgr(countTextColour), countFont, client);
            count->setText(QStringLiteral("1"));
            count->setAccessibleName(QStringLiteral("Number of %1 dice").arg(kind));
            const auto handler = handlersFor(control.faces).doubleClick;
            connect(count, &CountBox::doubleClicked, this,
                    [this, handler] { dispatch([this, handler] { (behaviour_.*handler)(); }); });
            widget = count;
            break;
        }
        case ControlKind::Picture: {
            auto* picture =
                new DiePicture(QStringLiteral(":/pictures/die%1.jpg").arg(control.faces), client);
            picture->setAccessibleName(QStringLiteral("Roll %1 dice").arg(kind));
            const auto handler = handlersFor(control.faces).click;
            connect(picture, &DiePicture::clicked, this,
                    [this, handler] { dispatch([this, handler] { (behaviour_.*handler)(); }); });
            widget = picture;
            break;
        }
        case ControlKind::ResultBox:
            widget = new TextBox(TextBox::Border::Single, background, colourFromBgr(settledColour),
                                 resultFont, client);
            widget->setAccessibleName(QStringLiteral("%1 dice total").arg(capitalised(kind)));
            break;
        case ControlKind::ActualRollsLine:
            widget = new TextBox(TextBox::Border::Single, background, colourFromBgr(lineTextColour),
                                 lineFont, client);
            widget->setAccessibleName(QStringLiteral("Actual rolls"));
            break;
        case ControlKind::ClearButton: {
            auto* clear = new QPushButton(QStringLiteral("&Clear"), client);
            connect(clear, &QPushButton::clicked, this,
                    [this] { dispatch([this] { behaviour_.Clear_Click(); }); });
            widget = clear;
            break;
        }
        case ControlKind::ExitButton:
            exitButton_ = new ExitButton(QStringLiteral("E&xit"), client);
            connect(exitButton_, &QPushButton::clicked, this,
                    [this] { dispatch([this] { behaviour_.OK_Click(); }); });
            connect(exitButton_, &ExitButton::characterTyped, this, [this](int code) {
                dispatch([this, code] { behaviour_.OK_KeyPress(static_cast<Integer>(code)); });
            });
            widget = exitButton_;
            break;
        }
        widget->setObjectName(QString::fromLatin1(control.name));
        widget->setGeometry(
            twips.toPixels(control.left, control.top, control.width, control.height));
        if (control.tabIndex >= 0) {
            tabStops.emplace_back(control.tabIndex, widget);
        }
    }

    announcer_ = new Announcer(client);

    for (int i = 0; i < boxCount; ++i) {
        boxes_[i] = client->findChild<TextBox*>(QString::fromLatin1(boxName(static_cast<Box>(i))));
    }

    std::sort(tabStops.begin(), tabStops.end());
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    }

    resize(twips.toPixels(clientWidthTwips),
           twips.toPixels(clientHeightTwips) + menuBar()->sizeHint().height());
}

template <typename Handler> void DieRollMain::dispatch(Handler handler) {
    handler();
    showPendingLine();
}

// The actual rolls line is rewritten by every pass of a roll, up to 500 times in a row with
// thousands of dice each, but nobody sees it before the handler is done: it is laid out in
// its box once, when the handler has finished (or before an error is reported).
void DieRollMain::showPendingLine() {
    if (pendingLine_) {
        box(Box::ActualDiceRollsText)->showText(QString::fromStdU16String(*pendingLine_));
        pendingLine_.reset();
    }
}

Text DieRollMain::text(Box which) const {
    if (which == Box::ActualDiceRollsText && pendingLine_) {
        return *pendingLine_;
    }
    return box(which)->text().toStdU16String();
}

void DieRollMain::setText(Box which, TextView text) {
    if (which == Box::ActualDiceRollsText) {
        if (!pendingLine_) {
            pendingLine_.emplace();
        }
        pendingLine_->assign(text); // reuses the capacity the last pass left
        return;
    }
    const QString written(reinterpret_cast<const QChar*>(text.data()),
                          static_cast<qsizetype>(text.size()));
    if (slotWithResult(which)) {
        // A total, at most five digits, always fits its box; the quick roll's 500 passes
        // write here and need nothing more than the text.
        box(which)->setText(written);
    } else {
        box(which)->showText(written);
    }
}

void DieRollMain::setTextColour(Box which, Colour colour) {
    // A result box is grey exactly while its roll request runs: its passing totals are shown,
    // not told (see QuietTextUpdates).
    const bool result = slotWithResult(which) != nullptr;
    if (result && colour == rollingColour) {
        QuietTextUpdates::start(box(which));
    }
    box(which)->setTextColour(colourFromBgr(colour));
    if (result && colour != rollingColour) {
        QuietTextUpdates::stop(box(which));
    }
}

void DieRollMain::repaintNow(Box which) {
    box(which)->repaint();
}

void DieRollMain::setActualRollsVisible(bool visible) {
    box(Box::ActualDiceRollsText)->setVisible(visible);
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

// A screen reader follows the focus, which a roll leaves on Exit: it hears the total only if
// told. Told once a roll request has settled, never for the passes in between.
void DieRollMain::rollSettled(Box result) {
    const DieSlot* slot = slotWithResult(result);
    QString words =
        QStringLiteral("%1 dice: %2").arg(capitalised(kindOf(slot->faces)), box(result)->text());
    if (behaviour_.ActualRollsShown() != False) {
        words += QStringLiteral(". ") + QString::fromStdU16String(text(Box::ActualDiceRollsText));
    }
    announcer_->announce(words);
}

void DieRollMain::reportError(const Text& message) {
    showPendingLine();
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
