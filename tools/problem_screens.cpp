// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves pictures of the three problem sets after a marked attempt (three right answers, two wrong,
// so the extra-problem button shows), with the first constants text and the menu after the lock:
//   QT_QPA_PLATFORM=offscreen build/tools/problem_screens [folder] [--own-numbers]
// Prompt answers are scripted; nothing is asked on screen. With --own-numbers the teacher's setting
// problemSets/ownNumbers is on (in a settings folder of the tool's own) and every problem's text is
// pictured too, as the pupil reads it with numbers of their own.

#include "shell/application.h"
#include "services/platform.h"
#include "scriptedplatform.h"
#include "shell/windowregistry.h"
#include "model/ownnumbers.h"
#include "model/problembanks.h"
#include "model/windownames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStandardPaths>
#include <QDir>
#include <QLabel>
#include <QMetaObject>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include "screentool.h"

using namespace lucheved;

int main(int argc, char **argv)
{
    const ScreenTool tool(argc, argv);
    // The checks it presses write journal records: into the test data folder, never a real journal.
    QStandardPaths::setTestModeEnabled(true);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool ownNumbers = arguments.removeAll(QStringLiteral("--own-numbers")) > 0;
    const QString folder = arguments.isEmpty() ? QStringLiteral(".") : arguments.first();
    QTemporaryDir settingsFolder;
    if (ownNumbers) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    }
    QDir().mkpath(folder);
    auto &platform = static_cast<ScriptedPlatform &>(Platform::install(std::make_unique<ScriptedPlatform>()));
    startApplication();
    if (ownNumbers)
        QSettings().setValue(QLatin1String(kOwnNumbersKey), true);
    auto &registry = WindowRegistry::get();
    registry.setExitHandler([] {});

    struct Set { QLatin1String form; const char *menuButton; const char *constants; const ProblemBank &bank; };
    const Set sets[] = {
        {windows::waveOpticsProblems, "Command4", "Label4", waveOpticsBank()},
        {windows::quantumPhysicsProblems, "Command9", "Label3", quantumPhysicsBank()},
        {windows::refractionProblems, "Command10", "Label3", refractionBank()},
    };
    QWidget *menu = registry.instance(windows::menu);
    for (const Set &set : sets) {
        const QString form = set.form;
        platform.answers = {QStringLiteral("1"), QStringLiteral("вторник")}; // a wrong code, then today's name
        menu->findChild<QAbstractButton *>(QString::fromLatin1(set.menuButton))->click();
        QWidget *w = registry.instance(form);
        platform.answers = {QStringLiteral("Маша"), QStringLiteral("2")};
        w->findChild<QAbstractButton *>(QStringLiteral("Command1"))->click();
        for (int k = 1; k <= 5; ++k) {
            platform.answers = {k <= 3 ? set.bank.answerOf(2, k) : QStringLiteral("не знаю")};
            w->findChild<QAbstractButton *>(QStringLiteral("Option%1").arg(k))->click();
            if (ownNumbers) {
                QApplication::processEvents();
                w->grab().save(QDir(folder).filePath(QStringLiteral("problems-%1-own-%2.png").arg(form).arg(k)));
            }
        }
        w->findChild<QAbstractButton *>(QStringLiteral("Command2"))->click();
        QMetaObject::invokeMethod(w->findChild<QLabel *>(QString::fromLatin1(set.constants)), "clicked");
        QApplication::processEvents();
        w->grab().save(QDir(folder).filePath(QStringLiteral("problems-%1.png").arg(form)));
        // The problem text of the extra problem, as the pupil reads it.
        platform.answers = {QStringLiteral("?")};
        w->findChild<QAbstractButton *>(QStringLiteral("Command4"))->click();
        QApplication::processEvents();
        w->grab().save(QDir(folder).filePath(QStringLiteral("problems-%1-extra.png").arg(form)));
        w->findChild<QAbstractButton *>(QStringLiteral("Command3"))->click();
    }
    menu->grab().save(QDir(folder).filePath(QStringLiteral("problems-menu.png")));
    registry.quit();
    return 0;
}
