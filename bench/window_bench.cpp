// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// A quick roll on the real main window, on whatever platform Qt runs on (offscreen, xcb,
// wayland), against the least the same visible work can cost with the same toolkit:
//   - 500 x (set the text, repaint) of an ordinary editable box: a frameless opaque line edit
//     with the result box's font, colours and size;
//   - for information, 500 x the same of a minimal opaque widget that fills its rect and
//     draws the text, the least any widget can do;
//   - for 3000 dice with the actual rolls shown, each pass also rolls a line of 3000 dice by
//     the roll floor, and the last line is set once into a line edit of the line's font.
#include "bench/MinimumTime.h"
#include "bench/Report.h"
#include "bench/RollFloor.h"
#include "gui/DieRollMain.h"
#include "gui/Look.h"
#include "runtime/Generator.h"

#include <algorithm>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

using namespace kestrine;
using namespace kestrine::bench;

namespace {

constexpr int passes = 500;
constexpr int rounds = 100;
constexpr int manyDice = 3000;

const QColor teal = colourFromBgr(windowBackground);
const QColor grey = colourFromBgr(rollingColour);

void showAndWait(QWidget& window) {
    window.resize(553, 235);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, teal);
    window.setPalette(colours);
    window.setAutoFillBackground(true);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        qFatal("window not exposed");
    }
}

// An ordinary editable box: the result box without its border. It is opaque the cheapest way:
// its own fill covers its rect, so nothing is painted beneath it first.
QLineEdit* ordinaryBox(QWidget* parent, const QRect& geometry, const QFont& font,
                       const QColor& text) {
    auto* box = new QLineEdit(parent);
    box->setFrame(false);
    box->setFont(font);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(geometry);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, teal);
    colours.setColor(QPalette::Text, text);
    box->setPalette(colours);
    box->setAttribute(Qt::WA_OpaquePaintEvent);
    box->show();
    return box;
}

// The least any widget can do to show a text: fill its rect, draw the text.
class MinimalBox final : public QWidget {
public:
    explicit MinimalBox(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFont(fontOf("Times New Roman", 18, true));
    }
    void setText(const QString& text) { text_ = text; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), teal);
        painter.setPen(grey);
        painter.drawText(rect(), Qt::AlignCenter, text_);
    }

private:
    QString text_;
};

struct Floors {
    Floors() : line(15 + 9 * manyDice + 8) {
        showAndWait(window);
        const QRect resultBox(104, 128 + 19, 81, 33);
        box = ordinaryBox(&window, resultBox, fontOf("Times New Roman", 18, true), grey);
        lineBox = ordinaryBox(&window, QRect(104, 176 + 19, 345, 24),
                              fontOf("Times New Roman", 12, true), colourFromBgr(lineTextColour));
        minimal = new MinimalBox(&window);
        minimal->setGeometry(resultBox.translated(88, 0));
        minimal->show();
    }
    // 500 totals of the given number of six-sided dice, each written and painted at once.
    template <typename Box> void quickRoll(Box* target, int dice) {
        for (int pass = 0; pass < passes; ++pass) {
            const RollFloor::Line rolled = roll.roll(line.data(), dice, faces);
            target->setText(QString::number(rolled.total));
            target->repaint();
            end = rolled.end;
        }
    }
    void showLine() {
        lineBox->setText(QString(reinterpret_cast<const QChar*>(line.data()), end - line.data()));
        lineBox->setCursorPosition(0);
    }
    RollFloor roll{7};
    volatile int faces = 6; // known at run time only, as in the program
    std::vector<char16_t> line;
    char16_t* end = nullptr;
    QWidget window;
    QLineEdit* box;
    QLineEdit* lineBox;
    MinimalBox* minimal;
};

struct ProgramWindow {
    ProgramWindow() : window(std::make_unique<Generator>(42, clock)) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            qFatal("main window not exposed");
        }
        picture = window.findChild<QWidget*>(QStringLiteral("die6"));
        count = window.findChild<QLineEdit*>(QStringLiteral("die6num"));
    }
    void quickRoll() { QTest::mouseClick(picture, Qt::LeftButton); }
    SystemClock clock;
    DieRollMain window;
    QWidget* picture;
    QLineEdit* count;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const std::string platform = " (" + QGuiApplication::platformName().toStdString() + ")";

    Floors floors;
    ProgramWindow program;

    // Each run ends when the window system has carried out what it was asked: on X11 painting
    // is sent to the server and done there later, and without this a run could leave part of
    // its work to be paid for by the next one, the floor's or the program's.
    const auto timeToTheScreen = [](MinimumTime& best, const auto& work) {
        best.time([&] {
            work();
            QGuiApplication::sync();
        });
    };
    // Each round runs the floor before the program and again after it, timed apart: how far
    // the two fastest floors differ is how finely this platform tells times apart here.
    MinimumTime lineEdit1[2], minimal1, program1, lineEdit3000[2], program3000;
    program.count->setText(QStringLiteral("1"));
    for (int round = 0; round < rounds; ++round) {
        timeToTheScreen(lineEdit1[0], [&] { floors.quickRoll(floors.box, 1); });
        timeToTheScreen(program1, [&] { program.quickRoll(); });
        timeToTheScreen(lineEdit1[1], [&] { floors.quickRoll(floors.box, 1); });
        timeToTheScreen(minimal1, [&] { floors.quickRoll(floors.minimal, 1); });
    }
    program.window.findChild<QAction*>(QStringLiteral("ShowActual"))->trigger();
    program.count->setText(QString::number(manyDice));
    const auto floor3000 = [&] {
        floors.quickRoll(floors.box, manyDice);
        floors.showLine();
    };
    for (int round = 0; round < rounds; ++round) {
        timeToTheScreen(lineEdit3000[0], floor3000);
        timeToTheScreen(program3000, [&] { program.quickRoll(); });
        timeToTheScreen(lineEdit3000[1], floor3000);
    }
    if (!program.window.findChild<QLineEdit*>(QStringLiteral("ActualDiceRollsText"))
             ->text()
             .startsWith(QStringLiteral("3000d6: "))) {
        qFatal("the 3000-dice roll did not happen");
    }

    // The floor is the faster of its two; the program is level with it down to their ratio.
    // The targets are for the platforms users see; offscreen, whose painting costs a fraction
    // of a real one's, the figures are shown for understanding.
    const bool usersSeeIt = QGuiApplication::platformName() != QLatin1String("offscreen");
    const auto report = [&platform, usersSeeIt](const std::string& figure,
                                                const MinimumTime& program,
                                                const MinimumTime(&floor)[2], double target) {
        const double first = floor[0].nanoseconds() / 1e6;
        const double second = floor[1].nanoseconds() / 1e6;
        const double best = std::min(first, second);
        if (usersSeeIt) {
            reportFigure(figure + platform, program.nanoseconds() / 1e6, best, "ms", Target::AtMost,
                         target, best / std::max(first, second));
        } else {
            reportInformation(figure + platform, program.nanoseconds() / 1e6, best, "ms");
        }
        reportInformation("  the floor again" + platform, second, first, "ms");
    };
    report("Quick roll, 1 die", program1, lineEdit1, 1.25);
    reportInformation("  against a minimal widget" + platform, program1.nanoseconds() / 1e6,
                      minimal1.nanoseconds() / 1e6, "ms");
    report("Quick roll, 3000 dice, shown", program3000, lineEdit3000, 2.0);
    return 0;
}
