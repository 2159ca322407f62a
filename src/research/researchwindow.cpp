// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "researchwindow.h"

#include "services/animationdriver.h"
#include "services/platform.h"
#include "shell/windowregistry.h"
#include "assets/pictures.h"
#include "drawing/drawingsurface.h"
#include "model/numberformat.h"
#include "model/spectralbands.h"
#include "model/researchmath.h"
#include "model/windownames.h"
#include "researchdrawing.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

#include <memory>

namespace lucheved {

namespace {

using K = ControlKind;

// Design positions for a 993 × 567 client area; the layout rule moves most of them at once. The
// window is designed two pixels taller, 993 × 569: the instruction, kept whole at the bottom edge,
// then starts just under the drawing's frame instead of over it.
const ControlSpec kControls[] = {
    {"Picture1", K::PictureBorder, nullptr, 8, 8, 745, 457, 12},
    {"HScroll1", K::HScroll, nullptr, 680, 472, 137, 33},
    // The small strip lies over the lower half of the scroll bar, under its track.
    {"Picture2", K::PictureBorder, nullptr, 696, 488, 100, 30},
    {"Label2", K::Label, u"Label2", 536, 472, 81, 33, 12},
    {"Label3", K::Label, u"Label3", 608, 472, 65, 33, 12},
    {"Check1", K::Check, u"Спектр", 584, 496, 89, 25, 12},
    {"Command5", K::Button, u"Стоп", 576, 528, 97, 33, 13.5},
    {"Command6", K::Button, u"Спектр", 696, 528, 105, 25, 12},
    {"Command1", K::Button, u"Очистка рисунка", 840, 504, 105, 49, 12},
    {"Command2", K::Button, u"Дифракция", 832, 456, 137, 33, 9.75},
    {"Command3", K::Button, u"Интерференция", 832, 408, 137, 33, 9.75},
    {"Command4", K::Button, u"Исследование", 832, 368, 137, 33, 9.75},
    {"Command9", K::Button, u"Лаб. работа6", 752, 368, 73, 41, 9.75, colours::Cyan},
    {"Command10", K::Button, u"Лаб. работа7", 752, 416, 73, 41, 9.75, colours::Cyan},
    {"Command11", K::Button, u"Лаб. работа4", 752, 320, 73, 41, 9.75, colours::Cyan},
    {"Command7", K::Button, u"Справка", 832, 8, 113, 33, 12, colours::White},
    {"Command8", K::Button, u"Калькулятор", 848, 160, 129, 33, 12},
    {"Label10", K::Label, nullptr, 760, 80, 49, 217, 0, colours::LightCyan},
    {"Command12", K::Button, u"Инструкция", 776, 80, 17, 217, 12},
    {"Label6", K::Label, u"Длина волны/Цвет", 832, 48, 113, 41, 12},
    {"Label4", K::Label, u"Label4", 832, 96, 145, 49, 12, colours::White},
    {"Label8", K::Label, u"d=", 848, 208, 33, 25, 13.5},
    {"Text1", K::Text, u"0.01", 888, 208, 73, 33, 13.5},
    {"Label9", K::Label, u"k=", 848, 248, 33, 33, 13.5},
    {"Text4", K::Text, u"1", 888, 248, 41, 33, 13.5},
    {"Label5", K::Label, u"Y=", 842, 288, 45, 33, 13.5, colours::White},
    {"Text2", K::Text, nullptr, 888, 288, 89, 33, 12},
    {"Label7", K::Label, u"X=", 842, 328, 45, 33, 13.5, colours::White},
    {"Text3", K::Text, nullptr, 888, 328, 89, 33, 12},
    {"Label1", K::Label, u"Label1", 40, 464, 489, 105, 12, colours::White},
    // The two first-order strips beside the screen, inside the picture.
    within("Picture1", {"Picture3", K::PictureBorder, nullptr, 520, 10.7, 33, 109}),
    within("Picture1", {"Picture4", K::Picture, nullptr, 520, 334, 31, 109}),
};

// Distances of the controls from the right and bottom edges of the client area.
const Anchor kLayout[] = {
    {"Command1", 133.3, 53.3},  {"Command2", 133.3, 113.3}, {"Command3", 133.3, 160},
    {"Command4", 133.3, 200},   {"Command9", 226.7, 200},   {"Command10", 226.7, 153.3},
    {"Command11", 226.7, 246.7}, {"Command5", 366.7, 40},   {"Command6", 240, 40},
    {"Command7", 120, 553.3},   {"Command8", 153.3, 400},   {"Text1", 100, 360},
    {"Text4", 100, 320},        {"Text2", 100, 276.7},      {"Text3", 100, 236.7},
    {"Check1", 366.7, 66.7},    {"HScroll1", 266.7, 93.3},  {"Picture2", 250, 74.7},
    {"Label2", 373.3, 93.3},    {"Label3", 326.7, 93.3},    {"Label4", 153.3, 466.7},
    {"Label6", 146.7, 510},     {"Label8", 146.7, 351.3},   {"Label9", 146.7, 320},
    {"Label5", 146.7, 276.7},   {"Label7", 146.7, 236.7},   {"Label1", 933.3, 93.3},
};

constexpr ColorRef Black = colours::Black;
constexpr ColorRef LightGrey = colours::LightGrey;

// Every step of the demonstrations and of the measurement construction waits 4 ms.
constexpr int kFrameDelayMs = 4;

} // namespace

ResearchWindow::ResearchWindow()
    : FormWindow(windows::research, 993, 569)
{
    buildControls(this, kControls);
    picture1 = control<DrawingSurface>("Picture1");
    picture1->setForeColour(Black);
    picture1->setFontSize(12);
    picture1->setBackColour(LightGrey);
    addMarkPicture("Image1", 0, 424, picture1);

    picture2 = control<DrawingSurface>("Picture2");
    picture3 = control<DrawingSurface>("Picture3");
    picture4 = control<DrawingSurface>("Picture4");
    picture2->setPicture(assets::researchStripHorizontal(), [](qreal r) { return assets::researchStripHorizontal(r); });
    picture3->setPicture(assets::researchStripUpper(), [](qreal r) { return assets::researchStripUpper(r); });
    picture4->setPicture(assets::researchStripLower(), [](qreal r) { return assets::researchStripLower(r); });
    for (DrawingSurface *strip : {picture2, picture3, picture4})
        strip->setCursor(Qt::CrossCursor);
    picture1->setCursor(Qt::CrossCursor);

    // "Y мм" and "X мм" stay on one line in their narrow boxes.
    control<QLabel>("Label5")->setWordWrap(false);
    control<QLabel>("Label7")->setWordWrap(false);

    hScroll1 = control<QScrollBar>("HScroll1");
    hScroll1->setRange(381, 759);
    hScroll1->setSingleStep(1);
    hScroll1->setPageStep(10);
    hScroll1->setValue(759);
    check1 = control<QCheckBox>("Check1");
    label1 = control<QLabel>("Label1");
    label2 = control<QLabel>("Label2");
    label4 = control<QLabel>("Label4");
    // The measured wavelength and its colour's name are written in that colour.
    control<ClickableLabel>("Label4")->setOutlined(true);
    label5 = control<QLabel>("Label5");
    text1 = control<QLineEdit>("Text1");
    // The window opens on the measurement construction, before any button has read the period:
    // it starts with the period its box shows, so the instruction does not say 0 mm and a strip
    // pressed at once does not measure 0 nm.
    gratingPeriod = typedNumber(text1->text());
    text2 = control<QLineEdit>("Text2");
    text3 = control<QLineEdit>("Text3");
    text4 = control<QLineEdit>("Text4");
    command5 = control<QPushButton>("Command5");
    command6 = control<QPushButton>("Command6");
    command8 = control<QPushButton>("Command8");
    command6->setIcon(assets::spectrumButtonIcon());
    command6->setIconSize(assets::spectrumButtonPicture().size());

    auto button = [this](const char *name) { return control<QPushButton>(name); };
    connect(hScroll1, &QScrollBar::valueChanged, this, &ResearchWindow::hScroll1Change);
    connect(picture2, &DrawingSurface::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double) { picture2MouseDown(x); });
    connect(picture2, &DrawingSurface::clicked, this, &ResearchWindow::picture2Click);
    connect(check1, &QCheckBox::toggled, this, &ResearchWindow::check1Click);
    connect(button("Command1"), &QPushButton::clicked, this, &ResearchWindow::command1Click);
    connect(button("Command2"), &QPushButton::clicked, this, &ResearchWindow::command2Click);
    connect(button("Command3"), &QPushButton::clicked, this, &ResearchWindow::command3Click);
    connect(button("Command4"), &QPushButton::clicked, this, &ResearchWindow::command4Click);
    connect(command5, &QPushButton::clicked, this, &ResearchWindow::command5Click);
    connect(command6, &QPushButton::clicked, this, &ResearchWindow::command6Click);
    connect(picture3, &DrawingSurface::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { stripClick(true, x, y); });
    connect(picture4, &DrawingSurface::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { stripClick(false, x, y); });
    connect(picture1, &DrawingSurface::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { picture1MouseDown(x, y); });
    connect(picture1, &DrawingSurface::mouseUp, this, &ResearchWindow::picture1MouseUp);
    connect(this, &FormWindow::backgroundClicked, this, &ResearchWindow::backgroundClick);

    // The doors to the other windows.
    connect(button("Command9"), &QPushButton::clicked, this, &ResearchWindow::command9Click);
    connect(button("Command10"), &QPushButton::clicked, this, &ResearchWindow::command10Click);
    connect(button("Command11"), &QPushButton::clicked, this, &ResearchWindow::command11Click);
    connect(button("Command7"), &QPushButton::clicked, this, &ResearchWindow::command7Click);
    connect(button("Command12"), &QPushButton::clicked, this, &ResearchWindow::command12Click);
    connect(control<ClickableLabel>("Label10"), &ClickableLabel::clicked, this, &ResearchWindow::command12Click);
    connect(command8, &QPushButton::clicked, this, &ResearchWindow::command8Click);

    m_measurementStart.setSingleShot(true);
    m_measurementStart.setInterval(0);
    connect(&m_measurementStart, &QTimer::timeout, this, &ResearchWindow::startMeasurementAfterResize);

    // Loading.
    picture3->hide();
    picture4->hide();
    paused = false;
    picture1->setScale(0, -200, 1000, 200);
    picture2->setScale(381, 0, 759, 50);
    picture3->setScale(500, 381, 550, 761);
    picture4->setScale(500, 761, 550, 381);
    wavelength = hScroll1->value();
    demoRunning = false;
    yDivisor = 5;
    setCommand8Help();
    setSweep(382);
    pickedUpper = true;
    pickedLower = false;
    pickedPattern = false;
    spectrumShown = false;
    label2->setText(localeForm(hScroll1->value() / 1000.0));
    control<QLabel>("Label3")->setText(QStringLiteral("мкм"));
    control<QLabel>("Label7")->setText(QStringLiteral("X мм"));
    label5->setText(QStringLiteral("Y мм"));
    text3->setText(QStringLiteral("500"));
}

// ---------------------------------------------------------------------------------------------
// Layout

void ResearchWindow::resizeEvent(QResizeEvent *event)
{
    FormWindow::resizeEvent(event);
    layoutControls();
    // Every resize, the first display included, draws the measurement construction. It starts
    // from the event loop rather than inside this event: the first resize arrives before the
    // window is mapped, and a loop running here would keep it unmapped; while the user drags a
    // corner the many resizes start it once.
    m_measurementStart.start();
}

void ResearchWindow::layoutControls()
{
    applyAnchors(this, kLayout);
    placeAt(picture1, 6.7, 6.7);
}

void ResearchWindow::startMeasurementAfterResize()
{
    if (Platform::quitting())
        return;
    // A construction already running starts afresh in place (the driver sees to it).
    runMeasurement();
}

// ---------------------------------------------------------------------------------------------
// Small handlers

void ResearchWindow::setCommand8Help()
{
    command8->setText(QStringLiteral("Помощь"));
}

void ResearchWindow::showStrips(bool visible)
{
    picture4->setVisible(visible);
    picture3->setVisible(visible);
}

ColorRef ResearchWindow::sampleStrip(DrawingSurface *strip, double x, double y) const
{
    return strip->pixelAt(x, y);
}

void ResearchWindow::hScroll1Change(int value)
{
    label2->setText(localeForm(value / 1000.0));
    pickedUpper = false;
    pickedLower = false;
    pickedPattern = false;
    waveColour = sampleStrip(picture3, 502, value);
    labelColour = sampleStrip(picture4, 502, value);
}

void ResearchWindow::picture2MouseDown(double x)
{
    hScroll1->setValue(research::roundHalfEven(qBound(-1.0e6, x, 1.0e6)));
}

void ResearchWindow::picture2Click()
{
    picture2->setScale(381, 0, 759, 50);
}

void ResearchWindow::check1Click()
{
    picture3->show();
    picture4->show();
}

void ResearchWindow::command5Click()
{
    if (paused) {
        command5->setText(QStringLiteral("Стоп"));
        paused = false;
    } else {
        command5->setText(QStringLiteral("Пуск"));
        paused = true;
    }
    setCommand8Help();
    picture1->setScale(0, -200, 1000, 200);
}

void ResearchWindow::backgroundClick()
{
    auto &registry = WindowRegistry::get();
    registry.hide(windows::research);
    registry.show(windows::menu);
    registry.hide(windows::spectra);
}

int ResearchWindow::runningLoops() const
{
    return AnimationDriver::get().runningIn(this);
}

int ResearchWindow::frameDelayMs() const
{
    return kFrameDelayMs;
}

// The fan of white light is swept nanometre by nanometre up to 758 nm: from 382 nm when the
// window opens, from 380 nm once the picture has been cleared.
void ResearchWindow::setSweep(double from)
{
    sweepFrom = from;
    sweepTo = 758;
    sweepStep = 1;
}

// ---------------------------------------------------------------------------------------------
// Clearing: the empty set-up

void ResearchWindow::command1Click()
{
    pickedUpper = false;
    showStrips(check1->isChecked());
    setSweep(380);
    demoRunning = false;
    setCommand8Help();
    picture1->clear();
    picture1->setScale(0, -200, 1000, 200);
    command6->setEnabled(true);
    research::drawEmptySetUp(*picture1);
    wavelength = hScroll1->value();
}

// ---------------------------------------------------------------------------------------------
// Diffraction by a grating

void ResearchWindow::command2Click()
{
    runDemonstration(LoopKind::Diffraction, QStringLiteral("Схема хода лучей  при дифракции света"));
}

// Both demonstrations: the empty picture with the grating (or slit) plane, the axis and its marks,
// then step after step: draw, wait, erase, until the running flag is cleared.
void ResearchWindow::runDemonstration(LoopKind kind, const QString &title)
{
    const bool diffraction = kind == LoopKind::Diffraction;
    DrawingSurface *p = picture1;
    demoRunning = true;
    gratingPeriod = typedNumber(text1->text());
    pickedUpper = false;
    setCommand8Help();
    command6->setEnabled(false);
    p->setBackColour(LightGrey);
    label1->setText(title);
    p->setScale(0, -200, 1000, 200);
    // Read at y = λ, the upper strip gives the colour of λ (the diffraction rays take it there).
    if (diffraction)
        picture3->setScale(500, 761, 550, 380);
    // The interference drawing labels its marks in orders, the diffraction drawing in units.
    research::drawDemonstrationSetUp(*p, !diffraction);
    check1->setChecked(false);

    // The wavelength a step was drawn with, for its erasing after the wait.
    auto lambda = std::make_shared<double>(wavelength);
    AnimationDriver::Steps steps;
    steps.running = [this] { return demoRunning; };
    steps.draw = [this, diffraction, lambda] {
        if (diffraction)
            drawDiffractionStep();
        else
            drawInterferenceStep();
        *lambda = wavelength;
    };
    steps.delayMs = [this] { return frameDelayMs(); };
    // Whoever ended the loop during the wait has drawn the picture anew: nothing of the step is
    // left to erase, and erasing would cut into that new drawing (the driver tests the flag first).
    steps.erase = [this, diffraction, lambda] {
        if (!paused) {
            if (diffraction)
                eraseDiffractionStep(*lambda);
            else
                eraseInterferenceStep(*lambda);
        }
        picture1->setPenWidth(1);
    };
    // The picture of a step follows from the wavelength, the strip box, the pause and the strips'
    // colours; drawn over by anyone, the picture's revision tells.
    steps.state = [this] {
        return stepStateOf({double(hScroll1->value()), double(check1->isChecked()), double(paused),
                            double(picture3->revision()), double(picture3->isVisible()),
                            double(picture4->isVisible())});
    };
    steps.revision = [this] { return picture1->revision(); };
    AnimationDriver::get().run(this, int(kind), std::move(steps));
}

void ResearchWindow::drawDiffractionStep()
{
    showStrips(check1->isChecked());
    const double lambda = wavelength = hScroll1->value();
    waveColour = sampleStrip(picture3, 510, lambda + 2);
    labelColour = waveColour;
    rayDivisor = 4.15;
    research::drawDiffractionStep(*picture1, {lambda, waveColour});
}

void ResearchWindow::eraseDiffractionStep(double lambda)
{
    rayDivisor = 4.15;
    research::eraseDiffractionStep(*picture1, {lambda, waveColour, check1->isChecked()});
}

// ---------------------------------------------------------------------------------------------
// Interference from two slits

void ResearchWindow::command3Click()
{
    runDemonstration(LoopKind::Interference, QStringLiteral("Схема хода волн  при интерференции света"));
}

void ResearchWindow::drawInterferenceStep()
{
    showStrips(check1->isChecked());
    const double lambda = wavelength = hScroll1->value();
    if (const SpectralBand *band = bandOf(researchColourBands(), lambda))
        waveColour = band->colour;
    wavefrontStep = research::wavefrontStep(lambda);
    research::drawInterferenceStep(*picture1, {lambda, waveColour});
}

void ResearchWindow::eraseInterferenceStep(double lambda)
{
    research::eraseInterferenceStep(*picture1, {lambda, waveColour});
}

} // namespace lucheved
