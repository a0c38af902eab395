// SPDX-FileCopyrightText: 2026 Orvenal Technology Services
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/TechnicalSupport.h"

#include "tests/gui/WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

using namespace kestrine;

namespace {

// Opens the Technical Support window through the main window's About action and checks its frame,
// layout, pictures, text, accessibility and lifetime. Tests start from a fresh ShownMainWindow and
// go through openAbout, which triggers the action and waits until the window is on screen.
// openSupportWindows counts just the visible ones, because a closed window can live on and be
// shown again as the same object. isCentred judges the position, and whereIs words the message for
// a failure.
QList<TechnicalSupport*> openSupportWindows() {
    QList<TechnicalSupport*> open;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* support = qobject_cast<TechnicalSupport*>(widget);
            support && support->isVisible()) {
            open << support;
        }
    }
    return open;
}

// Null comes back both when no window was made and when it was not exposed in time, so callers
// check the result before using it. The wait matters for isCentred, as the frame's geometry is
// only reliable once the window system has shown the window.
TechnicalSupport* openAbout(ShownMainWindow& main) {
    main.child<QAction>("About")->trigger();
    TechnicalSupport* support = main.window.technicalSupport();
    if (support) {
        if (!QTest::qWaitForWindowExposed(support)) {
            return nullptr;
        }
    }
    return support;
}

// Whether the window's frame is centred on the screen's available area, within a pixel.
bool isCentred(const QWidget* window) {
    // The distance is |dx| + |dy|, so an offset of (1, 0) passes and (1, 1), which makes 2, does
    // not. The one pixel allows for centres being rounded to whole pixels.
    const QPoint offCentre =
        window->frameGeometry().center() - window->screen()->availableGeometry().center();
    return offCentre.manhattanLength() <= 1;
}

QString whereIs(const QWidget* window) {
    const QPoint centre = window->frameGeometry().center();
    const QPoint screenCentre = window->screen()->availableGeometry().center();
    return QStringLiteral("centre %1,%2 on a screen centred at %3,%4")
        .arg(centre.x())
        .arg(centre.y())
        .arg(screenCentre.x())
        .arg(screenCentre.y());
}

} // namespace

// Qt Test runs these slots in the order they are declared, so a new test belongs before the last
// one, which ends the event loop.
class TechnicalSupportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    // Runs after every test and every data row, failed ones too, so that a window left open cannot
    // upset the next test's count.
    void cleanup() {
        for (TechnicalSupport* support : openSupportWindows()) {
            support->close();
        }
        QTRY_VERIFY(openSupportWindows().isEmpty());
    }

    void aboutOpensOneModelessFixedToolWindowInTheCentre() {
        ShownMainWindow main;
        TechnicalSupport* support = openAbout(main);
        QVERIFY(support);
        QCOMPARE(support->windowTitle(), QStringLiteral("Technical Support"));
        QVERIFY(!support->isModal());
        QCOMPARE(support->parentWidget(), nullptr);
        QVERIFY(support->windowFlags().testFlag(Qt::Tool)); // kept out of the taskbar
        QVERIFY(!support->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!support->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(support->size(), QSize(549, 208)); // 8235 x 3120 twips
        // Equal minimum and maximum sizes are what keep the user from resizing it.
        QCOMPARE(support->minimumSize(), support->maximumSize());
        // Where clients may place their windows; on Wayland the compositor places them.
        QVERIFY2(windowSystem::onWayland() || isCentred(support), qPrintable(whereIs(support)));

        main.child<QAction>("About")->trigger();
        // A second About must give back the same object, not merely another window that looks like
        // it.
        QCOMPARE(main.window.technicalSupport(), support);
        QCOMPARE(openSupportWindows().size(), 1);

        // Only its frame closes it: Escape, which closes other dialogs, leaves it open.
        auto* text = support->findChild<QLabel*>("Label1");
        QVERIFY(text);
        // The label has no use for the key, so it passes on to the window, as it would from a
        // user's keyboard.
        QTest::keyClick(text, Qt::Key_Escape);
        QCOMPARE(openSupportWindows().size(), 1);
    }

    // Each row's tag is also the object name the test looks up, so the two must stay the same.
    void controlsSitAtTheirPlacesInTwipsBehindTheWordmark_data() {
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Label1") << QRect(2040, 1680, 6015, 1215);
        QTest::newRow("Image2") << QRect(120, 120, 4245, 1305);
        // At 15 twips to the pixel this is (-24, -32) and 587 x 268, so the wordmark starts
        // outside the window and reaches past its 549 x 208 on every side.
        QTest::newRow("Image1") << QRect(-360, -480, 8805, 4020);
    }
    void controlsSitAtTheirPlacesInTwipsBehindTheWordmark() {
        QFETCH(QRect, twips);
        ShownMainWindow main;
        TechnicalSupport* support = openAbout(main);
        QVERIFY(support);
        auto* control = support->findChild<QLabel*>(QLatin1String(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(control->geometry(),
                 QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
        // The wordmark lies behind everything else.
        auto* wordmark = support->findChild<QLabel*>("Image1");
        QVERIFY(wordmark);
        // Qt paints sibling widgets in the order of the children list, so the first lies beneath
        // the rest.
        QCOMPARE(support->children().indexOf(wordmark), 0);
    }

    void pictures() {
        ShownMainWindow main;
        TechnicalSupport* support = openAbout(main);
        QVERIFY(support);
        auto* logo = support->findChild<QLabel*>("Image2");
        auto* wordmark = support->findChild<QLabel*>("Image1");
        QVERIFY(logo && wordmark);
        QCOMPARE(logo->pixmap().size(), QSize(587, 151));
        // The picture's own size, not the label's: the label stretches these 363 x 68 pixels over
        // its 587 x 268.
        QCOMPARE(wordmark->pixmap().size(), QSize(363, 68));
        QVERIFY(wordmark->hasScaledContents());
    }

    void supportTextGivesEveryContactInOneParagraph() {
        ShownMainWindow main;
        TechnicalSupport* support = openAbout(main);
        QVERIFY(support);
        auto* label = support->findChild<QLabel*>("Label1");
        QVERIFY(label);
        const QString text = label->text();
        // Contacts are matched by their shape and the wording around them exactly. A dot does not
        // match a line break, so text split into lines fails.
        static const QRegularExpression pattern(QStringLiteral(
            R"(^This product was developed by Orvenal Technology Services\.  For technical )"
            R"(support please contact us at (.+555-01\d\d) or (.+555-01\d\d)\. You may fax us )"
            R"(at (.+555-01\d\d)\. You can also visit us on the web at (\S+\.example), or )"
            R"(email us at (\S+@\S+\.example)\.$)"));
        QVERIFY2(pattern.match(text).hasMatch(), qPrintable(text));
        QCOMPARE(label->textFormat(), Qt::PlainText); // two blanks stay two blanks
        QVERIFY(label->wordWrap());
        QVERIFY(label->alignment().testFlag(Qt::AlignRight));
        // QFontInfo tells the family really used, which differs from the one asked for where that
        // is not installed, so the expected name is looked up too.
        QCOMPARE(QFontInfo(label->font()).family(), faceShownFor(QStringLiteral("Arial")));
        // 9.75 points are 13 pixels at 96 dots per inch.
        QCOMPARE(label->font().pointSizeF(), 9.75);
        QVERIFY(label->font().bold());
        QVERIFY(!label->autoFillBackground()); // the wordmark shows through

        // Assistive technology reads the whole text, and names the logo.
        QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(label);
        QVERIFY(readable);
        QVERIFY(readable->text(QAccessible::Name).contains(QStringLiteral("555-01")));
        QAccessibleInterface* logo =
            QAccessible::queryAccessibleInterface(support->findChild<QLabel*>("Image2"));
        QVERIFY(logo);
        QCOMPARE(logo->text(QAccessible::Name), QStringLiteral("Orvenal Technology Services logo"));

        // A dialog named by its title, so that a screen reader announces it when it opens.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(support);
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Dialog);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Technical Support"));
    }

    void mainWindowStaysUsableAndUntouched() {
        ShownMainWindow main;
        main.box("die8num")->setText(QStringLiteral("3"));
        TechnicalSupport* support = openAbout(main);
        QVERIFY(support);
        QTest::mouseClick(main.child("die8"), Qt::LeftButton);
        // The roll's total is not known beforehand, so it is kept here and compared after the
        // support window has closed.
        const QString total = main.box("die8result")->text();
        QVERIFY(!total.isEmpty());

        support->close();
        QTRY_VERIFY(openSupportWindows().isEmpty());
        QVERIFY(main.window.isVisible());
        QCOMPARE(main.box("die8num")->text(), QStringLiteral("3"));
        QCOMPARE(main.box("die8result")->text(), total);
        QVERIFY(main.child<QAction>("QuickRolling")->isChecked());
    }

    // However it was moved before it was closed, it opens again in the centre.
    void movedAndClosedItOpensAgainInTheCentre() {
        if (windowSystem::onWayland()) {
            QSKIP("the compositor places every window here");
        }
        ShownMainWindow main;
        TechnicalSupport* support = openAbout(main);
        QVERIFY(support);
        const QPoint corner = support->screen()->availableGeometry().topLeft() + QPoint(5, 5);
        support->move(corner);
        // The window system may carry out the move later, so the position is polled.
        QTRY_COMPARE(support->pos(), corner);
        // Without this, a move that had no effect would let the last check pass for nothing.
        QVERIFY(!isCentred(support));
        support->close();
        QTRY_VERIFY(openSupportWindows().isEmpty());

        QCOMPARE(openAbout(main), support);
        QCOMPARE(openSupportWindows().size(), 1);
        QVERIFY2(isCentred(support), qPrintable(whereIs(support)));
    }

    // Last, since it lets the program end: it runs the event loop as the program does.
    void exitClosesOnlyTheMainWindowAndTheLastWindowEndsTheProgram() {
        ShownMainWindow main;
        TechnicalSupport* support = openAbout(main);
        QVERIFY(support);
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        bool supportStillOpenAfterExit = false;
        // Fires once exec() is running. The lambdas hold references to locals, which stay alive
        // because exec() does not return before they are done.
        QTimer::singleShot(0, [&] {
            QTest::mouseClick(main.child("OK"), Qt::LeftButton);
            // Once the loop has handled all that the click set off:
            QTimer::singleShot(0, [&] {
                // All three must hold at once: the main window gone, the support window still up,
                // and no last window reported yet.
                supportStillOpenAfterExit =
                    !main.window.isVisible() && support->isVisible() && lastClosed.isEmpty();
                support->close();
            });
        });
        QTimer::singleShot(10000, [] { QCoreApplication::exit(2); }); // should it never end
        // Closing the last window ends the loop with 0, whereas the ten-second timer ends it with
        // 2 and fails here instead of hanging.
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(supportStillOpenAfterExit);
        QCOMPARE(lastClosed.size(), 1);
    }
};

QTEST_MAIN(TechnicalSupportTest)
#include "TechnicalSupportTest.moc"
