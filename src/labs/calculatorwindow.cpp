// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculatorwindow.h"

#include "shell/windowregistry.h"
#include "drawing/drawingsurface.h"
#include "model/numberformat.h"
#include "model/wavelengthlab.h"
#include "model/windownames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lucheved {

namespace {

using K = ControlKind;
using namespace calculator;

// The client area itself is the drawing surface the list is printed on; it lies under the controls.
const ControlSpec kControls[] = {
    {"ClientArea", K::Picture, nullptr, 0, 0, 484, 497, 12},
    {"Label2", K::Label, u"Y=", 24, 8, 49, 33, 13.5},
    {"Text1", K::Text, nullptr, 80, 8, 153, 33},
    {"Label1", K::Label, u"X=", 24, 48, 49, 25, 13.5},
    {"Text2", K::Text, nullptr, 80, 48, 153, 33},
    {"Label4", K::Label, u"Период диф. решётки", 264, 8, 113, 41},
    {"Text4", K::Text, nullptr, 264, 48, 113, 33},
    {"Label5", K::Label, u"k", 392, 24, 65, 17},
    {"Text5", K::Text, u"1", 384, 48, 81, 33},
    {"Label3", K::Label, u"Результат", 80, 104, 161, 25},
    {"Label6", K::Label, u"Число длин волн", 264, 104, 153, 25},
    {"Text6", K::Text, u"1", 256, 136, 73, 31},
    {"Command1", K::Button, u"=", 16, 136, 57, 33, 15, colours::Pink},
    {"Text3", K::Text, u"Результат", 80, 136, 161, 33, 15},
    {"Command2", K::Button, u"Показать все", 360, 136, 113, 33, 9.75, colours::LightCyan},
    {"Command4", K::Button, u"Очистить", 384, 176, 89, 41, 9.75, colours::LightYellow},
    {"Label7", K::Label, nullptr, 256, 240, 217, 217},
    // The list of results, in the free part of the window under "=" and the result box. Fifty
    // lines are taller than the window: the list scrolls.
    {"List1", K::TextMulti, nullptr, 8, 184, 241, 273, 12},
};

QLineEdit *researchBox(const char *name)
{
    QWidget *research = WindowRegistry::get().instance(windows::research);
    return research ? research->findChild<QLineEdit *>(QString::fromLatin1(name)) : nullptr;
}

} // namespace

CalculatorWindow::CalculatorWindow()
    : FormWindow(windows::calculator, 484, 497)
{
    setFontPoints(this, 12);
    buildControls(this, kControls);
    addMarkPicture("Image1", 8, 464);
    clientArea = control<DrawingSurface>("ClientArea");
    clientArea->setBackColour(fromQColor(palette().color(QPalette::Window)));
    clientArea->setForeColour(colours::Black);
    clientArea->setFontSize(12);
    text1 = control<QLineEdit>("Text1");
    text2 = control<QLineEdit>("Text2");
    text3 = control<QLineEdit>("Text3");
    text4 = control<QLineEdit>("Text4");
    text5 = control<QLineEdit>("Text5");
    text6 = control<QLineEdit>("Text6");
    list1 = control<QPlainTextEdit>("List1");
    list1->setReadOnly(true);
    list1->setLineWrapMode(QPlainTextEdit::NoWrap);
    list1->setAccessibleName(QStringLiteral("Результаты"));
    list1->hide();

    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &CalculatorWindow::command1Click);
    connect(control<QPushButton>("Command2"), &QPushButton::clicked, this, &CalculatorWindow::command2Click);
    connect(control<QPushButton>("Command4"), &QPushButton::clicked, this, &CalculatorWindow::command4Click);
    connect(control<ClickableLabel>("Label7"), &ClickableLabel::clicked, this, &CalculatorWindow::label7Click);
    // A click on the client area is a click on the window's background.
    connect(this, &FormWindow::backgroundClicked, this, &CalculatorWindow::backgroundClick);
    connect(clientArea, &DrawingSurface::clicked, this, &CalculatorWindow::backgroundClick);

    // Creation. The window is created by being shown, so the count starts at 0.
    clientArea->setScale(0, 0, 50, 30);
    wavelengthCount = 0;
    control<QLabel>("Label7")->setText(hintText());
    if (QLineEdit *box = researchBox("Text1"))
        text4->setText(box->text());
    if (QLineEdit *box = researchBox("Text2"))
        text1->setText(box->text());
    if (QLineEdit *box = researchBox("Text3"))
        text2->setText(box->text());
}

float CalculatorWindow::wavelengthAt(int i) const
{
    return i >= 1 && i <= kTableSize ? wavelengths[size_t(i)] : 0.0f;
}

void CalculatorWindow::command1Click()
{
    inputY = typedNumber(text1->text());
    inputD = typedNumber(text4->text());
    inputX = typedNumber(text2->text());
    inputK = typedNumber(text5->text());
    wavelengthCount = leadingNumber(text6->text());
    const Result r = wavelength(inputY, inputD, inputX, inputK);
    if (r.problem != Problem::None) {
        // No value: say what is missing and keep the table as it is.
        text3->setText(problemText(r.problem));
        return;
    }
    // Each empty entry up to n gets the current value; earlier results stay. The count box never
    // shows more than the table keeps.
    const int n = entriesCovered(wavelengthCount);
    if (wavelengthCount > kTableSize) {
        wavelengthCount = kTableSize;
        text6->setText(leadingBlankForm(kTableSize));
    }
    for (int i = 1; i <= n; ++i) {
        if (wavelengths[size_t(i)] == 0) {
            wavelengths[size_t(i)] = r.value;
            text3->setText(leadingBlankForm(r.value, Precision::Single) + QStringLiteral(" мкм"));
        }
    }
}

void CalculatorWindow::command2Click()
{
    // One line per entry; an earlier list is replaced. Nothing to list leaves the list hidden.
    const int n = entriesCovered(wavelengthCount);
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << listLine(i, wavelengths[size_t(i)]);
    list1->setPlainText(lines.join(QLatin1Char('\n')));
    list1->setVisible(n > 0);
}

void CalculatorWindow::command4Click()
{
    text1->setText(QString());
    text3->setText(QStringLiteral("Результат"));
    // The whole table, whatever the count: no old result may come back as a new one.
    wavelengths.fill(0.0f);
    wavelengthCount = 0;
    text6->setText(leadingBlankForm(0));
    list1->clear();
    list1->hide();
    clientArea->clear();
}

void CalculatorWindow::backgroundClick()
{
    // A single pending measurement whose Y was cleared: the count starts again, and the research
    // window's title label says so.
    if (text6->text() == leadingBlankForm(1) && text1->text().isEmpty()) {
        wavelengthCount = 0;
        text6->setText(leadingBlankForm(0));
        if (QWidget *research = WindowRegistry::get().instance(windows::research)) {
            if (auto *label = research->findChild<QLabel *>(QStringLiteral("Label1")))
                label->setText(leadingBlankForm(1));
        }
    }
    WindowRegistry::get().hide(windows::calculator);
}

void CalculatorWindow::label7Click()
{
    WindowRegistry::get().hide(windows::calculator);
}

} // namespace lucheved
