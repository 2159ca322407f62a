// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window registry and the navigation between the fourteen windows: single instances created on
// first touch, every button, background click and mark picture of the navigation table, the close
// box, and quitting — also from inside running waits.

#include "testsupport.h"

#include "kit/controls.h"
#include "shell/formwindow.h"
#include "services/platform.h"

#include <QAbstractButton>
#include <QLabel>
#include <QCloseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

using namespace lucheved;
using namespace lucheved::test;

namespace {

// Lists the shown windows in the registry's own order. isCreated is tested first because
// `window(name)` creates a window on first touch, hidden. Asking an uncreated window whether it is
// visible would create it, and startShowsOnlyTheMenu would then find windows created that the
// program never made.
QStringList visibleWindows()
{
    QStringList names;
    for (const QString &name : WindowRegistry::windowNames()) {
        if (WindowRegistry::get().isCreated(name) && window(name)->isVisible())
            names << name;
    }
    return names;
}

// A left click on the window's own background.
void clickBackground(QWidget *w)
{
    // The point is in w's own coordinates, three pixels in from the right edge and three down from
    // the top. For the rainbow window, 455 wide, that is (452, 3).
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 3, 3));
}

// Clicks a control found by object name anywhere under the form. When the control is missing,
// QVERIFY2 fails the test but returns only from this helper, so the caller's remaining steps still
// run.
void clickControl(const QString &form, const QString &control)
{
    QWidget *w = window(form)->findChild<QWidget *>(control);
    QVERIFY2(w, qPrintable(form + QLatin1Char('.') + control + QStringLiteral(" missing")));
    // A button is clicked through `click()`, which emits its click signals without a mouse event,
    // so where it is placed does not matter.
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        button->click();
    } else if (w->testAttribute(Qt::WA_TransparentForMouseEvents) && w->window()->windowHandle()) {
        // A caption that lets clicks through (the about window's): clicked where it stands, through
        // the window, as the system delivers it.
        QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), QPoint(2, 2)));
    } else {
        // Any other control, such as a picture or label that reacts to presses itself, gets a
        // mouse click at (2, 2) in its own coordinates.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
    }
}

} // namespace

// Every test works on shared process state: the WindowRegistry singleton and
// `Platform::current()`, which the tests treat as a ScriptedPlatform when they queue answers or
// switch off instant waits.
class TstNavigation : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs this before every test function and before each of its data rows, so each row
    // starts from `freshProgram()`.
    void init() { freshProgram(); }
    // Runs once, after the last test function.
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void startShowsOnlyTheMenu()
    {
        startApplication();
        QCOMPARE(visibleWindows(), QStringList{QStringLiteral("Form3")});
        QCOMPARE(window(QStringLiteral("Form3"))->windowTitle(), QStringLiteral("Лучевед"));
        // No window besides the menu may even exist yet. visibleWindows checks isCreated before
        // touching a window, so it did not create them either.
        for (const QString &name : WindowRegistry::windowNames()) {
            if (name != QLatin1String("Form3"))
                QVERIFY2(!WindowRegistry::get().isCreated(name), qPrintable(name));
        }
    }

    void everyWindowIsASingleNamedInstance_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("client");
        // Titles are decoded as UTF-8 because they are Cyrillic, while names stay Latin-1. The
        // client column is compared against `QWidget::size()`, which excludes the frame.
        const auto row = [](const char *n, const char *t, int w, int h) {
            QTest::newRow(n) << QString::fromLatin1(n) << QString::fromUtf8(t) << QSize(w, h);
        };
        row("Form2", "Инструкция — Лучевед", 565, 514);
        row("Form3", "Лучевед", 989, 567);
        row("Form4", "Задачи: волновая оптика — Лучевед", 750, 452);
        row("Form6", "Калькулятор — Лучевед", 484, 497);
        row("Form7", "Описание — Лучевед", 567, 512);
        row("Form8", "Тест: спектры — Лучевед", 848, 586);
        row("Form9", "Лабораторная работа №6 — Лучевед", 993, 570);
        row("Form10", "Лабораторная работа №4 — Лучевед", 993, 567);
        row("Form11", "О программе — Лучевед", 457, 267);
        row("Form12", "Радуга — Лучевед", 455, 457);
        row("Form13", "Задачи: квантовая физика — Лучевед", 753, 458);
        row("Form14", "Задачи: преломление света — Лучевед", 753, 458);
    }
    void everyWindowIsASingleNamedInstance()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QSize, client);
        QWidget *w = window(name);
        QVERIFY(w);
        // A second lookup must hand back the very same object, not a new one.
        QCOMPARE(window(name), w);
        QCOMPARE(w->objectName(), name);
        QCOMPARE(w->windowTitle(), title);
        // Compared exactly, so any change to a window's layout size must be matched here.
        QCOMPARE(w->size(), client);
        QVERIFY(!w->isVisible()); // touching creates it hidden
    }

    void hideOfAnUncreatedWindowCreatesIt()
    {
        startApplication();
        QVERIFY(!WindowRegistry::get().isCreated(QStringLiteral("Form1")));
        clickControl(QStringLiteral("Form3"), QStringLiteral("Command5")); // "Примеры спектров"
        // The research window is created although it is never shown: the menu button hides it, and
        // per the test's name a hide of a never-created window creates it. It then stays hidden,
        // since only the spectra window is visible afterwards.
        QVERIFY(WindowRegistry::get().isCreated(QStringLiteral("Form1")));
        QCOMPARE(visibleWindows(), QStringList{QStringLiteral("Form5")});
    }

    // Each row: the windows shown before, what is clicked, the windows shown after.
    void navigationTable_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control"); // "" = the window's background
        QTest::addColumn<QStringList>("after");
        // Each row shows the "before" windows, clicks one control, or the background when the
        // control is empty, and compares the resulting visible set with "after", ignoring order.
        const auto row = [](const char *what, QStringList before, const char *form, const char *control, QStringList after) {
            QTest::newRow(what) << before << QString::fromLatin1(form) << QString::fromLatin1(control) << after;
        };
        using L = QStringList;
        row("menu Задачи волновая оптика", L{"Form3"}, "Form3", "Command4", L{"Form4"});
        row("menu Задачи квантовая физика", L{"Form3"}, "Form3", "Command9", L{"Form13"});
        row("menu Задачи преломление света", L{"Form3"}, "Form3", "Command10", L{"Form14"});
        // The spectra button hides both the menu and the research window, leaving only the spectra
        // window.
        row("menu Примеры спектров hides research", L{"Form3", "Form1"}, "Form3", "Command5", L{"Form5"});
        // Help and the rainbow leave the menu up beside the new window, whereas the three
        // problem-set buttons and the picture test replace it.
        row("menu Справка", L{"Form3"}, "Form3", "Command6", L{"Form3", "Form7"});
        row("menu Тесты - спектры", L{"Form3"}, "Form3", "Command7", L{"Form8"});
        row("menu Радуга", L{"Form3"}, "Form3", "Command8", L{"Form3", "Form12"});
        row("menu mark", L{"Form3"}, "Form3", "Image14", L{"Form3", "Form11"});
        row("research background", L{"Form1", "Form5"}, "Form1", "", L{"Form3"});
        row("instruction background", L{"Form1", "Form2"}, "Form2", "", L{"Form1"});
        // An empty "after" means the click hides the clicked window and nothing else appears.
        row("instruction label", L{"Form2"}, "Form2", "Label1", L{});
        row("instruction text", L{"Form2"}, "Form2", "Text1", L{});
        row("instruction mark", L{"Form2"}, "Form2", "Image1", L{"Form2", "Form11"});
        // An exit button hides only its own window and brings back the menu; here the quantum
        // problem set opened earlier stays on screen.
        row("wave optics exit", L{"Form4", "Form13"}, "Form4", "Command3", L{"Form3", "Form13"});
        row("quantum exit", L{"Form13"}, "Form13", "Command3", L{"Form3"});
        row("refraction exit", L{"Form14", "Form4"}, "Form14", "Command3", L{"Form3", "Form4"});
        row("problem set mark", L{"Form4"}, "Form4", "Image1", L{"Form4", "Form11"});
        row("spectra background from menu", L{"Form5"}, "Form5", "", L{"Form1"});
        row("spectra mark", L{"Form5"}, "Form5", "Image1", L{"Form5", "Form11"});
        row("calculator background", L{"Form1", "Form6"}, "Form6", "", L{"Form1"});
        row("calculator mark", L{"Form6"}, "Form6", "Image1", L{"Form6", "Form11"});
        row("description background", L{"Form3", "Form7"}, "Form7", "", L{"Form3"});
        // Closing the description through its label hides only the description; the instruction
        // shown behind it survives.
        row("description label keeps instruction", L{"Form2", "Form7"}, "Form7", "Label1", L{"Form2"});
        row("description text", L{"Form7"}, "Form7", "Text1", L{});
        row("description mark", L{"Form7"}, "Form7", "Image1", L{"Form7", "Form11"});
        row("test background", L{"Form8"}, "Form8", "", L{"Form3"});
        row("test mark", L{"Form8"}, "Form8", "Image7", L{"Form8", "Form11"});
        // This background click hides the menu too, although the menu was shown independently, and
        // leaves only the research window.
        row("wavelength lab background", L{"Form9", "Form3"}, "Form9", "", L{"Form1"});
        row("wavelength lab mark", L{"Form9"}, "Form9", "Image1", L{"Form9", "Form11"});
        row("refraction lab background", L{"Form10"}, "Form10", "", L{"Form1"});
        row("refraction lab mark", L{"Form10"}, "Form10", "Image1", L{"Form10", "Form11"});
        row("about background", L{"Form3", "Form11"}, "Form11", "", L{"Form3"});
        row("about picture", L{"Form11"}, "Form11", "Image1", L{});
        row("about contact", L{"Form11"}, "Form11", "Label2", L{});
        row("about title", L{"Form11"}, "Form11", "Label3", L{});
        row("rainbow background", L{"Form3", "Form12"}, "Form12", "", L{"Form3"});
        row("quantum mark", L{"Form13"}, "Form13", "Image1", L{"Form13", "Form11"});
        row("refraction mark", L{"Form14"}, "Form14", "Image1", L{"Form14", "Form11"});
    }
    void navigationTable()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QStringList, after);
        // Windows are shown straight through the registry without startApplication. The menu is
        // therefore visible only in rows that list it.
        for (const QString &name : before)
            WindowRegistry::get().show(name);
        // The problem sets open behind the lock: the teacher's master code (9 by default) opens them.
        if (form == QLatin1String("Form3")
            && (control == QLatin1String("Command4") || control == QLatin1String("Command9")
                || control == QLatin1String("Command10")))
            static_cast<ScriptedPlatform &>(Platform::current()).answers << QStringLiteral("9");
        // Windows the click will stop loops in are not our business here: stop any on screen.
        if (control.isEmpty())
            clickBackground(window(form));
        else
            clickControl(form, control);
        // Both lists are sorted before comparing, because visibleWindows reports registry order
        // while the rows list windows in any order. For "refraction exit", the visible set {Form3,
        // Form4} matches whatever order the row wrote.
        QStringList expected = after;
        QStringList actual = visibleWindows();
        std::sort(expected.begin(), expected.end());
        std::sort(actual.begin(), actual.end());
        QCOMPARE(actual, expected);
    }

    // What the menu hands to the windows it opens, read from their controls.
    void menuHandsOverToTheWindowsItOpens()
    {
        startApplication();
        clickControl(QStringLiteral("Form3"), QStringLiteral("Command5"));
        // The mode label of the spectra window shows which role the menu opened it in.
        auto *mode = window(QStringLiteral("Form5"))->findChild<QLabel *>(QStringLiteral("Label5"));
        QVERIFY(mode);
        QCOMPARE(mode->text(), QStringLiteral("Демонстрация спектров"));
        // Back through the spectra window's background: the research window, whose first
        // display opens on the measurement construction; "Очистка рисунка" ends it.
        clickBackground(window(QStringLiteral("Form5")));
        QWidget *research = window(QStringLiteral("Form1"));
        QVERIFY(research->isVisible());
        clickControl(QStringLiteral("Form1"), QStringLiteral("Command1"));
        // With the construction cleared, the research background goes back to the menu, as in the
        // table's "research background" row.
        clickBackground(research);
        QCOMPARE(visibleWindows(), QStringList{QStringLiteral("Form3")});
    }

    // Leaving the picture test by its background shows the menu and makes the test's first
    // picture visible, ready for the next opening.
    void testWindowMarkBecomesVisibleOnReturn()
    {
        // No startApplication here, so the menu is not shown before the click.
        WindowRegistry::get().show(QStringLiteral("Form8"));
        QWidget *test = window(QStringLiteral("Form8"));
        FIND_CONTROL(image, QWidget, test, "Image1");
        // Hiding the picture first means the final check proves that the background click itself
        // made it visible again.
        image->hide();
        clickBackground(test);
        // `isVisibleTo` asks about the picture relative to the test window. Plain `isVisible`
        // would be false now that the background click has hidden that window.
        QVERIFY(image->isVisibleTo(test));
        QCOMPARE(visibleWindows(), QStringList{QStringLiteral("Form3")});
    }

    void markPictureKeepsOneAboutWindow()
    {
        WindowRegistry::get().show(QStringLiteral("Form2"));
        WindowRegistry::get().show(QStringLiteral("Form7"));
        // Two different windows' mark pictures must both reach the one about window. A second
        // click leaves it shown rather than opening another or hiding it.
        clickControl(QStringLiteral("Form2"), QStringLiteral("Image1"));
        QWidget *about = window(QStringLiteral("Form11"));
        clickControl(QStringLiteral("Form7"), QStringLiteral("Image1"));
        QCOMPARE(window(QStringLiteral("Form11")), about);
        QVERIFY(about->isVisible());
    }

    // The close box of every window other than the menu does what its background click does
    // (windows without one just hide), and the menu comes back whenever nothing else is left.
    void closeBoxNeverStrandsAPupil_data()
    {
        QTest::addColumn<QStringList>("path");   // "FormN.Control" clicks from the started program
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("after");
        const auto row = [](const char *what, QStringList path, const char *form, QStringList after) {
            QTest::newRow(what) << path << QString::fromLatin1(form) << after;
        };
        using L = QStringList;
        // Each path starts from the running program. Its last step leaves the named form on
        // screen, and the form's close box must then give the "after" set, which matches that
        // form's background click.
        row("research from the menu", L{"Form3.Command2"}, "Form1", L{"Form3"});
        row("spectra from the menu", L{"Form3.Command5"}, "Form5", L{"Form1"});
        // The spectra window reached from the research window still returns to the research window
        // on close, just as when it is opened from the menu.
        row("spectra as lab work 7", L{"Form3.Command2", "Form1.Command10"}, "Form5", L{"Form1"});
        row("lab work 6", L{"Form3.Command2", "Form1.Command9"}, "Form9", L{"Form1"});
        row("lab work 4", L{"Form3.Command2", "Form1.Command11"}, "Form10", L{"Form1"});
        row("calculator", L{"Form3.Command2", "Form1.Command8"}, "Form6", L{"Form1"});
        row("instruction from research", L{"Form3.Command2", "Form1.Command12"}, "Form2", L{"Form1"});
        row("help from research", L{"Form3.Command2", "Form1.Command7"}, "Form2", L{"Form1"});
        row("description from the menu", L{"Form3.Command6"}, "Form7", L{"Form3"});
        row("about from the menu", L{"Form3.Image14"}, "Form11", L{"Form3"});
        row("about from the research window", L{"Form3.Command2", "Form1.Image1"}, "Form11", L{"Form1"});
        row("rainbow", L{"Form3.Command8"}, "Form12", L{"Form3"});
        row("picture test", L{"Form3.Command7"}, "Form8", L{"Form3"});
        row("wave optics problems", L{"Form3.Command4"}, "Form4", L{"Form3"});
        row("quantum problems", L{"Form3.Command9"}, "Form13", L{"Form3"});
        row("refraction problems", L{"Form3.Command10"}, "Form14", L{"Form3"});
    }
    void closeBoxNeverStrandsAPupil()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, form);
        QFETCH(QStringList, after);
        auto &platform = static_cast<ScriptedPlatform &>(Platform::current());
        platform.answers = QStringList(20, QStringLiteral("9"));   // the problem sets' lock, where it asks
        startApplication();
        for (const QString &step : path) {
            // Each path entry must hold exactly one dot between form and control. Without a dot,
            // `parts.at(1)` is out of range.
            const QStringList parts = step.split(QLatin1Char('.'));
            clickControl(parts.at(0), parts.at(1));
        }
        QVERIFY2(window(form)->isVisible(), qPrintable(form + QStringLiteral(" not reached")));
        window(form)->close();
        QVERIFY(WindowRegistry::get().isCreated(form));   // hidden, not destroyed
        QVERIFY(!window(form)->isVisible());
        QStringList actual = visibleWindows();
        QStringList expected = after;
        std::sort(actual.begin(), actual.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(actual, expected);
        // Closing a window other than the menu never starts the quit.
        QVERIFY(!Platform::quitting());
        // And once more from there: closing whatever is left never leaves the screen empty.
        for (const QString &name : actual) {
            if (name != QLatin1String("Form3"))
                window(name)->close();
        }
        QVERIFY(!visibleWindows().isEmpty());
        QVERIFY(!Platform::quitting());
    }

    void closeBoxHidesOrQuits()
    {
        int exits = 0;
        // The handler counts calls to the registry's exit, so the checks can tell that it happens
        // once and only on the menu's close.
        WindowRegistry::get().setExitHandler([&] { ++exits; });
        startApplication();
        WindowRegistry::get().show(QStringLiteral("Form7"));
        window(QStringLiteral("Form7"))->close();
        QVERIFY(!window(QStringLiteral("Form7"))->isVisible());
        QVERIFY(WindowRegistry::get().isCreated(QStringLiteral("Form7"))); // hidden, not destroyed
        QCOMPARE(exits, 0);
        // Closing the menu, unlike any other window, calls the exit handler once, sets the
        // quitting flag and leaves no window visible.
        window(QStringLiteral("Form3"))->close();
        QCOMPARE(exits, 1);
        QVERIFY(Platform::quitting());
        QVERIFY(visibleWindows().isEmpty());
    }

    void exitButtonQuitsWithWindowsOpen()
    {
        int exits = 0;
        WindowRegistry::get().setExitHandler([&] { ++exits; });
        startApplication();
        WindowRegistry::get().show(QStringLiteral("Form12"));
        WindowRegistry::get().show(QStringLiteral("Form7"));
        // The menu's exit button quits in one call even with two other windows open, and hides
        // them all.
        clickControl(QStringLiteral("Form3"), QStringLiteral("Command1"));
        QCOMPARE(exits, 1);
        QVERIFY(visibleWindows().isEmpty());
        // Nothing can be shown any more.
        WindowRegistry::get().show(QStringLiteral("Form3"));
        QVERIFY(visibleWindows().isEmpty());
    }

    // Two loops, one waiting inside the other, both end at once when "Выход" is pressed in the
    // innermost wait; neither takes another step.
    void quitFromInsideNestedWaits()
    {
        auto &platform = static_cast<ScriptedPlatform &>(Platform::current());
        // Waits now take real time, and the single-shot timers can fire only while a wait
        // processes events. At about 30 ms the first fires inside an outer `wait(4)` and runs the
        // inner loop within it. At about 120 ms the second fires inside an inner wait, so the quit
        // is pressed there. That leaves roughly 90 ms of inner steps, about 22 at 4 ms, against
        // the required minimum of four.
        platform.instantWaits = false;
        startApplication();
        int outerSteps = 0, innerSteps = 0;
        int outerAtQuit = -1, innerAtQuit = -1;
        bool innerStarted = false;
        QTimer::singleShot(30, [&] {
            innerStarted = true;
            while (Platform::current().wait(4))
                ++innerSteps;
        });
        QTimer::singleShot(120, [&] {
            // Step counts are taken just before the press; the loops must not advance past them.
            outerAtQuit = outerSteps;
            innerAtQuit = innerSteps;
            clickControl(QStringLiteral("Form3"), QStringLiteral("Command1"));
        });
        QElapsedTimer guard;
        guard.start();
        while (Platform::current().wait(4)) {
            ++outerSteps;
            // Bounds a loop that the quit never stops: on failure QVERIFY2 returns from the test
            // function, ending the loop.
            QVERIFY2(guard.elapsed() < 20000, "the loop did not stop");
        }
        QVERIFY(innerStarted);
        QVERIFY(innerSteps > 3);
        // Neither loop took a step after the press.
        QCOMPARE(innerSteps, innerAtQuit);
        QCOMPARE(outerSteps, outerAtQuit);
        QVERIFY(!Platform::current().wait(4)); // every later wait returns at once
        QVERIFY(Platform::quitting());
    }

    void realWaitLastsItsTimeOnAMonotonicClock()
    {
        QElapsedTimer t;
        t.start();
        // A real wait of 20 ms must report true and last at least 19 ms. The lower bound allows
        // for `elapsed()` reporting whole milliseconds.
        QVERIFY(waitWithEventLoop(20));
        QVERIFY(t.elapsed() >= 19);
    }
};

// Builds a widget application, because these tests create windows. The class is declared in this
// .cpp, so its moc output is included right below.
QTEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
