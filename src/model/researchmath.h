// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The small formulas of the research window (Form1), free of widgets so they can be tested alone:
// where the first-order rays meet, the wavefront geometry of two slits, the wavelength a pupil's
// measurement gives, and the texts built from them.

#include <QString>

namespace lucheved::research {

// π to four places, as the wavefront arcs' angles are computed with it.
constexpr double kPi = 3.1415;

// Diffraction: a diffracted ray rises λ / 4.15 over the 300 units from grating to lens, and the lens
// turns the three parallel rays of one side towards one point of the screen, λ / 100 further out.
// The first-order maximum therefore stands at y = ±(λ / 4.15 + λ / 100) ≈ ±0.251 λ.
double diffractionMaximumY(double lambda);

// Interference: the radius step between neighbouring wavefronts, the screen (where the twentieth
// wavefront crosses the axis), the side fringes, and the angles of the drawn arcs (radians,
// counter-clockwise on screen; the arc passes through 0, facing the screen).
double wavefrontStep(double lambda);
double interferenceScreenX(double lambda);
double interferenceFringeY(double lambda);
double wavefrontArcStart(double lambda);
double wavefrontArcEnd(double lambda);
// The erasing arcs are wider than every drawn one.
double wavefrontEraseStart();
double wavefrontEraseEnd();

// The wavelength in whole nanometres that a measurement gives. gratingPeriod d in mm; clickY the
// height of the click (nm on a strip, drawing units on the pattern). A strip's nanometre scale is
// turned into the screen's first, then the grating formula λ = d · Y / X with X = 500 mm.
int computeWavelength(double gratingPeriod, double clickY, bool onStrip);
// A click on the pattern itself: 5 drawing units are 1 mm of Y.
int patternWavelength(double gratingPeriod, double clickY);

// Rounds to the nearest whole number, a tie to the even one (a press on the small strip).
int roundHalfEven(double value);

// Label1 in the measurement mode: the order k is written straight after "спектре".
QString measurementInstruction(const QString &order, double gratingPeriod);
// Label4 after a strip click: " 600нм жёлтый".
QString wavelengthText(int measuredWavelength, const QString &bandName);
// Label4 once an upper-strip construction has ended: "Y= 120 мм".
QString yText(double clickY);
// Text2: Y in mm, doubled for the second order.
QString legText(double rayTarget, double yDivisor, const QString &order);
// Label4 after a click on the pattern of the right colour: " .6 мкм".
QString micrometreText(int measuredWavelength);

} // namespace lucheved::research
