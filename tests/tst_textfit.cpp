// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of every window fits its control in the states a lesson reaches: read with each
// control's own font metrics against its rectangle (textfit.h). Each row takes a window to one
// such state with the windows' own buttons.

#include "testsupport.h"
#include "textfit.h"

#include "shell/formwindow.h"
#include "shell/windowregistry.h"
#include "drawing/drawingsurface.h"
#include "model/journalfolder.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

using namespace lucheved;
using namespace lucheved::test;

// Drives windows into states a lesson reaches and checks two things in each: no text overflows its
// control (misfits) and no control crosses the window's edge (cutByEdge). A row carries a window
// name and, where needed, a std::function of steps that click buttons and fill line edits through
// press and type; registering that function type here is what lets QFETCH carry it. init hands
// every test a fresh program and keeps its scripted platform, whose answers problemSetStates sets
// before clicking. The window registry is reset once all tests have run.
Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// Finds the button by object name inside the named window and clicks it. When no button has that
// name, QVERIFY2 fails the test with the control's name and returns from press only.
void press(const char *form, const char *control)
{
    QWidget *w = window(QString::fromLatin1(form));
    auto *button = w->findChild<QAbstractButton *>(QString::fromLatin1(control));
    QVERIFY2(button, control);
    button->click();
}

// setText emits textChanged but not textEdited, so the window sees the field filled as if by
// program, not keystrokes.
void type(const char *form, const char *box, const QString &text)
{
    auto *line = window(QString::fromLatin1(form))->findChild<QLineEdit *>(QString::fromLatin1(box));
    QVERIFY2(line, box);
    line->setText(text);
}

} // namespace

class TstTextFit : public QObject
{
    Q_OBJECT
private:
    // Points into the program freshProgram() builds for the current test; it is replaced before
    // every test function.
    ScriptedPlatform *platform = nullptr;

private slots:
    // init runs before each test function and each data row, so no row inherits state from the
    // previous one.
    void init() { platform = &freshProgram(); }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void everyWindowAsItOpens_data()
    {
        QTest::addColumn<QString>("name");
        // One row per registered window, named after it, so a failure names the window.
        for (const QString &name : WindowRegistry::windowNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyWindowAsItOpens()
    {
        QFETCH(QString, name);
        QWidget *w = window(name);
        // Applies style and font without showing, so misfits reads the metrics the window would
        // draw with.
        w->ensurePolished();
        const QStringList wrong = misfits(w);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("\n"))));
    }

    // Shown, so that the windows that lay out their controls by the edges have done so.
    void everyControlWhollyInside_data() { everyWindowAsItOpens_data(); }
    void everyControlWhollyInside()
    {
        QFETCH(QString, name);
        QWidget *w = window(name);
        w->show();   // the layout runs in the resize that showing sends
        const QStringList cut = cutByEdge(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("\n"))));
    }

    void statesOfALesson_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::function<void()>>("steps");
        // The steps run only after statesOfALesson has shown the window, so layouts have already
        // run.
        QTest::newRow("menu: the film help") << "Form3" << std::function<void()>([] { press("Form3", "Command3"); });
        QTest::newRow("lab 6: tasks") << "Form9" << std::function<void()>([] { press("Form9", "Command1"); });
        // Going by the row names, one press of Command1 gives the tasks and a second press the
        // instruction.
        QTest::newRow("lab 6: instruction") << "Form9" << std::function<void()>([] {
            press("Form9", "Command1");
            press("Form9", "Command1");
        });
        QTest::newRow("lab 6: questions") << "Form9" << std::function<void()>([] { press("Form9", "Command5"); });
        QTest::newRow("lab 6: cleared") << "Form9" << std::function<void()>([] { press("Form9", "Command2"); });
        // Five fields are filled with plain numbers before Command3 runs the check, so the state
        // reached is a computed result rather than a refusal.
        QTest::newRow("lab 6: a check") << "Form9" << std::function<void()>([] {
            type("Form9", "Text3", QStringLiteral("0.01"));
            type("Form9", "Text1", QStringLiteral("27.5"));
            type("Form9", "Text6", QStringLiteral("1"));
            type("Form9", "Text2", QStringLiteral("500"));
            type("Form9", "Text4", QStringLiteral("0.55"));
            press("Form9", "Command3");
        });
        QTest::newRow("calculator: fifty results") << "Form6" << std::function<void()>([] {
            type("Form6", "Text1", QStringLiteral("27.5"));
            type("Form6", "Text4", QStringLiteral("0.01"));
            type("Form6", "Text2", QStringLiteral("500"));
            type("Form6", "Text5", QStringLiteral("1"));
            type("Form6", "Text6", QStringLiteral("1000000"));
            press("Form6", "Command1");
            press("Form6", "Command2");
        });
        QTest::newRow("lab 4: a construction") << "Form10" << std::function<void()>([] { press("Form10", "Command1"); });
        // A word where a number belongs, so the window reaches its refusal state.
        QTest::newRow("lab 4: a refused number") << "Form10" << std::function<void()>([] {
            type("Form10", "Text1", QStringLiteral("много"));
            press("Form10", "Command1");
        });
        QTest::newRow("spectra: the lab work after clearing") << "Form5" << std::function<void()>([] {
            press("Form5", "Command2");
            press("Form5", "Command2");
        });
    }
    void statesOfALesson()
    {
        QFETCH(QString, name);
        QFETCH(std::function<void()>, steps);
        QWidget *w = window(name);
        w->show();
        steps();
        // Both checks are joined so one failure message lists every overflowing text and every cut
        // control.
        const QStringList wrong = misfits(w) + cutByEdge(w);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("\n"))));
    }

    // Where a snapshot went, in the narrowest windows, with a journal folder deep in a share: the
    // notice wraps the path onto more lines, whole, inside the window.
    void snapshotNoticeWraps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("about") << QStringLiteral("Form11");
        QTest::newRow("rainbow") << QStringLiteral("Form12");
        QTest::newRow("calculator") << QStringLiteral("Form6");
    }
    void snapshotNoticeWraps()
    {
        QFETCH(QString, name);
        // The directory and the nested folder are removed when share leaves scope at the end of
        // the test.
        QTemporaryDir share;
        QVERIFY(share.isValid());
        const QString folder = QDir(share.path()).filePath(
            QStringLiteral("школа-номер-семнадцать/кабинет-физики/журналы-классов/девятый-класс-буква-а"));
        QVERIFY(QDir().mkpath(folder));
        {
            QSettings settings;
            settings.setValue(QLatin1String(kJournalFolderKey), folder);
        }
        auto *w = qobject_cast<FormWindow *>(window(name));
        QVERIFY(w);
        w->show();
        w->takeSnapshot();
        auto *notice = w->findChild<QLabel *>(QStringLiteral("journalNotice"));
        QVERIFY(notice && notice->isVisible());
        QVERIFY(notice->toolTip().contains(QDir::toNativeSeparators(folder)));
        // The whole of it is shown, not a middle left out.
        QCOMPARE(QString(notice->text()).remove(QChar(0x200B)), notice->toolTip());
        const QStringList wrong = misfits(w) + cutByEdge(w);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("\n"))));
        QSettings().remove(QLatin1String(kJournalFolderKey));
    }

    // A problem set after a marked attempt and after a choice that is no variant.
    void problemSetStates_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"Form4", "Form13", "Form14"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void problemSetStates()
    {
        QFETCH(QString, name);
        QWidget *w = window(name);
        w->show();
        // A name followed by six numbers; the order of the list is the order the window will
        // consume them.
        platform->answers = {QStringLiteral("Александра Константинопольская"), QStringLiteral("1"),
                             QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
        press(qPrintable(name), "Command1");
        for (int k = 1; k <= 5; ++k)
            press(qPrintable(name), qPrintable(QStringLiteral("Option%1").arg(k)));
        press(qPrintable(name), "Command2");
        // Checked after the marked attempt, before the second run.
        QStringList wrong = misfits(w) + cutByEdge(w);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("\n"))));
        // A second attempt whose "x" is no variant.
        platform->answers = {QStringLiteral("Петя"), QStringLiteral("x")};
        press(qPrintable(name), "Command1");
        // Only text fit is checked here; edges were already checked in the marked state.
        wrong = misfits(w);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("\n"))));
    }
};

// Creates the QApplication the widgets need and runs every private slot, each data row in turn.
QTEST_MAIN(TstTextFit)
#include "tst_textfit.moc"
