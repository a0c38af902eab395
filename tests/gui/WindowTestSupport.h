// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/DieRollMain.h"
#include "gui/ErrorReporter.h"
#include "gui/platform/WindowSystem.h"
#include "runtime/Generator.h"
#include "tests/support/TestClock.h"

#include <memory>

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

namespace kestrine {

// The face a font of the windows is shown in: the font itself where the system has it (Windows),
// otherwise its metric twin (Linux, and Wine, which has only the twins).
inline QString faceShownFor(const QString& designed) {
    if (QFontDatabase::families().contains(designed)) {
        return designed;
    }
    return designed == QLatin1String("Arial") ? QStringLiteral("Liberation Sans")
                                              : QStringLiteral("Liberation Serif");
}

// Answers every error report at once and keeps the messages.
class RecordingReporter final : public ErrorReporter {
public:
    void report(QWidget*, const QString& message) override { messages << message; }
    QStringList messages;
};

// A seeded generator that also counts re-seeds: one per pass of a roll.
class CountingRandom final : public RandomSource {
public:
    explicit CountingRandom(int* reseeds) : generator_(7, clock_), reseeds_(reseeds) {}
    void reseedFromClock() override {
        ++*reseeds_;
        generator_.reseedFromClock();
    }
    float nextSingle() override { return generator_.nextSingle(); }

private:
    TestClock clock_{1'000};
    Generator generator_;
    int* reseeds_;
};

// Whether the platform activates a window when the program asks. A Wayland compositor decides
// itself which window is active, on the user's input (the tests' headless compositor, with no
// keyboard, never activates one): there the keyboard's focus is nowhere, and the checks of where
// it goes cannot be made.
inline bool platformActivatesWindows() {
    return !windowSystem::onWayland();
}

// Skips a case that follows the keyboard's focus where the platform cannot give it to the window.
#define SKIP_WITHOUT_ACTIVATION()                                                                  \
    do {                                                                                           \
        if (!platformActivatesWindows()) {                                                         \
            QSKIP("the compositor activates windows, not the program: no window has the "          \
                  "keyboard's focus to follow");                                                   \
        }                                                                                          \
    } while (false)

// A main window as the program starts it: shown and, where the platform lets a program activate
// its window, active, with the focus on Exit.
struct ShownMainWindow {
    explicit ShownMainWindow(std::unique_ptr<RandomSource> random = nullptr)
        : window(std::move(random), &reporter) {
        window.show();
        window.activateWindow();
        // Without it every check after would test a window nobody can see or use (as when
        // the platform could not make the window at all), and could pass.
        if (!QTest::qWaitForWindowExposed(&window)) {
            qFatal("the main window was not shown");
        }
        if (platformActivatesWindows() && !QTest::qWaitForWindowActive(&window)) {
            qFatal("the main window did not become active");
        }
    }

    // The widget with the keyboard's focus; where the platform does not activate the window,
    // the one the window gives it to when it becomes active.
    QWidget* focused() const {
        return platformActivatesWindows() ? QApplication::focusWidget() : window.focusWidget();
    }

    template <typename T = QWidget> T* child(const char* name) const {
        T* found = window.findChild<T*>(QLatin1String(name));
        if (!found) {
            qFatal("no control named %s", name);
        }
        return found;
    }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(name); }

    RecordingReporter reporter;
    DieRollMain window;
};

} // namespace kestrine
