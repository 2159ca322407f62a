// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the program's own dialogs as a pupil meets them, for review at a scale:
//   QT_QPA_PLATFORM=offscreen build/tools/dialog_screens [--scale 175] [--locale ru_RU.UTF-8] [folder]
// dialog-file.png      the file dialog of "Фильм и слайды", opened on the folder given as
//                      LUCHEVED_DIALOG_FOLDER (else the current one), once it has read it
// dialog-question.png  the question of the scale keys
// Under a real display (xvfb-run) the whole screen is written too, screen-dialog-*.png.

#include "services/platform.h"
#include "shell/application.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "screentool.h"

namespace {

// Saves the modal dialog once it is up and has had `settle` ms to fill itself, then closes it.
void saveWhenOpen(const QString &file, int settle)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, file, settle] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        QTimer::singleShot(settle, dialog, [dialog, file] {
            dialog->grab().save(file);
            if (QGuiApplication::platformName() != QLatin1String("offscreen") && dialog->screen())
                dialog->screen()->grabWindow(0).save(QFileInfo(file).dir().filePath(QStringLiteral("screen-") + QFileInfo(file).fileName()));
            std::printf("%-22s %d x %d (design pixels), ratio %s\n", qPrintable(QFileInfo(file).fileName()), dialog->width(),
                        dialog->height(), qPrintable(QString::number(dialog->devicePixelRatioF())));
            dialog->reject();
        });
    });
    poll->start(10);
}

} // namespace

int main(int argc, char *argv[])
{
    const ScreenTool tool(argc, argv);
    const QString folder = tool.folder(QStringLiteral("dialog-screens"));
    const QString out = QDir(folder).absolutePath();
    if (qEnvironmentVariableIsSet("LUCHEVED_DIALOG_FOLDER"))
        QDir::setCurrent(qEnvironmentVariable("LUCHEVED_DIALOG_FOLDER"));
    lucheved::loadQtTranslations();
    lucheved::SystemPlatform platform;
    saveWhenOpen(QDir(out).filePath(QStringLiteral("dialog-file.png")), 500);
    platform.chooseFile(nullptr);
    saveWhenOpen(QDir(out).filePath(QStringLiteral("dialog-question.png")), 100);
    platform.confirm(nullptr, QStringLiteral("Масштаб"), QStringLiteral("Запустить программу заново сейчас, в масштабе 150 %?"));
    return 0;
}
