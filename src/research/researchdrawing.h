// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drawing steps of the research window, as free functions over its picture: the empty set-up,
// the diffraction and interference steps and their erasing, and the pieces the measurement
// construction and the spectrum fan are built from. They draw and read nothing but the surface
// and their parameters; the window keeps the state and decides what is drawn when.
//
// The picture's user coordinates run from (0, −200) at the top-left to (1000, 200): the grating
// (or the slits) stands at x = 200, the lens at 500, the screen at 700, and y grows downward.

#include "drawing/qtcolor.h"

namespace lucheved {

class DrawingSurface;

namespace research {

// What one step of a demonstration reads of the window.
struct StepParams
{
    double lambda = 0;          // nm, the wavelength the step is drawn (or was drawn) with
    ColorRef waveColour = 0;    // the colour of that wavelength
    bool keepBars = false;      // "Спектр" ticked: erasing leaves the maximum bars standing
};

// Heights along the grating: index i stands at step · i · scale (20 units apart for the
// demonstrations, 2000 · d for the measurement with the period d in mm).
struct Spacing
{
    double step = 20;
    double scale = 1;
    double at(int i) const { return step * i * scale; }
};

// The number of marks of the screen's millimetre scale on each side of the axis, 5 units apart.
constexpr int kScreenScaleMarks = 40;
constexpr double kScreenTickStep = 5;

// "Очистка рисунка": grating plane, screen, axis and their labelled marks.
void drawEmptySetUp(DrawingSurface &p);
// The axis and the distance marks at x = 200 … 900, labelled 0 … 700 from the grating (below the
// axis by labelOffset) or, for the interference, in orders 1 … 8.
void drawAxisWithMarks(DrawingSurface &p, int labelOffset, bool labelInOrders);
// The set-up of both demonstrations: the left edge line at x = 0, then the axis with its marks
// (in orders for the interference).
void drawDemonstrationSetUp(DrawingSurface &p, bool labelInOrders);
// The screen at x = 700 and its millimetre scale; labels doubled for the second order. Returns the
// scale's step (5 units), which the window keeps.
double drawScreen(DrawingSurface &p, bool labelsDoubled, ColorRef labelMark);
// The bar of the central maximum on the screen (pen width 3, left at 1).
void drawCentralBar(DrawingSurface &p, ColorRef colour);
// The grating's bars: below the axis `below` long, above it `above` long (the caller sets the pen).
void drawGratingBars(DrawingSurface &p, Spacing spacing, double below, double above);
// Parallel light falling on the grating from the left, ten rays on each side of the axis.
void drawIncidentLight(DrawingSurface &p, Spacing spacing, ColorRef colour);
// One ray from the grating at height fromY to the screen at toY, and its bar on the screen
// (the start point plotted in startColour, the ray and the bar in colour).
void drawRayToScreen(DrawingSurface &p, double fromY, double toY, ColorRef startColour, ColorRef colour);
// The pair of first-order rays of the measurement, mirrored about the axis: from ±fromY on the
// grating to ∓reach on the screen (the upper one first).
void drawMirroredRays(DrawingSurface &p, double fromY, double reach, ColorRef startColour, ColorRef colour);

// Diffraction by a grating: one step and its erasing.
void drawDiffractionStep(DrawingSurface &p, const StepParams &step);
void eraseDiffractionStep(DrawingSurface &p, const StepParams &step);

// Interference from two slits: one step and its erasing.
void drawInterferenceStep(DrawingSurface &p, const StepParams &step);
void eraseInterferenceStep(DrawingSurface &p, const StepParams &step);

// The measurement construction: the grating of period d (mm) with bars of wavelength / 200.
void drawMeasurementGrating(DrawingSurface &p, double gratingPeriod, double wavelength);
// What follows the rays: the white central bar, the incident light, the screen and its scale.
// Returns the scale's step.
double drawMeasurementScreen(DrawingSurface &p, double gratingPeriod, bool secondOrder,
                             ColorRef labelMark);
// Erases the two rays of a pick (when raysShown) and the central bar.
void eraseMeasurementStep(DrawingSurface &p, double gratingPeriod, double rayTarget, double rayDivisor,
                          bool raysShown);

// One wavelength of the spectrum fan: the grating bars as the last wavelength left them, then its
// two first-order rays, then the bars of the slits at 20 units. lambda in nm.
void drawFanRays(DrawingSurface &p, double gratingPeriod, double rayTarget, ColorRef upperColour,
                 ColorRef lowerColour);
void drawFanSlitBars(DrawingSurface &p, double lambda);

} // namespace research
} // namespace lucheved
