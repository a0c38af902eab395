// A quick roll on the real main window (offscreen), against 500 text changes and repaints of
// one bare line edit of the same size and font.
#include "DieRollMain.h"
#include "Floors.h"
#include "Generator.h"
#include "MinimumTime.h"
#include "Report.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace kestrine;
using namespace kestrine::bench;

namespace {

constexpr int passes = 500;
constexpr int rounds = 15;

// The least a quick roll on the screen can cost: 500 times, a new total set and painted.
struct BareLineEdit {
    BareLineEdit() {
        window.resize(553, 235);
        box = new QLineEdit(&window);
        box->setGeometry(104, 147, 81, 33);
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSizeF(18);
        font.setBold(true);
        box->setFont(font);
        box->setAlignment(Qt::AlignCenter);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            qFatal("bare window not exposed");
        }
    }
    void quickRoll(Pcg32& generator) {
        for (int pass = 0; pass < passes; ++pass) {
            box->setText(QString::number((std::uint64_t{generator.next()} * 6 >> 32) + 1));
            box->repaint();
        }
    }
    QWidget window;
    QLineEdit* box;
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    BareLineEdit bare;
    ProgramWindow program;
    Pcg32 generator(7);
    std::string line;

    MinimumTime bareRoll, dieFloor, programRoll1, programRoll3000;
    for (int round = 0; round < rounds; ++round) {
        bareRoll.time([&] { bare.quickRoll(generator); });
        dieFloor.time([&] {
            line.clear();
            floorRoll(generator, line, 3000, 6);
        });
        program.count->setText(QStringLiteral("1"));
        programRoll1.time([&] { program.quickRoll(); });
    }
    program.window.findChild<QAction*>(QStringLiteral("ShowActual"))->trigger();
    program.count->setText(QStringLiteral("3000"));
    for (int round = 0; round < rounds; ++round) {
        bareRoll.time([&] { bare.quickRoll(generator); });
        programRoll3000.time([&] { program.quickRoll(); });
    }
    if (!program.window.findChild<QLineEdit*>(QStringLiteral("ActualDiceRollsText"))
             ->text()
             .startsWith(QStringLiteral("3000d6: "))) {
        qFatal("the 3000-dice roll did not happen");
    }

    const double floor1 = bareRoll.nanoseconds() / 1e6;
    const double perDie = dieFloor.nanoseconds() / 3000;
    const double floor3000 = floor1 + passes * 3000 * perDie / 1e6;
    reportFigure("Quick roll on the window, 1 die", programRoll1.nanoseconds() / 1e6, floor1, "ms",
                 Target::AtMost, 1.25);
    reportFigure("Quick roll on the window, 3000 dice, shown", programRoll3000.nanoseconds() / 1e6,
                 floor3000, "ms", Target::AtMost, 1.5);
    return 0;
}
