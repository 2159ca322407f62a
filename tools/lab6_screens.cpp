// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of lab work 6 and the calculator in the states a pupil meets them, for review:
//   QT_QPA_PLATFORM=offscreen build/tools/lab6_screens screens/
// lab6-right.png   a measurement of 550 nm checked with the pupil's 0.55 µm (both lines meet)
// lab6-wrong.png   then 0.6 µm: "Вычислите точнее", the lines apart
// lab6-k2-0067.png the 0.0067 mm second-order scale, the tasks shown
// calculator.png   three measured colours computed and listed

#include "shell/application.h"
#include "services/platform.h"
#include "shell/windowregistry.h"
#include "scriptedplatform.h"
#include "model/windownames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStandardPaths>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QKeyEvent>
#include <QWidget>

#include <cstdio>
#include <memory>
#include "screentool.h"

namespace {

QLineEdit *box(QWidget *w, const char *name) { return w->findChild<QLineEdit *>(QString::fromLatin1(name)); }
void click(QWidget *w, const char *name) { w->findChild<QAbstractButton *>(QString::fromLatin1(name))->click(); }

} // namespace

int main(int argc, char *argv[])
{
    const ScreenTool tool(argc, argv);
    // The checks it presses write journal records: into the test data folder, never a real journal.
    QStandardPaths::setTestModeEnabled(true);
    const QDir folder(tool.folder(QStringLiteral("screens")));
    lucheved::applyLookAndFeel();
    // Scripted prompts: the journal's "Ваше имя и класс" is answered, not left open on no screen.
    auto &platform = static_cast<lucheved::ScriptedPlatform &>(
        lucheved::Platform::install(std::make_unique<lucheved::ScriptedPlatform>()));
    platform.answers = {QStringLiteral("Ученик, 9А")};
    auto &registry = lucheved::WindowRegistry::get();
    registry.setExitHandler([] {});
    int saved = 0;
    auto save = [&](QWidget *w, const char *file) {
        QApplication::processEvents();
        if (w->grab().save(folder.filePath(QString::fromLatin1(file))))
            ++saved;
    };

    registry.show(lucheved::windows::lab6);
    QWidget *lab = lucheved::window(lucheved::windows::lab6);
    box(lab, "Text1")->setText(QStringLiteral("27.5"));
    box(lab, "Text4")->setText(QStringLiteral("0.55"));
    click(lab, "Command3");
    save(lab, "lab6-right.png");
    auto saveStrip = [&](const char *file) {
        const QPixmap strip = lab->findChild<QWidget *>(QStringLiteral("Picture2"))->grab();
        if (strip.copy(0, 0, 380, 33).scaled(1140, 99).save(folder.filePath(QString::fromLatin1(file))))
            ++saved;
    };
    saveStrip("strip-001-1.png");
    click(lab, "Command3");
    lab->findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(6);
    box(lab, "Text4")->setText(QStringLiteral("0,6"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box(lab, "Text4"), &enter);
    save(lab, "lab6-wrong.png");
    box(lab, "Text6")->setText(QStringLiteral("2"));
    box(lab, "Text3")->setText(QStringLiteral("0.0067"));
    click(lab, "Command1");
    save(lab, "lab6-k2-0067.png");
    saveStrip("strip-0067-2.png");
    box(lab, "Text6")->setText(QStringLiteral("1"));
    saveStrip("strip-0067-1.png");
    box(lab, "Text3")->setText(QStringLiteral("0.01"));
    box(lab, "Text6")->setText(QStringLiteral("2"));
    saveStrip("strip-001-2.png");
    registry.hide(lucheved::windows::lab6);

    registry.show(lucheved::windows::calculator);
    QWidget *calc = lucheved::window(lucheved::windows::calculator);
    const char *ys[] = {"27.5", "30", "21"};
    for (int i = 0; i < 3; ++i) {
        box(calc, "Text1")->setText(QString::fromLatin1(ys[i]));
        box(calc, "Text6")->setText(QString::number(i + 1));
        click(calc, "Command1");
    }
    click(calc, "Command2");
    save(calc, "calculator.png");

    std::printf("%d pictures written to %s\n", saved, qPrintable(folder.path()));
    registry.quit();
    registry.reset();
    return 0;
}
