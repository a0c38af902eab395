// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/Twips.h"
#include "gui/controls/TextBox.h"
#include "tests/gui/WindowTestSupport.h"
#include "tests/support/ParsedLine.h"
#include "tests/support/ScriptedRandom.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <utility>

#include <QAccessible>
#include <QAction>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

using namespace kestrine;

namespace {

QColor rgb(int r, int g, int b) {
    return QColor(r, g, b);
}
const QColor teal = rgb(0, 64, 64);
const QColor yellow = rgb(255, 255, 0);
const QColor grey = rgb(192, 192, 192);

// The sum of the line's dice, read by the tests' one parser of the line; -1, which no total
// can be, for a line not in the program's form.
int sumOfDice(const QString& line) {
    const std::optional<ParsedLine> parsed = parseDiceLine(line.toStdU16String());
    if (!parsed) {
        return -1;
    }
    return std::accumulate(parsed->dice.begin(), parsed->dice.end(), 0);
}

// Records the text and its colour each time a box is painted.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* box = static_cast<TextBox*>(watched);
            paints.append({box->text(), box->textColour()});
        }
        return false;
    }
    QList<QPair<QString, QColor>> paints;
};

// Runs a callback the first time a widget is painted.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* watched, std::function<void()> callback) : callback_(std::move(callback)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && callback_) {
            std::exchange(callback_, nullptr)();
        }
        return false;
    }

private:
    std::function<void()> callback_;
};

// Queues a key press and release for a widget the first time another widget is painted, as
// a key that the user presses while that happens.
class QueueOnFirstPaint : public FirstPaint {
public:
    QueueOnFirstPaint(QWidget* painted, QWidget* target, Qt::Key key)
        : FirstPaint(painted, [target, key] {
              const QString text(QChar(static_cast<char16_t>(key)));
              QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, {}, text));
              QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, {}, text));
          }) {}
};

// What assistive technology is told while it lives, in order, both ways a window tells what
// nobody sees: the words of every announcement (Qt 6.8 on), and the name of a notification
// each time it starts showing, which must have no size (nothing on the screen). Words told
// both ways would be heard twice, and are recorded twice.
class Told : public QObject {
public:
    Told() : previous_(QAccessible::installUpdateHandler(record)) {
        current = this;
        qApp->installEventFilter(this);
    }
    ~Told() override {
        QAccessible::installUpdateHandler(previous_);
        current = nullptr;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(watched);
            if (shown && shown->role() == QAccessible::Notification) {
                words.append(shown->text(QAccessible::Name));
                notificationSizes.append(static_cast<QWidget*>(watched)->size());
            }
        }
        return false;
    }
    QStringList words;
    QList<QSize> notificationSizes;

private:
    static void record(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            current->words.append(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
        }
#else
        Q_UNUSED(event);
#endif
    }
    static inline Told* current = nullptr;
    QAccessible::UpdateHandler previous_;
};

} // namespace

class DieRollMainTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        QApplication::setStyle(QStringLiteral("Fusion"));
        QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
    }

    void geometryAt96Dpi_data() {
        QTest::addColumn<QRect>("twips");
        // Left, top, width and height in twips, from the window's design.
        const int columns[] = {240, 1560, 2880, 4200, 5520, 6840};
        const char* faces[] = {"4", "6", "8", "10", "12", "20"};
        for (int i = 0; i < 6; ++i) {
            QTest::addRow("die%snum", faces[i]) << QRect(columns[i], 120, 1215, 450);
            QTest::addRow(i == 0 ? "Die%s" : "die%s", faces[i])
                << QRect(columns[i], 600, 1200, 1155);
            QTest::addRow("die%sresult", faces[i]) << QRect(columns[i], 1920, 1215, 495);
        }
        QTest::newRow("Clear") << QRect(240, 2640, 1215, 375);
        QTest::newRow("ActualDiceRollsText") << QRect(1560, 2640, 5175, 360);
        QTest::newRow("OK") << QRect(6840, 2640, 1215, 375);
        QTest::newRow("client") << QRect(0, 0, 8295, 3240);
    }
    void geometryAt96Dpi() {
        QFETCH(QRect, twips);
        ShownMainWindow main;
        QWidget* control = main.child(QTest::currentDataTag());
        // Fifteen twips to the pixel; every place and size of the layout divides evenly.
        const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
        if (control->objectName() == QLatin1String("client")) {
            // The client area starts right below the menu bar.
            QCOMPARE(control->size(), pixels.size());
            QCOMPARE(control->y(), main.window.menuBar()->geometry().bottom() + 1);
            return;
        }
        QCOMPARE(control->geometry(), pixels);
    }

    void geometryKeepsPlacesWhenResized() {
        ShownMainWindow main;
        const QRect before = main.child("die20result")->geometry();
        main.window.resize(300, 120);
        QCOMPARE(main.child("die20result")->geometry(), before);
        main.window.resize(1200, 800);
        QCOMPARE(main.child("die20result")->geometry(), before);
    }

    void twipsScaleWithLogicalDpi_data() {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<QRect>("pixels");
        // die6num: 1560, 120, 1215 x 450 twips.
        QTest::newRow("96") << 96.0 << QRect(104, 8, 81, 30);
        QTest::newRow("120") << 120.0 << QRect(130, 10, 101, 38);
        QTest::newRow("144") << 144.0 << QRect(156, 12, 122, 45);
        QTest::newRow("192") << 192.0 << QRect(208, 16, 162, 60);
    }
    void twipsScaleWithLogicalDpi() {
        QFETCH(qreal, dpi);
        QFETCH(QRect, pixels);
        QCOMPARE(Twips(dpi).toPixels(1560, 120, 1215, 450), pixels);
    }

    void coloursAndFonts_data() {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QString>("designed");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("die10num") << grey << "Arial" << 14.25 << false;
        QTest::newRow("die10result") << yellow << "Times New Roman" << 18.0 << true;
        QTest::newRow("ActualDiceRollsText")
            << rgb(224, 224, 224) << "Times New Roman" << 12.0 << true;
    }
    void coloursAndFonts() {
        QFETCH(QColor, text);
        QFETCH(QString, designed);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        ShownMainWindow main;
        QLineEdit* box = main.box(QTest::currentDataTag());
        QCOMPARE(box->palette().color(QPalette::Text), text);
        // The background as the screen shows it, clear of the border and of the text.
        QCOMPARE(box->grab().toImage().pixelColor(box->width() - 5, box->height() / 2), teal);
        QCOMPARE(box->alignment(), Qt::AlignCenter);
        QCOMPARE(QFontInfo(box->font()).family(), faceShownFor(designed));
        QCOMPARE(box->font().pointSizeF(), points);
        QCOMPARE(box->font().bold(), bold);
        QCOMPARE(main.child("client")->palette().color(QPalette::Window), teal);
    }

    void captionsAndStartState() {
        ShownMainWindow main;
        QCOMPARE(main.window.windowTitle(), QStringLiteral("Orvenal Kestrine"));
        QCOMPARE(main.child<QPushButton>("Clear")->text(), QStringLiteral("&Clear"));
        QCOMPARE(main.child<QPushButton>("OK")->text(), QStringLiteral("E&xit"));
        QCOMPARE(main.child<QAction>("ShowActual")->text(), QStringLiteral("&Show Actual Rolls"));
        QCOMPARE(main.child<QAction>("QuickRolling")->text(), QStringLiteral("&Quick Rolling"));
        QVERIFY(!main.child<QAction>("ShowActual")->isChecked());
        QVERIFY(main.child<QAction>("QuickRolling")->isChecked());
        QVERIFY(!main.box("ActualDiceRollsText")->isVisible());
        for (const char* faces : {"4", "6", "8", "10", "12", "20"}) {
            QCOMPARE(main.box(QByteArray("die") + faces + "num")->text(), QStringLiteral("1"));
            QCOMPARE(main.box(QByteArray("die") + faces + "result")->text(), QString());
        }
    }

    void focusStartsOnExitAndTabsThroughResultsCountsClearAndExit() {
        ShownMainWindow main;
        QCOMPARE(main.focused(), main.child("OK"));
        const QStringList expected{"die4result",  "die6result",  "die8result", "die10result",
                                   "die12result", "die20result", "die4num",    "die8num",
                                   "die10num",    "die12num",    "die20num",   "die6num",
                                   "Clear",       "OK"}; // the hidden line is skipped
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(main.focused(), Qt::Key_Tab);
            visited << main.focused()->objectName();
        }
        QCOMPARE(visited, expected);

        main.child<QAction>("ShowActual")->trigger();
        main.child("Clear")->setFocus();
        QTest::keyClick(main.child("Clear"), Qt::Key_Tab);
        QCOMPARE(main.focused()->objectName(), QStringLiteral("ActualDiceRollsText"));
    }

    void clickOnAPictureRolls_data() {
        QTest::addColumn<int>("faces");
        QTest::newRow("Die4") << 4;
        QTest::newRow("die6") << 6;
        QTest::newRow("die8") << 8;
        QTest::newRow("die10") << 10;
        QTest::newRow("die12") << 12;
        QTest::newRow("die20") << 20;
    }
    void clickOnAPictureRolls() {
        QFETCH(int, faces);
        ShownMainWindow main;
        const QByteArray slot = "die" + QByteArray::number(faces);
        main.box(slot + "num")->setText(QStringLiteral("2"));
        main.box(slot + "num")->setFocus();
        QTest::mouseClick(main.child(QTest::currentDataTag()), Qt::LeftButton);
        bool isNumber = false;
        const int total = main.box(slot + "result")->text().toInt(&isNumber);
        QVERIFY(isNumber);
        QVERIFY(total >= 2 && total <= 2 * faces);
        QCOMPARE(main.box(slot + "result")->palette().color(QPalette::Text), yellow);
        QCOMPARE(main.focused(), main.child("OK"));
    }

    void pressInsideReleaseOutsideDoesNotRoll() {
        ShownMainWindow main;
        QWidget* picture = main.child("die6");
        QTest::mousePress(picture, Qt::LeftButton);
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(main.box("die6result")->text(), QString());
    }

    void realDoubleClicks() {
        int reseeds = 0;
        ShownMainWindow main(std::make_unique<CountingRandom>(&reseeds));
        main.child<QAction>("QuickRolling")->trigger();

        // Two quick clicks on a count box are a double-click: one step, nothing selected.
        QLineEdit* count = main.box("die8num");
        count->setText(QStringLiteral("7"));
        // Sent to the window, as the system sends it: press, release, press, release in
        // quick succession, which Qt itself turns into a double-click.
        auto doubleClick = [&main](QWidget* target) {
            QTest::mouseDClick(main.window.windowHandle(), Qt::LeftButton, {},
                               target->mapTo(&main.window, target->rect().center()));
        };
        doubleClick(count);
        QCOMPARE(count->text(), QStringLiteral("8"));
        QCOMPARE(count->selectedText(), QString());
        QCOMPARE(main.focused(), main.child("OK"));

        // On a picture the first click rolls and the second, being a double-click, does not.
        doubleClick(main.child("die12"));
        QCOMPARE(reseeds, 1);
    }

    void keysOnExit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rolled"); // empty: nothing happens
        QTest::newRow("4") << "4"
                           << "die4result";
        QTest::newRow("6") << "6"
                           << "die6result";
        QTest::newRow("8") << "8"
                           << "die8result";
        QTest::newRow("0") << "0"
                           << "die10result";
        QTest::newRow("2") << "2"
                           << "die12result";
        QTest::newRow("t") << "t"
                           << "die20result";
        QTest::newRow("T") << "T"
                           << "";
        QTest::newRow("5") << "5"
                           << "";
        QTest::newRow("a") << "a"
                           << "";
    }
    void keysOnExit() {
        QFETCH(QString, typed);
        QFETCH(QString, rolled);
        ShownMainWindow main;
        QTest::keyClicks(main.child("OK"), typed);
        for (const char* result : {"die4result", "die6result", "die8result", "die10result",
                                   "die12result", "die20result"}) {
            QCOMPARE(main.box(result)->text().isEmpty(), rolled != QLatin1String(result));
        }
        QVERIFY(main.window.isVisible());
    }

    void keyThreeRollsThreeSixSidedDice() {
        ShownMainWindow main;
        main.child<QAction>("ShowActual")->trigger();
        QTest::keyClick(main.child("OK"), Qt::Key_3);
        QCOMPARE(main.box("die6num")->text(), QStringLiteral("3"));
        const QString line = main.box("ActualDiceRollsText")->text();
        QVERIFY2(line.startsWith(QStringLiteral("3d6: ")), qPrintable(line));
        QCOMPARE(sumOfDice(line), main.box("die6result")->text().toInt());
    }

    // Keys that are no roll keys go on to the focused button, which Space, Enter and the
    // keypad's Enter all click: Exit unloads, Clear clears. In a count box Enter does nothing.
    void keysGoOnToTheFocusedButton_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("exits");
        QTest::addColumn<bool>("clears");
        for (const auto& [name, key] :
             {std::pair{"space", Qt::Key_Space}, std::pair{"return", Qt::Key_Return},
              std::pair{"enter", Qt::Key_Enter}}) {
            QTest::addRow("exit_%s", name) << "OK" << int{key} << true << false;
            QTest::addRow("clear_%s", name) << "Clear" << int{key} << false << true;
        }
        QTest::addRow("count_box_return") << "die6num" << int{Qt::Key_Return} << false << false;
        QTest::addRow("count_box_enter") << "die6num" << int{Qt::Key_Enter} << false << false;
    }
    void keysGoOnToTheFocusedButton() {
        QFETCH(QString, focused);
        QFETCH(int, key);
        QFETCH(bool, exits);
        QFETCH(bool, clears);
        ShownMainWindow main;
        main.box("die6num")->setText(QStringLiteral("5"));
        main.box("die6result")->setText(QStringLiteral("17"));
        QWidget* target = main.child(focused.toLatin1().constData());
        target->setFocus();
        QTRY_COMPARE(main.focused(), target);
        QTest::keyClick(target, static_cast<Qt::Key>(key));
        QTRY_COMPARE(main.window.isVisible(), !exits);
        QTRY_COMPARE(main.box("die6num")->text(),
                     clears ? QStringLiteral("1") : QStringLiteral("5"));
        QCOMPARE(main.box("die6result")->text(), clears ? QString() : QStringLiteral("17"));
        QVERIFY(main.reporter.messages.isEmpty());
    }

    void accessKeys() {
        SKIP_WITHOUT_ACTIVATION(); // access keys reach only the active window
        ShownMainWindow main;
        main.box("die6num")->setText(QStringLiteral("5"));
        main.box("die6result")->setText(QStringLiteral("17"));
        // An access key presses its button as a click does, with the press shown for a moment.
        QTest::keyClick(main.window.windowHandle(), Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(main.box("die6num")->text(), QStringLiteral("1"));
        QCOMPARE(main.box("die6result")->text(), QString());
        QVERIFY(main.window.isVisible());
        QTest::keyClick(main.window.windowHandle(), Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!main.window.isVisible());
    }

    void keyboardReachesTheMenus() {
        SKIP_WITHOUT_ACTIVATION(); // the keys go to the active window
        ShownMainWindow main;
        auto openMenu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
        // Keys go to the window, as the system sends them, to whatever has the keyboard.
        auto press = [&main](Qt::Key key) { QTest::keyClick(main.window.windowHandle(), key); };

        // F10 opens the first menu; an item chosen by keyboard does what a click does.
        press(Qt::Key_F10);
        QTRY_VERIFY(openMenu());
        QCOMPARE(openMenu()->objectName(), QStringLiteral("Options"));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QTRY_VERIFY(!openMenu());
        QVERIFY(main.child<QAction>("ShowActual")->isChecked());
        QVERIFY(main.box("ActualDiceRollsText")->isVisible());
        QCOMPARE(main.focused(), main.child("OK"));
        press(Qt::Key_6); // the roll keys work on at once
        QVERIFY(!main.box("die6result")->text().isEmpty());

        // Escape closes the menu, a second one leaves the menu bar, and the focus is back
        // where it was.
        main.box("die4num")->setFocus();
        press(Qt::Key_F10);
        QTRY_VERIFY(openMenu());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!openMenu());
        press(Qt::Key_Escape);
        QCOMPARE(main.focused(), main.child("die4num"));

        // Alt pressed and released alone still leads into the menu bar.
        main.child("OK")->setFocus();
        QTest::keyPress(main.window.windowHandle(), Qt::Key_Alt);
        QTest::keyRelease(main.window.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        press(Qt::Key_Down);
        QTRY_VERIFY(openMenu());
        QCOMPARE(openMenu()->objectName(), QStringLiteral("Options"));
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
        QTRY_COMPARE(main.focused(), main.child("OK"));
    }

    void optionsItemsToggleWithTheirCheckMarks() {
        ShownMainWindow main;
        auto* showActual = main.child<QAction>("ShowActual");
        auto* quickRolling = main.child<QAction>("QuickRolling");
        showActual->trigger();
        QVERIFY(showActual->isChecked());
        QVERIFY(main.box("ActualDiceRollsText")->isVisible());
        QVERIFY(main.window.behaviour().ActualRollsShown());
        showActual->trigger();
        QVERIFY(!showActual->isChecked());
        QVERIFY(!main.box("ActualDiceRollsText")->isVisible());

        quickRolling->trigger();
        QVERIFY(!quickRolling->isChecked());
        QCOMPARE(main.window.behaviour().RollingPasses(), 1);
        quickRolling->trigger();
        QVERIFY(quickRolling->isChecked());
        QCOMPARE(main.window.behaviour().RollingPasses(), 500);
    }

    void quickRollingShowsGreyTotalsThenSettlesYellow() {
        ShownMainWindow main;
        main.box("die20num")->setText(QStringLiteral("4"));
        PaintRecorder recorder(main.box("die20result"));
        QTest::mouseClick(main.child("die20"), Qt::LeftButton);

        // Every pass is painted at once, in grey; the settled yellow comes after the last.
        QVERIFY(recorder.paints.size() >= 500);
        QSet<QString> totals;
        for (int i = 0; i < 500; ++i) {
            QCOMPARE(recorder.paints[i].second, grey);
            totals.insert(recorder.paints[i].first);
        }
        QVERIFY(totals.size() > 20);
        QCOMPARE(main.box("die20result")->palette().color(QPalette::Text), yellow);
        QTRY_COMPARE(recorder.paints.last().second, yellow);
    }

    // A roll holds the event loop for all its passes: a key that arrives during the first
    // pass waits, and rolls its own dice only once the first roll has settled.
    void inputDuringAQuickRollWaitsUntilItSettles() {
        ShownMainWindow main;
        PaintRecorder twenties(main.box("die20result"));
        // When the second roll first paints a total: how many passes of the first had been
        // painted (each in grey), and the first's colour.
        qsizetype twentiesBeforeFours = -1;
        QColor twentiesColour;
        FirstPaint fours(main.box("die4result"), [&] {
            twentiesBeforeFours =
                std::count_if(twenties.paints.begin(), twenties.paints.end(),
                              [](const auto& paint) { return paint.second == grey; });
            twentiesColour = main.box("die20result")->palette().color(QPalette::Text);
        });
        QueueOnFirstPaint queued(main.box("die20result"), main.child("OK"), Qt::Key_4);

        QTest::mouseClick(main.child("die20"), Qt::LeftButton);
        QTRY_VERIFY(!main.box("die4result")->text().isEmpty());
        QCOMPARE(twentiesBeforeFours, 500);
        QCOMPARE(twentiesColour, yellow);
    }

    // Digits typed into a count box that has the focus edit that count; they roll nothing.
    void digitsTypedIntoACountBoxEditIt() {
        SKIP_WITHOUT_ACTIVATION();
        int reseeds = 0;
        ShownMainWindow main(std::make_unique<CountingRandom>(&reseeds));
        QLineEdit* count = main.box("die8num");
        QTest::mouseClick(count, Qt::LeftButton);
        QTRY_COMPARE(main.focused(), count);
        count->selectAll();
        QTest::keyClicks(nullptr, QStringLiteral("2460"));
        QCOMPARE(count->text(), QStringLiteral("2460"));
        QCOMPARE(main.focused(), count);
        QCOMPARE(reseeds, 0);
        for (const char* result : {"die4result", "die6result", "die8result", "die10result",
                                   "die12result", "die20result"}) {
            QCOMPARE(main.box(result)->text(), QString());
        }
        QCOMPARE(main.box("die6num")->text(), QStringLiteral("1")); // "6" and "0" keys, not typed
    }

    void actualRollsLineAgreesWithTheResult() {
        ShownMainWindow main;
        main.child<QAction>("ShowActual")->trigger();
        for (const char* count : {"1", "3", "12"}) {
            main.box("die10num")->setText(QLatin1String(count));
            QTest::mouseClick(main.child("die10"), Qt::LeftButton);
            const QString line = main.box("ActualDiceRollsText")->text();
            QVERIFY2(line.startsWith(QLatin1String(count) + QStringLiteral("d10: ")),
                     qPrintable(line));
            QCOMPARE(sumOfDice(line), main.box("die10result")->text().toInt());
        }
    }

    // Long lines: Qt's line edit keeps 32767 characters by default and cuts the rest unseen.
    void longLinesAreWhole() {
        ShownMainWindow main;
        main.child<QAction>("ShowActual")->trigger();
        main.child<QAction>("QuickRolling")->trigger();
        main.box("die4num")->setText(QStringLiteral("10000"));
        QTest::mouseClick(main.child("Die4"), Qt::LeftButton);

        QLineEdit* line = main.box("ActualDiceRollsText");
        const QString total = main.box("die4result")->text();
        QVERIFY(line->text().startsWith(QStringLiteral("10000d4: ")));
        QVERIFY(line->text().endsWith(QStringLiteral(" = ") + total));
        QCOMPARE(line->text().count(QLatin1Char('+')), 9999);
        QCOMPARE(sumOfDice(line->text()), total.toInt());
    }

    void headOfALongLineIsInView() {
        ShownMainWindow main;
        main.child<QAction>("ShowActual")->trigger();
        main.box("die20num")->setText(QStringLiteral("30"));
        QTest::mouseClick(main.child("die20"), Qt::LeftButton);
        // As in a box whose text has just been written: the cursor, and the view, at the start.
        QLineEdit* line = main.box("ActualDiceRollsText");
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) > 2 * line->width());
        QCOMPARE(line->cursorPosition(), 0);
        const QRect cursor = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(cursor.left() < line->width() / 4, qPrintable(QString::number(cursor.left())));
    }

    void noBoxCutsText() {
        ShownMainWindow main;
        const QString pasted(100000, QLatin1Char('7'));
        for (QLineEdit* box : main.window.findChildren<QLineEdit*>()) {
            box->setText(pasted);
            QCOMPARE(box->text().size(), pasted.size());
        }
    }

    void overflowLeavesTheLineUpToTheDieThatOverflowed() {
        ShownMainWindow main;
        main.child<QAction>("ShowActual")->trigger();
        main.box("die4num")->setText(QStringLiteral("32766"));
        main.box("die4result")->setText(QStringLiteral("12"));
        QTest::mouseClick(main.child("Die4"), Qt::LeftButton);

        QCOMPARE(main.reporter.messages.size(), 1);
        QVERIFY2(main.reporter.messages[0].contains(QStringLiteral("the total went past 32767")),
                 qPrintable(main.reporter.messages[0]));
        const QString line = main.box("ActualDiceRollsText")->text();
        QVERIFY(line.startsWith(QStringLiteral("32766d4: ")));
        // Every die up to and including the one whose addition overflowed, each with its
        // "+ ", as die-by-die appends leave it; then nothing more.
        QVERIFY(line.endsWith(QStringLiteral(" + ")));
        const QStringList dice = line.mid(9).split(QStringLiteral(" + "), Qt::SkipEmptyParts);
        int sum = 0;
        for (const QString& die : dice) {
            sum += die.toInt();
        }
        QVERIFY(sum > 32767);
        QVERIFY(sum - dice.last().toInt() <= 32767);
        QVERIFY(main.reporter.messages[0].endsWith(QStringLiteral("at die %1.").arg(dice.size())));
        QCOMPARE(main.box("die4result")->text(), QStringLiteral("12")); // the first pass failed
        QCOMPARE(main.box("ActualDiceRollsText")->cursorPosition(), 0);
    }

    void errorsAreReportedAndNothingIsLost() {
        ShownMainWindow main;
        main.child<QAction>("ShowActual")->trigger();
        QTest::mouseClick(main.child("Die4"), Qt::LeftButton);
        const QString line = main.box("ActualDiceRollsText")->text();
        const QString four = main.box("die4result")->text();
        main.box("die6num")->setText(QStringLiteral("lots"));
        main.box("die6result")->setText(QStringLiteral("9"));

        QTest::mouseClick(main.child("die6"), Qt::LeftButton);
        QCOMPARE(main.reporter.messages,
                 QStringList{"The number of six-sided dice, \"lots\", is not a number. Enter a "
                             "whole number from -32768 to 32767."});
        QCOMPARE(main.box("die6num")->text(), QStringLiteral("lots"));
        QCOMPARE(main.box("die6result")->text(), QStringLiteral("9"));
        QCOMPARE(main.box("die6result")->palette().color(QPalette::Text), yellow);
        QCOMPARE(main.box("die4result")->text(), four);
        QCOMPARE(main.box("ActualDiceRollsText")->text(), line);
        QVERIFY(main.child<QAction>("ShowActual")->isChecked());
        QVERIFY(main.window.isVisible());
    }

    void errorMessageBoxIsModalAndAnswered() {
        // The program's own reporter: a modal message box, answered here as a user would.
        MessageBoxReporter messageBox;
        DieRollMain window(nullptr, &messageBox);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* count = window.findChild<QLineEdit*>(QStringLiteral("die12num"));
        auto* picture = window.findChild<QWidget*>(QStringLiteral("die12"));
        QVERIFY(count && picture);
        count->setText(QString());
        // Answered as soon as it shows, however late; should it never show, the click returns
        // and the comparison below fails.
        QString shown;
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&shown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                    shown = label->text();
                }
                QTest::keyClick(modal, Qt::Key_Enter);
            }
        });
        answer.start(10);
        QTest::mouseClick(picture, Qt::LeftButton);
        answer.stop();
        QCOMPARE(shown, QStringLiteral("The number of twelve-sided dice is empty. Enter a whole "
                                       "number from -32768 to 32767."));
        QVERIFY(window.isVisible());
    }

    void accessibleNames_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("die6num") << "Number of six-sided dice";
        QTest::newRow("die6") << "Roll six-sided dice";
        QTest::newRow("die6result") << "Six-sided dice total";
        QTest::newRow("Die4") << "Roll four-sided dice";
        QTest::newRow("die20num") << "Number of twenty-sided dice";
        QTest::newRow("die10result") << "Ten-sided dice total";
        QTest::newRow("ActualDiceRollsText") << "Actual rolls";
    }
    void accessibleNames() {
        QFETCH(QString, name);
        ShownMainWindow main;
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(main.child(QTest::currentDataTag()));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    // The focus stays on Exit, so a screen reader that follows it is told each settled total,
    // once, and none of the grey ones in between.
    void settledTotalsAreAnnounced() {
        ShownMainWindow main;
        Told told;

        QTest::keyClick(main.child("OK"), Qt::Key_6);
        QCOMPARE(told.words, QStringList{"Six-sided dice: " + main.box("die6result")->text()});
        QCOMPARE(main.focused(), main.child("OK"));

        told.words.clear();
        main.child<QAction>("ShowActual")->trigger();
        main.child<QAction>("QuickRolling")->trigger();
        QTest::mouseClick(main.child("die12"), Qt::LeftButton);
        QCOMPARE(told.words, QStringList{QStringLiteral("Twelve-sided dice: %1. %2")
                                             .arg(main.box("die12result")->text(),
                                                  main.box("ActualDiceRollsText")->text())});

        // The same total again is told again: no dice, a total of 0 each time.
        told.words.clear();
        main.box("die4num")->setText(QStringLiteral("0"));
        QTest::keyClick(main.child("OK"), Qt::Key_4);
        QTest::keyClick(main.child("OK"), Qt::Key_4);
        QCOMPARE(told.words, QStringList(2, QStringLiteral("Four-sided dice: 0. 0d4: ")));

        // A refused roll is reported by its message box, not announced.
        told.words.clear();
        main.box("die8num")->setText(QStringLiteral("x"));
        QTest::mouseClick(main.child("die8"), Qt::LeftButton);
        QCOMPARE(told.words, QStringList{});
        // Where Qt has announcements, the window raises them: no widget stands in for them.
        // Where it has none, the notification that does is nowhere on the screen.
        if (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)) {
            QCOMPARE(told.notificationSizes, QList<QSize>{});
        } else {
            QVERIFY(!told.notificationSizes.isEmpty());
            QCOMPARE(told.notificationSizes,
                     QList<QSize>(told.notificationSizes.size(), QSize(0, 0)));
        }
    }

    // An overflow that stops a quick roll halfway ends the roll: the next roll in the same box
    // is told, and its line reaches the screen whole.
    void afterAnOverflowTheNextRollIsToldWhole() {
        // 2000 twenty-sided dice come up all ones in the first pass and all twenties in the
        // second, which overflows; every die after that is a twenty.
        std::vector<float> script(2000, ScriptedRandom::forDie(1, 20));
        script.resize(4000, ScriptedRandom::forDie(20, 20));
        ShownMainWindow main(std::make_unique<ScriptedRandom>(std::move(script)));
        Told told;
        main.child<QAction>("ShowActual")->trigger();
        main.box("die20num")->setText(QStringLiteral("2000"));
        QTest::mouseClick(main.child("die20"), Qt::LeftButton);
        QCOMPARE(main.reporter.messages.size(), 1);
        QVERIFY(main.box("ActualDiceRollsText")
                    ->text()
                    .startsWith(QStringLiteral("2000d20: 20 + 20 + ")));

        told.words.clear();
        main.child<QAction>("QuickRolling")->trigger(); // one pass: two twenties
        main.box("die20num")->setText(QStringLiteral("2"));
        QTest::mouseClick(main.child("die20"), Qt::LeftButton);
        QCOMPARE(main.reporter.messages.size(), 1);
        QCOMPARE(main.box("die20result")->text(), QStringLiteral("40"));
        QCOMPARE(main.box("ActualDiceRollsText")->text(), QStringLiteral("2d20: 20 + 20 = 40"));
        QCOMPARE(told.words,
                 QStringList{QStringLiteral("Twenty-sided dice: 40. 2d20: 20 + 20 = 40")});
    }

    void pictureIsAButtonThatRollsForAssistiveTechnology() {
        ShownMainWindow main;
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(main.child("die8"));
        QCOMPARE(picture->role(), QAccessible::Button);
        QAccessibleActionInterface* actions = picture->actionInterface();
        QVERIFY(actions);
        // Qt's button presses as a click does, shown pressed for a moment first.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!main.box("die8result")->text().isEmpty());
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }
};

QTEST_MAIN(DieRollMainTest)
#include "DieRollMainTest.moc"
