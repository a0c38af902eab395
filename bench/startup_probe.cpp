// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// Started by process_bench: shows either the program's main window, as the program starts it,
// or a window of the same size with one line of text in the program's fonts (the least any
// window showing the program's text can do), and reports when its first frame is painted.
//   startup_probe program|text|pictures|menus
// "pictures" adds the six die pictures to the text, "menus" a menu bar with the program's two
// menus as well: the steps from the floor to the program, each measured.
// KESTRINE_BENCH_T0 holds the CLOCK_MONOTONIC time, in nanoseconds, at which the harness
// started this process; the probe prints the nanoseconds from then to its first frame. Without
// it (on Windows, under Wine, whose clocks the harness cannot share) the time is counted from
// the start of main, and the process's peak working set in KiB follows on the same line.
#include "bench/MonotonicClock.h"
#include "dice/DieSlot.h"
#include "gui/DieRollMain.h"
#include "gui/Look.h"
#include "gui/MainWindowLayout.h"
#include "gui/Twips.h"
#include "gui/controls/ScaledPicture.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#endif

namespace {

// Once the window's first paint event has been handled, the frame is on the screen: the
// zero timer runs right after the event that painted it.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(long long start) : start_(start) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [this] {
                const long long elapsed = kestrine::bench::monotonicNanoseconds() - start_;
#ifdef _WIN32
                PROCESS_MEMORY_COUNTERS memory{};
                GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
                std::printf("%lld %zu\n", elapsed, memory.PeakWorkingSetSize / 1024);
#else
                std::printf("%lld\n", elapsed);
#endif
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    long long start_;
    bool seen_ = false;
};

// One line of text, a piece in each of the program's fonts: the toolkit's own (menus and
// buttons), the count boxes' Arial, the totals' and the actual rolls' Times New Roman. On
// request with the six die pictures below it, read and drawn as the program reads them.
class OneLineOfText final : public QWidget {
public:
    explicit OneLineOfText(bool withPictures) : withPictures_(withPictures) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        int x = 10;
        const auto piece = [&painter, &x](const QFont& font, const QString& text) {
            painter.setFont(font);
            painter.drawText(x, 30, text);
            x += painter.fontMetrics().horizontalAdvance(text) + 8;
        };
        piece(font(), QStringLiteral("Options Help Clear Exit"));
        piece(kestrine::fontOf("Arial", 14.25, false), QStringLiteral("1"));
        piece(kestrine::fontOf("Times New Roman", 18, true), QStringLiteral("12"));
        piece(kestrine::fontOf("Times New Roman", 12, true), QStringLiteral("3d6: 4 + 2 + 6 = 12"));
        if (withPictures_) {
            // Each die in its own column, where the program shows it.
            const kestrine::Twips twips(logicalDpiX());
            for (const kestrine::Control& control : kestrine::mainWindowControls) {
                if (control.kind != kestrine::Control::Kind::Picture) {
                    continue;
                }
                const kestrine::ScaledPicture picture(
                    QStringLiteral(":/pictures/die%1.jpg")
                        .arg(kestrine::dieSlots.at(control.slot).faces));
                const kestrine::Placement& at = control.at;
                painter.drawPixmap(twips.toPixels(at.left, at.top, at.width, at.height),
                                   picture.pixels(devicePixelRatioF()));
            }
        }
    }

private:
    bool withPictures_;
};

} // namespace

int main(int argc, char* argv[]) {
    const char* t0 = std::getenv("KESTRINE_BENCH_T0");
    const long long start = t0 ? std::atoll(t0) : kestrine::bench::monotonicNanoseconds();
    const std::string mode = argc > 1 ? argv[1] : "text";

    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    std::unique_ptr<QWidget> window;
    if (mode == "program") {
        window = std::make_unique<kestrine::DieRollMain>();
    } else {
        window = std::make_unique<OneLineOfText>(mode != "text");
        window->resize(553, 235);
        if (mode == "menus") {
            // The program's menus: two options with check marks, and About.
            auto* menus = new QMenuBar(window.get());
            QMenu* options = menus->addMenu(QStringLiteral("Options"));
            for (const QString& item :
                 {QStringLiteral("&Show Actual Rolls"), QStringLiteral("&Quick Rolling")}) {
                QAction* option = options->addAction(item);
                option->setCheckable(true);
                option->setChecked(true);
            }
            menus->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));
        }
    }
    FirstFrame firstFrame(start);
    window->installEventFilter(&firstFrame);
    window->show();
    return QApplication::exec();
}
