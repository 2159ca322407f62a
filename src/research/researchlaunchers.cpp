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
    registry.hide(QStringLiteral("Form1"));
    registry.hide(QStringLiteral("Form3"));
    registry.show(QStringLiteral("Form9"));
    const QString lab = QStringLiteral("Form9");
    setText(controlOf<QLineEdit>(lab, "Text1"), text2->text());   // b: the measured Y in mm
    setText(controlOf<QLineEdit>(lab, "Text4"), QString());       // room for the pupil's value
    setText(controlOf<QLineEdit>(lab, "Text6"), text4->text());   // the order k
}

void ResearchWindow::command10Click()
{
    auto &registry = WindowRegistry::get();
    registry.hide(QStringLiteral("Form1"));
    registry.show(QStringLiteral("Form5"));
    // The caption puts the spectra window into its lab-work mode.
    if (auto *mode = controlOf<QLabel>(QStringLiteral("Form5"), "Label5"))
        mode->setText(QStringLiteral("Лабораторная работа №7"));
}

void ResearchWindow::command12Click()
{
    WindowRegistry::get().show(QStringLiteral("Form2"));
    auto *text = controlOf<QPlainTextEdit>(QStringLiteral("Form2"), "Text1");
    if (!text)
        return;
    setFontPoints(text, 14);
    // Built from the instruction's own lines: the measurement's colour name, kept in the same
    // table of texts, stays as it is.
    const QStringList lines = InstructionWindow::labInstruction();
    QString instruction;
    for (const QString &line : lines)
        instruction += line;
    text->setPlainText(instruction);
}

void ResearchWindow::command7Click()
{
    WindowRegistry::get().show(QStringLiteral("Form2"));
    if (auto *text = controlOf<QPlainTextEdit>(QStringLiteral("Form2"), "Text1"))
        text->setPlainText(kHelpText);
    setCommand8Help();
}

void ResearchWindow::command8Click()
{
    WindowRegistry::get().show(QStringLiteral("Form6"));
    command8->setText(QStringLiteral("Калькулятор"));
    const QString calculatorName = QStringLiteral("Form6");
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
