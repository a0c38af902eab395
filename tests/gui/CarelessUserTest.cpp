// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

// A careless user at the real main window: thousands of random actions, and after every one
// the checks that must always hold. Each run draws a seed and prints it; the clock is the
// test's own, so that a run is replayed whole with KESTRINE_CARELESS_SEED set to that seed.
#include "gui/controls/TextBox.h"
#include "tests/gui/WindowTestSupport.h"
#include "tests/support/ParsedLine.h"
#include "tests/support/TestClock.h"

#include <numeric>
#include <optional>
#include <random>

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace kestrine;

namespace {

const int faces[] = {4, 6, 8, 10, 12, 20};
const char* const pictures[] = {"Die4", "die6", "die8", "die10", "die12", "die20"};
const char16_t keyOfSlot[] = {u'4', u'6', u'8', u'0', u'2', u't'};

// What a careless user types into a count box.
const QStringList typings{"1",
                          "2",
                          "3",
                          "0",
                          "12",
                          "-1",
                          "-32768",
                          "32767",
                          "32768",
                          "3000",
                          "800",
                          "20000",
                          "99999999999",
                          "2.5",
                          "3.5",
                          "0.5",
                          "-0",
                          "1e3",
                          "1e400",
                          "",
                          " ",
                          "  7  ",
                          "abc",
                          "1,5",
                          "0x10",
                          "--2",
                          "+4",
                          QString::fromUtf8("\u0663"),
                          QString::fromUtf8("六"),
                          QString::fromUtf8("\U0001F3B2"),
                          QString(300, QLatin1Char('9')),
                          QStringLiteral("1\t2"),
                          QString(QChar(0))};

// What the count boxes come to hold, and what the program must make of each, worked out here
// apart from the program: whole numbers by integer arithmetic, halves and the rest by hand.
const QRegularExpression wholeNumber(QStringLiteral("^[ \\t]*([+-]?[0-9]{1,15})[ \\t]*$"));
const QRegularExpression half(QStringLiteral("^([0-9]{1,15})\\.5$"));
const QString tenToThe300 = QLatin1Char('1') + QString(300, QLatin1Char('0'));

// The count a roll takes from the text, or none where the roll must stop with an error.
std::optional<qint64> countOf(const QString& text) {
    std::optional<qint64> value;
    if (const auto whole = wholeNumber.match(text); whole.hasMatch()) {
        value = whole.captured(1).toLongLong();
    } else if (const auto halfway = half.match(text); halfway.hasMatch()) {
        const qint64 below = halfway.captured(1).toLongLong();
        value = below % 2 == 0 ? below : below + 1; // half to even
    } else if (text == QLatin1String("1e3")) {
        value = 1000;
    }
    if (value && (*value < -32768 || *value > 32767)) {
        return std::nullopt;
    }
    return value;
}

// What a double-click leaves in a count box holding the text, or none where it must be
// refused with an error: one more, whole values in plain digits.
std::optional<QString> steppedText(const QString& text) {
    if (const auto whole = wholeNumber.match(text); whole.hasMatch()) {
        return QString::number(whole.captured(1).toLongLong() + 1);
    }
    if (const auto halfway = half.match(text); halfway.hasMatch()) {
        return QString::number(halfway.captured(1).toLongLong() + 1) + QStringLiteral(".5");
    }
    if (text == QLatin1String("1e3")) {
        return QStringLiteral("1001");
    }
    // 300 nines are the Double nearest 1e300, where one more is the same Double.
    if (text == QString(300, QLatin1Char('9')) || text == tenToThe300) {
        return tenToThe300;
    }
    return std::nullopt; // not a number, or (1e400) beyond the Doubles
}

// The keys a careless user presses while Exit has the focus (not the space bar nor Enter,
// which would press Exit itself).
const QString keysOnExit = QStringLiteral("0123456789tTaz-.=\b\x1b");

struct Screen {
    QStringList texts;
    QList<QColor> colours;
    bool operator==(const Screen&) const = default;
};

} // namespace

class CarelessUserTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    void thousandsOfRandomActionsBreakNothing() {
        const quint64 seed = qEnvironmentVariableIsSet("KESTRINE_CARELESS_SEED")
                                 ? qEnvironmentVariable("KESTRINE_CARELESS_SEED").toULongLong()
                                 : std::random_device()();
        qInfo("seed %llu (replay with KESTRINE_CARELESS_SEED=%llu)", seed, seed);
        TestClock clock(1'000);
        ShownMainWindow main(std::make_unique<Generator>(seed, clock));
        std::mt19937_64 random(seed);
        const auto pick = [&random](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        auto* showActual = main.child<QAction>("ShowActual");
        auto* quickRolling = main.child<QAction>("QuickRolling");

        const auto box = [&main](const QString& name) { return main.box(name.toLatin1()); };
        const auto countBox = [&](int slot) {
            return box(QStringLiteral("die%1num").arg(faces[slot]));
        };
        const auto resultBox = [&](int slot) {
            return static_cast<TextBox*>(box(QStringLiteral("die%1result").arg(faces[slot])));
        };
        const auto screen = [&] {
            Screen s;
            for (int slot = 0; slot < 6; ++slot) {
                s.texts << countBox(slot)->text() << resultBox(slot)->text();
                s.colours << resultBox(slot)->textColour();
            }
            return s;
        };

        int rolls = 0;
        int errors = 0;
        for (int action = 0; action < 3000; ++action) {
            int slot = pick(6);
            Screen before = screen();
            const qsizetype reportsBefore = main.reporter.messages.size();
            QString countBefore = countBox(slot)->text();
            const QString lineBefore = box("ActualDiceRollsText")->text();
            bool rolled = false;
            bool stepped = false;

            // How often each action comes, out of 40: Alt+C is rare, since the button shows
            // itself pressed for a tenth of a second before it clicks.
            static constexpr int actionOf[40] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2,
                                                 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4,
                                                 5, 5, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8};
            switch (actionOf[pick(40)]) {
            case 0: { // types into a count box
                const QString typed = typings[pick(static_cast<int>(typings.size()))];
                QLineEdit* count = countBox(slot);
                QTest::mouseClick(count, Qt::LeftButton);
                count->selectAll();
                if (typed.size() < 20 && std::all_of(typed.begin(), typed.end(), [](QChar c) {
                        return c.unicode() >= 0x20 && c.unicode() < 0x7F;
                    })) {
                    QTest::keyClick(count, Qt::Key_Delete);
                    QTest::keyClicks(count, typed);
                } else {
                    count->setText(typed);
                }
                break;
            }
            case 2: // clicks a picture
                QTest::mouseClick(main.child(pictures[slot]), Qt::LeftButton);
                rolled = true;
                break;
            case 4: { // a key on Exit: one of the slot's key or anything else
                QWidget* exit = main.child("OK");
                exit->setFocus();
                const QChar key = pick(2) == 0
                                      ? QChar(keyOfSlot[slot])
                                      : keysOnExit[pick(static_cast<int>(keysOnExit.size()))];
                QTest::keyClicks(exit, QString(key));
                // Whichever slot the key belongs to rolls; "3" rolls three six-sided dice.
                for (int s = 0; s < 6; ++s) {
                    if (key == QChar(keyOfSlot[s])) {
                        rolled = true;
                        slot = s;
                        countBefore = before.texts[2 * s];
                    }
                }
                if (key == QLatin1Char('3')) {
                    rolled = true;
                    slot = 1;
                    countBefore = QStringLiteral("3");
                    before.texts[2] = countBefore;
                }
                break;
            }
            case 5: { // double-clicks a count box
                QLineEdit* count = countBox(slot);
                QTest::mouseDClick(main.window.windowHandle(), Qt::LeftButton, {},
                                   count->mapTo(&main.window, count->rect().center()));

                stepped = true;
                break;
            }
            case 6:
                (pick(2) == 0 ? showActual : quickRolling)->trigger();
                break;
            case 7:
                QTest::mouseClick(main.child("Clear"), Qt::LeftButton);
                break;
            default: { // Alt+C, pressed as the system sends it; the button shows itself pressed
                       // for a moment before it clicks
                QSignalSpy clicked(main.child<QPushButton>("Clear"), &QPushButton::clicked);
                QTest::keyClick(main.window.windowHandle(), Qt::Key_C, Qt::AltModifier);
                QTRY_COMPARE(clicked.count(), 1);
                break;
            }
            }

            // Always: alive, every check mark agrees with its option, nothing left grey.
            QVERIFY(main.window.isVisible());
            QCOMPARE(showActual->isChecked(), main.window.behaviour().ActualRollsShown());
            QCOMPARE(box("ActualDiceRollsText")->isVisible(), showActual->isChecked());
            QCOMPARE(quickRolling->isChecked(), main.window.behaviour().RollingPasses() == 500);
            for (int s = 0; s < 6; ++s) {
                QCOMPARE(resultBox(s)->textColour(), QColor(255, 255, 0));
            }
            const qsizetype newReports = main.reporter.messages.size() - reportsBefore;
            QVERIFY(newReports <= 1);

            if (rolled) {
                ++rolls;
                const std::optional<qint64> expectedCount = countOf(countBefore);
                // Only a count that is no number, or one whose dice can pass 32767, stops.
                QVERIFY2(newReports == (expectedCount ? 0 : 1) ||
                             (newReports == 1 && *expectedCount * faces[slot] > 32767),
                         qPrintable(QStringLiteral("%1 report(s) rolling \"%2\"")
                                        .arg(newReports)
                                        .arg(countBefore.left(40))));
                if (newReports == 1) {
                    ++errors;
                    // Nothing lost; the line is as it was, or as far as a roll that overflowed
                    // got. A quick roll that overflowed in a later pass leaves the total of its
                    // last whole pass in its own box, which may differ from the one before.
                    Screen expected = before;
                    bool isNumber = false;
                    const int shown = resultBox(slot)->text().toInt(&isNumber);
                    if (expectedCount && isNumber && shown >= *expectedCount && shown <= 32767) {
                        expected.texts[2 * slot + 1] = resultBox(slot)->text();
                    }
                    QCOMPARE(screen(), expected);
                    const QString line = box("ActualDiceRollsText")->text();
                    QVERIFY2(line == lineBefore ||
                                 line.contains(QStringLiteral("d%1: ").arg(faces[slot])),
                             qPrintable(line.left(80)));
                    continue;
                }
                const qint64 count = *expectedCount;
                bool isNumber = false;
                const int total = resultBox(slot)->text().toInt(&isNumber);
                QVERIFY2(isNumber, qPrintable(resultBox(slot)->text()));
                if (count <= 0) {
                    QCOMPARE(total, 0);
                } else {
                    QVERIFY(total >= count && total <= count * faces[slot]);
                }
                if (showActual->isChecked()) {
                    // The whole line in the program's form: its head, every die of the faces,
                    // and the sum of more than one after "= ", which is the total shown.
                    const QString line = box("ActualDiceRollsText")->text();
                    const std::optional<ParsedLine> parsed = parseDiceLine(line.toStdU16String());
                    QVERIFY2(parsed, qPrintable(line.left(80)));
                    QCOMPARE(parsed->count, count);
                    QCOMPARE(parsed->faces, faces[slot]);
                    QCOMPARE(static_cast<int>(parsed->dice.size()), std::max<int>(count, 0));
                    for (const int die : parsed->dice) {
                        QVERIFY(die >= 1 && die <= faces[slot]);
                    }
                    QCOMPARE(std::accumulate(parsed->dice.begin(), parsed->dice.end(), 0), total);
                    QCOMPARE(parsed->total, count > 1 ? std::optional<int>(total) : std::nullopt);
                }
            } else if (stepped) {
                const std::optional<QString> expected = steppedText(countBefore);
                QCOMPARE(newReports, expected ? 0 : 1);
                if (expected) {
                    QCOMPARE(countBox(slot)->text(), *expected);
                } else {
                    QCOMPARE(screen(), before);
                }
            } else {
                QCOMPARE(newReports, 0);
            }
        }
        // The run did what it is meant to: many rolls, and errors among them.
        QVERIFY(rolls > 300);
        QVERIFY(errors > 10);
    }
};

QTEST_MAIN(CarelessUserTest)
#include "CarelessUserTest.moc"
