// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drawings of lab work 4, each a sequence of drawing-surface operations: the axes with their
// millimetre ticks, the circle construction, one step of the prism demonstration and the chart
// that compares the stored results. The window decides when; these decide what.

#include "drawing/qtcolor.h"

namespace lucheved {

class DrawingSurface;

namespace refraction {

class TrialTable;

// The construction drawn to scale: x and y from -100 to 100 mm, O in the middle, the boundary
// of the media on y = 0 and the normal on x = 0.
void setConstructionScale(DrawingSurface &p);

// The two axis lines, in black.
void drawAxisLines(DrawingSurface &p);
// The ticks every 2 mm with numbers every 10 mm (the vertical axis reads 100 at the top).
// counter is the window's shared loop variable.
void drawAxisTicks(DrawingSurface &p, int &counter);

// The air above, the glass below, the axes and the circle, as the radius is entered.
void drawRadiusSetUp(DrawingSurface &p, double radius, int &counter);

struct Construction
{
    double radius, upperLeg, upperY, lowerLeg, lowerY, indexN;
};
// The whole construction of "Пуск": the media (the glass grey, below when n >= 1), the axes, the
// circle, the incident ray with OA and the leg AE, the refracted ray with OC and the leg CD.
void drawConstruction(DrawingSurface &p, const Construction &c, int &counter);
// The incident ray, OA and the leg AE; and the same for the refracted ray (Enter in the boxes).
void drawIncidentSide(DrawingSurface &p, double upperLeg, double upperY);
void drawRefractedSide(DrawingSurface &p, double lowerLeg, double lowerY);

// The prism set-up: x and y from -300 to 300, cleared grey.
void setPrismScale(DrawingSurface &p);
// One step of the prism: the prism, white light falling on its left face, the ray of one colour
// through it and on to the screen, where the strokes build the spectrum up step by step.
// counter runs 2 … 349 and starts again; the colour is read from the strip at 350 - counter.
// Nothing is erased: each step draws over the last.
void drawPrismStep(DrawingSurface &p, const DrawingSurface &strip, int &counter, ColorRef &rayColour);

// The chart of the stored trials: for each, a green bar from n down to n - Δn and a red one up to
// n + Δn with their numbers, and a tick at n; then the average row. Only stored entries count.
// Returns false, drawing nothing, when no trial is stored.
bool drawComparison(DrawingSurface &p, const TrialTable &trials, int &counter);

} // namespace refraction
} // namespace lucheved
