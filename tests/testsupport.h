// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers shared by the test programs.

#include "shell/application.h"
#include "journal/journalsheet.h"
#include "journal/journalwindow.h"
#include "services/mastercodecommand.h"
#include "services/platform.h"
#include "scriptedplatform.h"
#include "shell/windowregistry.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>

namespace lucheved::test {

// The control of the given name in a window, failing the test with the control's name if missing.
#define FIND_CONTROL(var, Type, window, name)                                                          \
    Type *var = (window) ? (window)->findChild<Type *>(QStringLiteral(name)) : nullptr;               \
    QVERIFY2(var, qPrintable(QStringLiteral("control %1 not found").arg(QStringLiteral(name))))

// Starts every test case afresh: no windows, no quitting, a scripted platform, no real exit.
inline ScriptedPlatform &freshProgram()
{
    QStandardPaths::setTestModeEnabled(true);
    WindowRegistry::get().reset();
    WindowRegistry::get().setExitHandler([] {});
    journalrun::reset();
    auto &platform = static_cast<ScriptedPlatform &>(Platform::install(std::make_unique<ScriptedPlatform>()));
    applyLookAndFeel();
    return platform;
}

// A relative-tolerance compare for physics numbers.
inline bool near(double actual, double expected, double relative = 1e-9)
{
    return std::abs(actual - expected) <= relative * std::max(1.0, std::abs(expected));
}

// Sets the teacher's code as the teacher does — `lucheved --set-master-code`, the code typed twice
// (from a file instead of a terminal) — into the account's own settings file. True when stored.
inline bool setMasterCodeByCommand(const QString &code)
{
    QTemporaryFile input;
    QTemporaryFile output;
    if (!input.open() || !output.open())
        return false;
    const QByteArray typed = (code + QLatin1Char('\n') + code + QLatin1Char('\n')).toUtf8();
    if (input.write(typed) != typed.size() || !input.flush() || !input.seek(0))
        return false;
    return setMasterCodeCommand(QString(), input.handle(), output.handle()) == 0;
}

// The three ways a teacher opens the class journal: Ctrl+J in the menu, the program started with
// --journal, and the call behind both.
inline QStringList journalWays()
{
    return {QStringLiteral("Ctrl+J"), QStringLiteral("--journal"), QStringLiteral("openJournal")};
}

// Asks for the journal one of those ways; the code comes from the scripted answers. Where the way
// tells whether the view opened, it must tell `opens`. A mismatch fails the test case: the caller
// returns on QTest::currentTestFailed() and then checks the view itself.
inline void openJournalBy(const QString &way, bool opens)
{
    if (way == QLatin1String("Ctrl+J")) {
        QWidget *menu = window(QStringLiteral("Form3"));
        WindowRegistry::get().show(QStringLiteral("Form3"));
        menu->activateWindow();
        QApplication::setActiveWindow(menu);
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QTest::keyClick(menu, Qt::Key_J, Qt::ControlModifier);
    } else if (way == QLatin1String("--journal")) {
        QCOMPARE(startJournalApplication(), opens);
    } else {
        QCOMPARE(openJournal(nullptr) != nullptr, opens);
    }
}

// Closes and destroys the teacher's view, if one is open, so the next case opens it afresh.
inline void closeJournal()
{
    if (JournalWindow *w = journalWindow()) {
        w->close();
        delete w;
    }
}

} // namespace lucheved::test
