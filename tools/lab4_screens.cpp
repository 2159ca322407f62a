// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of lab work 4 in the states a pupil meets them, for review:
//   QT_QPA_PLATFORM=offscreen build/tools/lab4_screens screens/
// lab4-opened.png        as the research window opens it (title, sample values)
// lab4-construction.png  "Пуск" with the sample values 60, 50, 34: n = 1.48
// lab4-prism.png         the prism halfway through its colour cycle
// lab4-comparison.png    the chart of four trials with their average
// lab4-pressed.png       a press in the air and one in the glass (total reflection), scripted index

#include "shell/application.h"
#include "services/platform.h"
#include "scriptedplatform.h"
#include "shell/windowregistry.h"
#include "drawing/drawingsurface.h"
#include "model/refraction.h"
#include "model/windownames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStandardPaths>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <cstdio>
#include <memory>
#include "screentool.h"

namespace {

QLineEdit *box(QWidget *w, const char *name) { return w->findChild<QLineEdit *>(QString::fromLatin1(name)); }
void click(QWidget *w, const char *name) { w->findChild<QAbstractButton *>(QString::fromLatin1(name))->click(); }

void enter(QWidget *lab, const char *r, const char *a, const char *b)
{
    box(lab, "Text1")->setText(QString::fromLatin1(r));
    box(lab, "Text2")->setText(QString::fromLatin1(a));
    box(lab, "Text3")->setText(QString::fromLatin1(b));
    click(lab, "Command1");
}

} // namespace

int main(int argc, char *argv[])
{
    const ScreenTool tool(argc, argv);
    // The checks it presses write journal records: into the test data folder, never a real journal.
    QStandardPaths::setTestModeEnabled(true);
    const QDir folder(tool.folder(QStringLiteral("screens")));
    lucheved::applyLookAndFeel();
    auto &platform = static_cast<lucheved::ScriptedPlatform &>(
        lucheved::Platform::install(std::make_unique<lucheved::ScriptedPlatform>()));
    auto &registry = lucheved::WindowRegistry::get();
    registry.setExitHandler([] {});
    int saved = 0;
    auto save = [&](QWidget *w, const char *file) {
        QApplication::processEvents();
        if (w->grab().save(folder.filePath(QString::fromLatin1(file))))
            ++saved;
    };

    registry.show(lucheved::windows::lab4);
    QWidget *lab = lucheved::window(lucheved::windows::lab4);
    lab->findChild<QLabel *>(QStringLiteral("Label1"))->setText(lucheved::refraction::titleText());
    save(lab, "lab4-opened.png");

    click(lab, "Command1");
    save(lab, "lab4-construction.png");

    // Halfway through the colours: the spectrum on the screen is built from red down to green.
    platform.onWait = [&](int) {
        if (platform.waitCount == 175) {
            save(lab, "lab4-prism.png");
            click(lab, "Command2");
        }
    };
    click(lab, "Command4");
    platform.onWait = nullptr;

    click(lab, "Command2");
    enter(lab, "60", "50", "34");
    enter(lab, "60", "45", "30");
    enter(lab, "70", "52", "36");
    enter(lab, "55", "40", "26");
    click(lab, "Command5");
    save(lab, "lab4-comparison.png");

    click(lab, "Command1");
    auto *picture = lab->findChild<lucheved::DrawingSurface *>(QStringLiteral("Picture1"));
    platform.randomValues = {0.4, 0.9};
    emit picture->mouseDown(Qt::LeftButton, {}, -60, -55);
    emit picture->mouseDown(Qt::LeftButton, {}, 50, 40);
    save(lab, "lab4-pressed.png");

    registry.reset();
    std::printf("%d pictures written to %s\n", saved, qPrintable(folder.path()));
    return saved == 5 ? 0 : 1;
}
