// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The line spectra of the ten gases of the spectra window and the drawing of one gas, of the
// wavelength scale and of the marks the user clicked. Everything draws on the window's spectrum
// picture, whose x coordinate is the wavelength in nanometres (380 … 770) and whose y runs from
// −200 at the top to 200 at the bottom: the upper half shows the continuous spectrum (absorption
// lines black on it), the lower half is black (emission lines in their colours on it).

#include "model/gastables.h"

#include <vector>

namespace lucheved {

class DrawingSurface;

// DrawGasLines: every loaded line, emission below in the colour the surface shows at (λ, −100)
// just before the line is drawn (so a line inside an earlier absorption line comes out black),
// absorption above in black unless the exercise runs; then the wavelength scale.
//
// A cycle that draws several gases may leave the scale to the last of them: no colour that the
// lines read lies on the scale, and every scale pixel is written again by the last scale, so the
// picture comes out the same, nine scales faster.
enum class ScaleAfter { Yes, No };
void drawGasLines(DrawingSurface &surface, GasLineState &state, ScaleAfter scale = ScaleAfter::Yes);

// The white scale in nanometres across the top of the emission half: a base line, a tick every
// 2 nm, longer ticks every 10 nm and at every 50 nm a long tick and its number. Ends with pen width 1.
void drawWavelengthScale(DrawingSurface &surface);

// A clicked point: its x and its colour (a ColorRef as a number).
struct PickMark
{
    float wavelength;
    double colour;
};

// The mark of a click at x: from (x, 50) down to the bottom edge in the clicked colour.
void drawPickMark(DrawingSurface &surface, double x, ColorRef colour, int penWidth);
// All marks again, from (x, 100) to the bottom edge, as each lab-work cycle begins.
void redrawPickMarks(DrawingSurface &surface, const std::vector<PickMark> &picks, int slitWidth);

} // namespace lucheved
