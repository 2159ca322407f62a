// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The research window's doors: lab work 6 and lab work 7, the calculator fed with the
// measurement, the lab-work instruction and the window's help. Each hides or shows windows
// through the registry first (so the target has been created and loaded), then sets the
// target's controls.

#include "researchwindow.h"

#include "kit/controls.h"
#include "shell/infowindows.h"
#include "shell/windowregistry.h"
#include "model/numberformat.h"
#include "model/wavelengthlab.h"
#include "model/windownames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lucheved {

namespace {

const QString kHelpText = QStringLiteral(
    "Выберите вид исследования и нажмите соответствующую кнопку.  Измените длину волны (скроллбар со спектром), "
    "передвигая бегунок скроллбара, наблюдайте изменение изображения. Для выполнения лабораторных работ прочтите "
    "инструкцию.");

template <class T> T *controlOf(const QString &window, const char *name)
{
    QWidget *w = WindowRegistry::get().instance(window);
    return w ? w->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

void setText(QLineEdit *box, const QString &text)
{
    if (box)
        box->setText(text);
}

} // namespace

void ResearchWindow::command9Click()
{
    auto &registry = WindowRegistry::get();
    registry.hide(windows::research);
    registry.hide(windows::menu);
    registry.show(windows::lab6);
    const QString lab = windows::lab6;
    setText(controlOf<QLineEdit>(lab, "Text1"), text2->text());   // b: the measured Y in mm
    setText(controlOf<QLineEdit>(lab, "Text4"), QString());       // room for the pupil's value
    setText(controlOf<QLineEdit>(lab, "Text6"), text4->text());   // the order k
}

void ResearchWindow::command10Click()
{
    auto &registry = WindowRegistry::get();
    registry.hide(windows::research);
    registry.show(windows::spectra);
    // The caption puts the spectra window into its lab-work mode.
    if (auto *mode = controlOf<QLabel>(windows::spectra, "Label5"))
        mode->setText(QStringLiteral("Лабораторная работа №7"));
}

void ResearchWindow::command12Click()
{
    WindowRegistry::get().show(windows::instruction);
    auto *text = controlOf<QPlainTextEdit>(windows::instruction, "Text1");
    if (!text)
        return;
    setFontPoints(text, 14);
    // Built from the instruction's own lines: the measurement's colour name stays as it is.
    const QStringList lines = InstructionWindow::labInstruction();
    QString instruction;
    for (const QString &line : lines)
        instruction += line;
    text->setPlainText(instruction);
}

void ResearchWindow::command7Click()
{
    WindowRegistry::get().show(windows::instruction);
    if (auto *text = controlOf<QPlainTextEdit>(windows::instruction, "Text1"))
        text->setPlainText(kHelpText);
    setCommand8Help();
}

void ResearchWindow::command8Click()
{
    WindowRegistry::get().show(windows::calculator);
    command8->setText(QStringLiteral("Калькулятор"));
    const QString calculatorName = windows::calculator;
    auto *calculatorY = controlOf<QLineEdit>(calculatorName, "Text1");
    auto *count = controlOf<QLineEdit>(calculatorName, "Text6");
    // A new Y is a new measured colour: the calculator's count goes up by one, stopping at the
    // end of its table.
    if (calculatorY && count && calculatorY->text() != text2->text()) {
        calculatorY->setText(text2->text());
        count->setText(leadingBlankForm(calculator::nextCount(leadingNumber(count->text()))));
    }
    setText(controlOf<QLineEdit>(calculatorName, "Text5"), text4->text());
}

} // namespace lucheved
