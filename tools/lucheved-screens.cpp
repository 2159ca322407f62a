// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a picture of every window, as a pupil would first see it, into a folder:
//   QT_QPA_PLATFORM=offscreen build/tools/lucheved-screens screens/
// Windows whose first display starts an animation are pictured after a short while. Under a real
// display (xvfb-run -s "-screen 0 1024x768x24") the whole screen is written too, screen-FormN.png.

#include "shell/application.h"
#include "shell/windowregistry.h"
#include "model/windownames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include "screentool.h"

int main(int argc, char *argv[])
{
    const ScreenTool tool(argc, argv);
    const QString folder = tool.folder(QStringLiteral("screens"));
    lucheved::startApplication();
    auto &registry = lucheved::WindowRegistry::get();
    registry.setExitHandler([] {});
    int saved = 0;
    for (const QString &name : lucheved::WindowRegistry::windowNames()) {
        QTimer::singleShot(0, [&, name] { registry.show(name); });
        QTimer::singleShot(300, [&, name] {
            const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
            QWidget *w = lucheved::window(name);
            if (w->grab().save(file))
                ++saved;
            // On a real display, the whole screen too: where the window opened and what it covers.
            if (QGuiApplication::platformName() != QLatin1String("offscreen") && w->screen())
                w->screen()->grabWindow(0).save(QDir(folder).filePath(QStringLiteral("screen-") + name + QStringLiteral(".png")));
            // The research window opens on a running construction: "Очистка рисунка" ends it, so
            // that the next window is not shown inside its loop for ever.
            if (auto *clear = w->findChild<QAbstractButton *>(QStringLiteral("Command1")); clear && name == lucheved::windows::research)
                clear->click();
            registry.hide(name);
        });
        QEventLoop pause;
        QTimer::singleShot(400, &pause, &QEventLoop::quit);
        pause.exec();
    }
    std::printf("%d windows written to %s\n", saved, qPrintable(folder));
    registry.quit();
    return 0;
}
