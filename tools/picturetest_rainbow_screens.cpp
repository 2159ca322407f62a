// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves pictures of the picture test on slide 3 after a right answer ("Верно!"), of the same
// window after five answers and the result, and of the rainbow after seven ticks of each sentence:
//   QT_QPA_PLATFORM=offscreen build/tools/picturetest_rainbow_screens [folder]
// The rainbow's ticks are called directly: no second has to pass.

#include "shell/application.h"
#include "services/platform.h"
#include "scriptedplatform.h"
#include "shell/windowregistry.h"
#include "rainbow/rainbowwindow.h"
#include "model/windownames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStandardPaths>
#include <QCheckBox>
#include <QDir>
#include <QScrollBar>

#include <memory>
#include "screentool.h"

using namespace lucheved;

namespace {

void answer(QWidget *test, int slide, const QString &ticks)
{
    test->findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(slide);
    for (QChar c : ticks)
        test->findChild<QCheckBox *>(QStringLiteral("Check%1").arg(c))->setChecked(true);
    test->findChild<QAbstractButton *>(QStringLiteral("Command1"))->click();
}

} // namespace

int main(int argc, char **argv)
{
    const ScreenTool tool(argc, argv);
    // The checks it presses write journal records: into the test data folder, never a real journal.
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = tool.folder(QStringLiteral("."));
    Platform::install(std::make_unique<ScriptedPlatform>());
    startApplication();
    auto &registry = WindowRegistry::get();
    registry.setExitHandler([] {});
    QWidget *menu = registry.instance(windows::menu);
    const auto save = [&](QWidget *w, const char *name) {
        QApplication::processEvents();
        w->grab().save(QDir(folder).filePath(QString::fromLatin1(name)));
    };

    menu->findChild<QAbstractButton *>(QStringLiteral("Command7"))->click();
    QWidget *test = registry.instance(windows::pictureTest);
    save(test, "picturetest-opened.png");
    answer(test, 3, QStringLiteral("123"));
    test->findChild<QCheckBox *>(QStringLiteral("Check2"))->setChecked(true); // the next answer begun
    save(test, "picturetest-verdict.png");
    test->findChild<QCheckBox *>(QStringLiteral("Check2"))->setChecked(false);
    answer(test, 1, QStringLiteral("2"));
    answer(test, 2, QStringLiteral("1"));
    answer(test, 4, QStringLiteral("4"));
    answer(test, 5, QStringLiteral("4"));
    save(test, "picturetest-five-answers.png");
    test->findChild<QAbstractButton *>(QStringLiteral("Command2"))->click();
    save(test, "picturetest-result.png");

    menu->findChild<QAbstractButton *>(QStringLiteral("Command8"))->click();
    auto *rainbow = registry.instanceAs<RainbowWindow>(windows::rainbow);
    const char *buttons[] = {"Command1", "Command3"};
    const char *names[] = {"rainbow-1-seven-ticks.png", "rainbow-2-seven-ticks.png"};
    for (int i = 0; i < 2; ++i) {
        rainbow->findChild<QAbstractButton *>(QString::fromLatin1(buttons[i]))->click();
        for (int tick = 0; tick < 7; ++tick)
            rainbow->timer1Timer();
        save(rainbow, names[i]);
    }
    rainbow->timer1Timer();   // the eighth tick: the wipe
    save(rainbow, "rainbow-wiped.png");
    registry.quit();
    return 0;
}
