// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The research window's measurement mode: the construction that runs while the pupil picks a
// colour on a strip or on the pattern, the wavelength and Y it gives, and the spectrum fan of
// white light ("Спектр").

#include "researchwindow.h"

#include "services/animationdriver.h"
#include "drawing/drawingsurface.h"
#include "model/numberformat.h"
#include "model/researchmath.h"
#include "model/spectralbands.h"
#include "researchdrawing.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace lucheved {

namespace {

constexpr ColorRef White = colours::White;
constexpr ColorRef LightGrey = colours::LightGrey;

} // namespace

// ---------------------------------------------------------------------------------------------
// Measurement

void ResearchWindow::command4Click()
{
    demoRunning = false;
    picture1->clear();
    pickedUpper = true;
    pickedLower = false;
    pickedPattern = false;
    spectrumShown = false;
    command6->setEnabled(true);
    setCommand8Help();
    gratingPeriod = typedNumber(text1->text());
    runMeasurement();
}

void ResearchWindow::stripClick(bool upper, double x, double y)
{
    pickedUpper = upper;
    pickedLower = !upper;
    pickedPattern = false;
    DrawingSurface *strip = upper ? picture3 : picture4;
    if (upper)
        strip->setScale(500, 761, 550, 381);
    else
        strip->setScale(500, 381, 550, 761);
    const ColorRef colour = sampleStrip(strip, x, y);
    (upper ? upperColour : lowerColour) = colour;
    labelColour = colour;
    clickY = std::abs(y);
    yDivisor = 20;

    // Y is shown only once this construction has ended (a construction restarted meanwhile
    // keeps this to do when it ends).
    if (upper)
        runMeasurement([this] { label4->setText(research::yText(clickY)); });
    else
        runMeasurement();
}

void ResearchWindow::picture1MouseDown(double x, double y)
{
    pickedPattern = true;
    pickedLower = false;
    pickedUpper = false;
    patternColour = picture1->pixelAt(x, y);
    labelColour = patternColour;
    clickY = std::abs(y);
    yDivisor = 5;
    setTextColour(label4, ColorRef(labelColour));
    if (patternColour == upperColour || patternColour == lowerColour || spectrumShown) {
        measuredWavelength = research::patternWavelength(gratingPeriod, clickY);
        label4->setText(research::micrometreText(measuredWavelength));
    } else {
        label4->setText(QStringLiteral("Выберите цвет"));
    }
    spectrumShown = false;
    runMeasurement();
}

void ResearchWindow::picture1MouseUp()
{
    spectrumShown = false;
}

void ResearchWindow::computeWavelength()
{
    measuredWavelength = research::computeWavelength(gratingPeriod, clickY, pickedUpper || pickedLower);
}

void ResearchWindow::measurementSetUp()
{
    DrawingSurface *p = picture1;
    demoRunning = true;
    p->setBackColour(LightGrey);
    textBuffer = research::measurementInstruction(text4->text(), gratingPeriod);
    label1->setText(textBuffer);
    p->setScale(0, -200, 1000, 200);
    research::drawAxisWithMarks(*p, 5, false);
    check1->setChecked(true);
}

void ResearchWindow::runMeasurement(std::function<void()> afterwards)
{
    measurementSetUp();
    AnimationDriver::Steps steps;
    steps.running = [this] { return demoRunning; };
    steps.draw = [this] { drawMeasurementStep(); };
    steps.delayMs = [this] { return frameDelayMs(); };
    steps.erase = [this] { eraseMeasurementRays(); };
    steps.finished = std::move(afterwards);
    // What a measurement step reads (the picked point and colours, d, k, the strips) and what it
    // writes into the boxes beside the picture: a pupil's typing there counts as a change, so the
    // next step writes the measured values back as it always has.
    steps.state = [this] {
        return stepStateOf({gratingPeriod, wavelength, double(pickedUpper), double(pickedLower),
                            double(pickedPattern), double(spectrumShown), clickY, double(upperColour),
                            double(lowerColour), double(waveColour), labelColour, yDivisor,
                            double(check1->isChecked()), double(picture3->isVisible()),
                            double(picture4->isVisible()), double(textColourOf(label4))},
                           {text4->text(), text2->text(), label4->text(), label5->text()});
    };
    steps.revision = [this] { return picture1->revision(); };
    AnimationDriver::get().run(this, int(LoopKind::Measurement), std::move(steps));
}

void ResearchWindow::drawMeasurementStep()
{
    DrawingSurface &p = *picture1;
    const double d = gratingPeriod;
    const bool secondOrder = text4->text() == QLatin1String("2");
    research::drawMeasurementGrating(p, d, wavelength);

    // The rays to the picked colour, the wavelength they give and Y.
    auto showMeasurement = [&] {
        computeWavelength();
        if (const SpectralBand *band = bandOf(researchNamingBands(), measuredWavelength))
            colourName = band->name;
    };
    // Texts are written only when they change, so a pupil can still select and copy them.
    auto setIfChanged = [](auto *control, const QString &text) {
        if (control->text() != text)
            control->setText(text);
    };
    auto showLeg = [&] {
        setIfChanged(label5, QStringLiteral("Y мм"));
        setIfChanged(text2, research::legText(rayTarget, yDivisor, text4->text()));
    };
    auto showWavelength = [&] {
        if (textColourOf(label4) != ColorRef(labelColour))
            setTextColour(label4, ColorRef(labelColour));
        setIfChanged(label4, research::wavelengthText(measuredWavelength, colourName));
    };
    // A strip's nanometres become drawing units on the screen through 3.96; the upper strip's
    // rays stop 2 units short of the point.
    if (pickedUpper) {
        rayTarget = wholePart(clickY);
        waveColour = upperColour;
        rayDivisor = 3.96;
        research::drawMirroredRays(p, 2000 * d, rayTarget / 3.96 - 2, waveColour, waveColour);
        showMeasurement();
        // Black (or nothing) picked reads as white.
        if (labelColour < 1)
            labelColour = White;
        showWavelength();
        showLeg();
    }
    if (pickedLower) {
        rayTarget = wholePart(clickY);
        waveColour = lowerColour;
        rayDivisor = 3.96;
        research::drawMirroredRays(p, 2000 * d, rayTarget / 3.96, waveColour, waveColour);
        showMeasurement();
        showWavelength();
        showLeg();
    }
    if (pickedPattern && !spectrumShown) {
        rayTarget = wholePart(clickY);
        rayDivisor = 1;
        research::drawMirroredRays(p, 2000 * d, rayTarget, waveColour, ColorRef(labelColour));
        showMeasurement();
        showLeg();
    }
    research::drawMeasurementScreen(p, d, secondOrder, LightGrey);
}

void ResearchWindow::eraseMeasurementRays()
{
    research::eraseMeasurementStep(*picture1, gratingPeriod, rayTarget, rayDivisor,
                                   pickedUpper || pickedLower || pickedPattern);
    showStrips(check1->isChecked());
}

// ---------------------------------------------------------------------------------------------
// The spectrum of white light: first-order rays of every wavelength, drawn in one pass

void ResearchWindow::command6Click()
{
    DrawingSurface *p = picture1;
    demoRunning = false;
    pickedUpper = true;
    spectrumShown = true;
    picture4->show();
    picture3->show();
    label1->setText(QStringLiteral(
        "Выберите мышкой цвет в спектре 1-го порядка. Период решётки равен 0,01 мм. Выберите катеты (X и Y) "
        "и определите длину волны в мкм. Кликните мышкой по полоске справа от спектра. Сравните с числом вверху."));
    p->setScale(0, -200, 1000, 200);
    research::drawAxisWithMarks(*p, 5, false);
    if (pickedLower) {
        setSweep(380);
    } else {
        picture3->setScale(500, 380, 550, 758);
        picture4->setScale(500, 758, 550, 380);
    }

    const double d = gratingPeriod;
    const double step = sweepStep > 0 ? sweepStep : 1;
    for (sweepWavelength = sweepFrom; sweepWavelength <= sweepTo; sweepWavelength += step) {
        // The grating as the last wavelength left it, then the rays of this one.
        research::drawMeasurementGrating(*p, d, wavelength);
        wavelength = sweepWavelength;
        const double lambda = wavelength;
        rayDivisor = 3.96;
        waveColour = sampleStrip(picture3, 510, lambda - 2);
        labelColour = sampleStrip(picture4, 510, lambda + 1);
        rayTarget = 758 - lambda;
        research::drawFanRays(*p, d, rayTarget, waveColour, ColorRef(labelColour));
        research::drawFanSlitBars(*p, lambda);
    }
    // The scale's step is kept in rayTarget here.
    rayTarget = research::drawMeasurementScreen(*p, d, false, colours::Grey);
}

} // namespace lucheved
