// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves pictures of the windows that show slides and pictures: the menu with each of its thirteen
// slides, the picture test with each of its five pictures, and the about window. On a scaled
// screen each is grabbed at the screen's resolution, to see that the pictures are sharp:
//   QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=offscreen build/tools/slide_screens [--locale ru_RU.UTF-8] [folder]
// Every figure goes to the standard output: how long the slide or picture took to first appear.

#include "shell/application.h"
#include "shell/windowregistry.h"
#include "model/windownames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QWidget>

#include <cstdio>
#include "screentool.h"

using namespace lucheved;

namespace {

// Shows the given value of the window's scroll bar and saves the window once it has painted.
void showAndSave(QWidget *w, int value, const QString &file)
{
    QElapsedTimer clock;
    clock.start();
    w->findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(value);
    const QPixmap grab = w->grab();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    grab.save(file);
    std::printf("%-32s %5d x %-5d %8s ms\n", qPrintable(QFileInfo(file).fileName()), grab.width(), grab.height(),
                qPrintable(QString::number(ms, 'f', 1)));
}

} // namespace

int main(int argc, char *argv[])
{
    const ScreenTool tool(argc, argv);
    const QString folder = tool.folder(QStringLiteral("slide-screens"));
    startApplication();
    auto &registry = WindowRegistry::get();
    registry.setExitHandler([] {});
    std::printf("device pixel ratio %s; times from the scroll to the end of the grab\n",
                qPrintable(QString::number(qApp->devicePixelRatio())));

    QWidget *menu = window(windows::menu);
    registry.show(windows::menu);
    QCoreApplication::processEvents();
    for (int k = 1; k <= 13; ++k)
        showAndSave(menu, k, QDir(folder).filePath(QStringLiteral("menu-slide-%1.png").arg(k, 2, 10, QLatin1Char('0'))));
    showAndSave(menu, 0, QDir(folder).filePath(QStringLiteral("menu-spectrum.png")));

    // The picture test as the menu's button opens it.
    menu->findChild<QAbstractButton *>(QStringLiteral("Command7"))->click();
    QWidget *test = window(windows::pictureTest);
    QCoreApplication::processEvents();
    for (int t = 1; t <= 5; ++t)
        showAndSave(test, t, QDir(folder).filePath(QStringLiteral("picture-test-%1.png").arg(t)));
    registry.hide(windows::pictureTest);

    registry.show(windows::about);
    QCoreApplication::processEvents();
    window(windows::about)->grab().save(QDir(folder).filePath(QStringLiteral("about.png")));
    registry.quit();
    return 0;
}
