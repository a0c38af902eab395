// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice/DieRollWindow.h"
#include "dice/MainWindowBehaviour.h"
#include "gui/ErrorReporter.h"
#include "gui/TechnicalSupport.h"
#include "gui/accessibility/QuietTextUpdates.h"
#include "runtime/Clock.h"

#include <array>
#include <memory>
#include <optional>

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

class QAction;

namespace kestrine {

class CountBox;
class ExitButton;
class TextBox;

// The program's main window: six die slots, the actual rolls line, Clear and Exit, and the
// Options and Help menus. It lays the controls out and hands their events to the dice logic,
// which works on the window through DieRollWindow; it holds no dice logic of its own.
class DieRollMain final : public QMainWindow, public DieRollWindow {
    Q_OBJECT
public:
    // By default rolls come from a generator seeded from the system's entropy and errors are
    // shown in a message box; tests may pass their own.
    explicit DieRollMain(std::unique_ptr<RandomSource> random = nullptr,
                         ErrorReporter* reporter = nullptr);
    ~DieRollMain() override;

    Text text(Box which) const override;
    void setText(Box which, TextView text) override;
    void setTextColour(Box which, Colour colour) override;
    void repaintNow(Box which) override;
    void setActualRollsVisible(bool visible) override;
    void setChecked(MenuItem item, bool checked) override;
    void focusExitButton() override;
    void unload() override;
    void rollStarted(Box result) override;
    void rollEnded(Box result, RollEnd how) override;
    void reportError(const Text& message) override;

    const MainWindowBehaviour& behaviour() const { return behaviour_; }
    TechnicalSupport* technicalSupport() const { return technicalSupport_.get(); }

private:
    // Help, About: opens the Technical Support window, or shows the one already open.
    void About_Click();
    void buildControls();
    void buildMenus();
    void enterMenuBar();
    void menuClosed();
    void handBackFocus();
    // Puts the actual rolls line kept while a roll ran on the screen (see setText).
    void showPendingLine();
    TextBox* box(Box which) const;

    SystemClock clock_;
    std::unique_ptr<RandomSource> random_;
    MessageBoxReporter messageBox_;
    ErrorReporter* reporter_;
    MainWindowBehaviour behaviour_;

    std::array<CountBox*, dieSlotCount> countBoxes_{};
    std::array<TextBox*, dieSlotCount> resultBoxes_{};
    TextBox* actualRolls_ = nullptr;
    ExitButton* exitButton_ = nullptr;
    QAction* showActual_ = nullptr;
    QAction* quickRolling_ = nullptr;
    // While a roll request runs, the actual rolls line waits here and its result box's
    // passing totals are kept from assistive technology.
    bool rolling_ = false;
    std::optional<Text> pendingLine_;
    QuietTextUpdates quietUpdates_;
    // Where the keyboard focus was when F10 took it into the menu bar.
    QPointer<QWidget> focusBeforeMenus_;
    QTimer handBackFocus_;
    // Made on the first About and kept: closing it only hides it, so it holds no state to
    // lose and a later About shows it afresh.
    std::unique_ptr<TechnicalSupport> technicalSupport_;
};

} // namespace kestrine
