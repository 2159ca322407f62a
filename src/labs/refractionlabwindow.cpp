// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "refractionlabwindow.h"

#include "services/animationdriver.h"
#include "services/platform.h"
#include "shell/windowregistry.h"
#include "assets/pictures.h"
#include "drawing/drawingsurface.h"
#include "model/numberformat.h"
#include "model/windownames.h"
#include "refractiondrawing.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace lucheved {

namespace {

using K = ControlKind;
using namespace refraction;

// The one loop of this window.
constexpr int kPrismLoop = 0;

// The outlines first, so that the controls stand over them; the strip after the drawing, which
// it overlaps by a row.
const ControlSpec kControls[] = {
    {"Shape2", K::Shape, nullptr, 512, 0, 257, 89},
    {"Shape1", K::Shape, nullptr, 776, 16, 209, 433},
    {"Label1", K::CentredLabel, u"Label1", 513, 1, 255, 87, 12, colours::LightCyan},
    {"Label6", K::Label, u"Введите данные в миллиметрах. Эти данные в качестве примера", 520, 96, 249, 361, 13.5},
    {"Label2", K::Label, u"Введите радиус окружности (Enter)", 792, 16, 169, 49, 12},
    {"Text1", K::Text, u"60", 784, 72, 185, 41, 12},
    {"Label3", K::Label, u"Введите верхний катет (Enter)", 784, 128, 169, 41, 12},
    {"Text2", K::Text, u"50", 784, 176, 185, 41, 12},
    {"Label4", K::Label, u"Введите нижний катет (Enter)", 792, 232, 169, 41, 12},
    {"Text3", K::Text, u"34", 784, 280, 185, 41, 12},
    {"Label5", K::Label, u"Результат", 832, 344, 137, 25, 13.5},
    {"Text4", K::TextMulti, nullptr, 832, 376, 137, 57, 13.5},
    {"Command4", K::Button, u"Призма", 512, 464, 97, 41, 13.5, colours::Lavender},
    {"Command5", K::Button, u"Сравнение результатов", 624, 464, 121, 41, 9.75},
    {"Command2", K::Button, u"Очистка", 752, 464, 105, 41, 13.5, colours::LightYellow},
    {"Command1", K::Button, u"Пуск", 864, 464, 113, 41, 13.5, colours::Pink},
    {"HScroll1", K::HScroll, nullptr, 536, 520, 145, 33},
    {"Command3", K::Button, u"Справка", 712, 520, 105, 33, 13.5, colours::White},
    {"Picture1", K::PictureBorder, nullptr, 8, 64, 497, 497},
    {"Picture2", K::Picture, nullptr, 8, 32, 497, 33},
};

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

RefractionLabWindow::RefractionLabWindow()
    : FormWindow(windows::lab4, 993, 567)
{
    buildControls(this, kControls);
    addMarkPicture("Image1", 888, 536);

    picture1 = control<DrawingSurface>("Picture1");
    picture2 = control<DrawingSurface>("Picture2");
    text1 = control<QLineEdit>("Text1");
    text2 = control<QLineEdit>("Text2");
    text3 = control<QLineEdit>("Text3");
    text4 = control<QPlainTextEdit>("Text4");
    label6 = control<QLabel>("Label6");
    command2 = control<QPushButton>("Command2");
    hScroll1 = control<QScrollBar>("HScroll1");

    auto *label1 = control<QLabel>("Label1");
    label1->setTextFormat(Qt::PlainText);
    label1->setAlignment(Qt::AlignCenter);
    label6->setTextFormat(Qt::PlainText);
    text4->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text4->setTabChangesFocus(true);

    // The speed of the prism: read by the animation at every step, no handler of its own.
    hScroll1->setRange(2, 10);
    hScroll1->setSingleStep(1);
    hScroll1->setPageStep(1);
    hScroll1->setValue(2);

    picture1->setBackColour(colours::White);
    picture1->setCursor(Qt::CrossCursor);
    picture2->setPicture(assets::refractionStrip(), [](qreal r) { return assets::refractionStrip(r); });

    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &RefractionLabWindow::command1Click);
    connect(command2, &QPushButton::clicked, this, &RefractionLabWindow::command2Click);
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this, &RefractionLabWindow::command3Click);
    connect(control<QPushButton>("Command4"), &QPushButton::clicked, this, &RefractionLabWindow::command4Click);
    connect(control<QPushButton>("Command5"), &QPushButton::clicked, this, &RefractionLabWindow::command5Click);
    for (QLineEdit *box : {text1, text2, text3})
        box->installEventFilter(this);
    connect(picture1, &DrawingSurface::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { picture1MouseDown(x, y); });
    connect(this, &FormWindow::backgroundClicked, this, &RefractionLabWindow::backgroundClick);

    // Loading: nothing is drawn yet.
    setConstructionScale(*picture1);
    picture2->show();
    trials.clear();
}

bool RefractionLabWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == text1)
            text1KeyDown(key);
        else if (watched == text2)
            text2KeyDown(key);
        else if (watched == text3)
            text3KeyDown(key);
        else
            return FormWindow::eventFilter(watched, event);
        if (isEnter(key))
            return true;
    }
    return FormWindow::eventFilter(watched, event);
}

void RefractionLabWindow::showMessage(const QString &text)
{
    label6->setText(text);
}

void RefractionLabWindow::showResult(const QString &text)
{
    text4->setPlainText(text);
}

void RefractionLabWindow::refuse(const QString &message)
{
    // The n of an earlier trial must not stand beside a refused number as if it were its result.
    showMessage(message);
    showResult(QString());
}

// ---------------------------------------------------------------------------------------------
// Entering the radius and the legs one by one

void RefractionLabWindow::text1KeyDown(int key)
{
    if (isEnter(key))
        radiusEntry();
    missingDataCheck();
}

void RefractionLabWindow::text2KeyDown(int key)
{
    if (isEnter(key))
        upperLegEntry();
    missingDataCheck();
}

void RefractionLabWindow::text3KeyDown(int key)
{
    if (isEnter(key))
        lowerLegEntry();
    missingDataCheck();
}

void RefractionLabWindow::radiusEntry()
{
    const double typed = readLength(text1->text());
    // A radius beyond any drawing is refused; the radius held so far stays.
    if (checkLength(typed) == Length::TooLarge) {
        refuse(lengthMessage(Length::TooLarge));
        return;
    }
    radius = typed;
    drawRadiusSetUp(*picture1, radius, stepCounter);
    text1->setText(leadingBlankForm(radius));
}

void RefractionLabWindow::upperLegEntry()
{
    upperLeg = readLength(text2->text());
    // A leg equal to the radius is allowed here: A then lies on the boundary.
    if (std::abs(upperLeg) > radius) {
        refuse(legTooLongOnEnterText());
        return;
    }
    showMessage(enterAndStartText());
    upperY = upperCrossing(radius, upperLeg);
    drawIncidentSide(*picture1, upperLeg, upperY);
}

void RefractionLabWindow::lowerLegEntry()
{
    upperLeg = readLength(text2->text());
    lowerLeg = readLength(text3->text());
    if (std::abs(upperLeg) > radius || std::abs(lowerLeg) > radius) {
        refuse(legTooLongOnEnterText());
        return;
    }
    // A lower leg too short to measure would give an n beyond any glass.
    if (checkLength(lowerLeg) == Length::TooSmall) {
        refuse(lengthMessage(Length::TooSmall));
        return;
    }
    showMessage(enterAndStartText());
    upperY = upperCrossing(radius, upperLeg);
    lowerLeg = oppositeLowerLeg(upperLeg, lowerLeg);
    lowerY = lowerCrossing(radius, lowerLeg);
    drawIncidentSide(*picture1, upperLeg, upperY);
    drawRefractedSide(*picture1, lowerLeg, lowerY);
    if (const auto n = indexFromLegs(upperLeg, lowerLeg)) {
        indexN = *n;
        showResult(indexText(indexN));
    }
}

void RefractionLabWindow::missingDataCheck()
{
    // The values held, not the boxes' text: a box typed into but not entered is still missing.
    if (radius == 0 || upperLeg == 0 || lowerLeg == 0)
        showResult(missingDataText());
}

// ---------------------------------------------------------------------------------------------
// "Пуск": the whole construction and the trial

void RefractionLabWindow::command1Click()
{
    picture1->clear();
    command2->setText(QStringLiteral("Очистка"));
    constructionDone = true;
    animationRunning = false;   // ends a running prism
    picture2->hide();
    picture1->setBackColour(colours::White);
    setConstructionScale(*picture1);
    showMessage(QStringLiteral(" "));

    const double r = readLength(text1->text());
    const double a = readLength(text2->text());
    const double b = readLength(text3->text());
    // A number the construction cannot take is refused before anything is kept.
    for (double typed : {r, a, b}) {
        const Length problem = checkLength(typed);
        if (problem == Length::TooLarge || problem == Length::TooSmall) {
            refuse(lengthMessage(problem));
            missingDataCheck();
            return;
        }
    }
    radius = r;
    upperLeg = a;
    lowerLeg = b;

    if (radius != 0 && upperLeg != 0 && lowerLeg != 0) {
        lowerLeg = oppositeLowerLeg(upperLeg, lowerLeg);
        // The lower leg is checked first; a leg as long as the radius is refused too.
        if (std::abs(lowerLeg) >= radius) {
            refuse(legTooLongOnStartText());
            text3->setText(QString());
        } else if (std::abs(upperLeg) >= radius) {
            lowerY = lowerCrossing(radius, lowerLeg);
            refuse(legTooLongOnStartText());
            text2->setText(QString());
        } else {
            lowerY = lowerCrossing(radius, lowerLeg);
            upperY = upperCrossing(radius, upperLeg);
            picture1->setPenWidth(1);
            indexN = indexFromLegs(upperLeg, lowerLeg).value_or(0);
            showResult(indexText(indexN));
            drawConstruction(*picture1, {radius, upperLeg, upperY, lowerLeg, lowerY, indexN}, stepCounter);
            relError = relativeError(upperLeg, lowerLeg);
            writeJournal(trials.store(indexN, upperLeg, lowerLeg));
        }
    }
    missingDataCheck();
}

void RefractionLabWindow::writeJournal(int entry)
{
    const refraction::TrialResult &trial = trials.entry(entry);
    // The lengths as the pupil typed them, in millimetres.
    const QString measured = QStringLiteral("R = %1; a = %2; b = %3").arg(text1->text(), text2->text(), text3->text());
    if (journalSheet.startsNewRecord())
        journalItems.clear();
    journalItems.append({int(journalItems.size()) + 1, measured, std::nullopt, trial.n, trial.deltaN});
    JournalRecord record;
    record.items = journalItems;
    journalSheet.write(record, indexText(trial.n) + QStringLiteral("; Δn =") + leadingBlankForm(trial.deltaN));
}

// ---------------------------------------------------------------------------------------------
// "Очистка" / "Стоп", "Справка"

void RefractionLabWindow::command2Click()
{
    // While the prism runs the button reads "Стоп": a pupil pressing it means the prism, not the
    // trials. It ends the animation, leaves the picture as it stands and takes its caption back;
    // the stored trials and the three boxes stay.
    if (animationRunning) {
        animationRunning = false;
        picture1->setPenWidth(1);
        command2->setText(QStringLiteral("Очистка"));
        return;
    }
    trials.clear();
    constructionDone = false;
    picture1->clear();
    picture1->setPenWidth(1);
    setConstructionScale(*picture1);
    drawAxisLines(*picture1);
    drawAxisTicks(*picture1, stepCounter);
    // The values held stay: only the boxes are emptied.
    text1->setText(QString());
    text2->setText(QString());
    text3->setText(QString());
    showResult(QString());
}

void RefractionLabWindow::command3Click()
{
    showMessage(helpText());
}

// ---------------------------------------------------------------------------------------------
// "Призма"

void RefractionLabWindow::command4Click()
{
    picture2->show();
    picture2->setScale(0, 0, 380, 100);
    setPrismScale(*picture1);
    picture1->clear();
    picture1->setBackColour(colours::LightGrey);
    constructionDone = false;
    radius = 100;
    delayFactor = 5;
    stepCounter = 1;
    trials.restartAtSecond();
    runPrismAnimation();
}

void RefractionLabWindow::runPrismAnimation()
{
    command2->setText(QStringLiteral("Стоп"));
    animationRunning = true;
    picture1->setPenWidth(3);
    // Pressed again while it runs, the driver restarts this loop in place on the drawing just
    // cleared above: one prism loop at most, however often the button is pressed.
    AnimationDriver::Steps steps;
    steps.running = [this] { return animationRunning; };
    steps.draw = [this] {
        delayFactor = hScroll1->value() / 2.0;
        drawPrismStep(*picture1, *picture2, stepCounter, rayColor);
    };
    // 6 ms at the slowest scroll value 2, 30 ms at 10.
    steps.delayMs = [this] { return int(std::lround(delayFactor * 6)); };
    AnimationDriver::get().run(this, kPrismLoop, std::move(steps));
}

// ---------------------------------------------------------------------------------------------
// A press on the drawing: the rays for a random index

void RefractionLabWindow::picture1MouseDown(double x, double y)
{
    if (x > 0)
        rayColor = colours::Red;
    else if (x < 0)
        rayColor = colours::Cyan;
    picture1->setPosition(0, 0);
    picture1->line(0, 0, x, y, false, rayColor);

    indexN = randomIndex(Platform::current().random());
    const PressedRay ray = pressedRay(x, y, indexN);
    picture1->setPosition(0, 0);
    picture1->line(0, 0, ray.x, ray.y, false, rayColor);

    showMessage(pressedRayText(indexN));
    radius = ray.distance;
    const PressedValues values = pressedValues(ray, x);
    text1->setText(localeForm(values.radius));
    text2->setText(localeForm(values.upperLeg));
    text3->setText(localeForm(values.lowerLeg));
}

// ---------------------------------------------------------------------------------------------
// "Сравнение результатов"

void RefractionLabWindow::command5Click()
{
    // Once per construction: a fresh "Пуск" is needed before the chart is drawn again.
    if (!constructionDone)
        return;
    if (!drawComparison(*picture1, trials, stepCounter)) {
        // No trial is stored (nothing entered, or just cleared): there is no average to draw.
        showMessage(nothingToCompareText());
        return;
    }
    constructionDone = false;
}

void RefractionLabWindow::backgroundClick()
{
    auto &registry = WindowRegistry::get();
    registry.hide(windows::lab4);
    registry.show(windows::research);
}

} // namespace lucheved
