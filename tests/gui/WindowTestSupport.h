// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DieRollMain.h"
#include "ErrorReporter.h"
#include "Generator.h"
#include "TestClock.h"

#include <memory>
#include <span>

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

namespace kestrine {

// The face a design's font is shown in: the font itself where the system has it (Windows),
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

// A main window as the program starts it: shown, active, with the focus on Exit.
struct ShownMainWindow {
    explicit ShownMainWindow(std::unique_ptr<RandomSource> random = nullptr)
        : window(std::move(random), &reporter) {
        window.show();
        // Qt's own activation, not the platform's: a Wayland compositor activates no window
        // at a client's request. Deprecated from Qt 6.5 for programs, not for tests.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(&window);
        QT_WARNING_POP
        // Without it every check after would test a window nobody can see or use (as when
        // the platform could not make the window at all), and could pass.
        if (!QTest::qWaitForWindowActive(&window)) {
            qFatal("the main window did not become active");
        }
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
