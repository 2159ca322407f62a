// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gaslines.h"

#include "drawing/drawingsurface.h"

#include <algorithm>
#include <cmath>

namespace lucheved {

void drawGasLines(DrawingSurface &surface, GasLineState &state, ScaleAfter scale)
{
    const int count = std::clamp(state.lineCount, 0, kMaxGasLines);
    for (int i = 0; i < count; ++i) {
        const double lambda = state.lineWavelength[i];
        // The colour the continuous spectrum shows there now: black if an absorption line of this
        // or an earlier gas already covers the wavelength.
        ColorRef colour = surface.pixelAt(lambda, -100);
        if (colour < 0)
            colour = colours::Black;
        state.lineColor[i] = colour;
        surface.setPenWidth(state.slitWidth);
        surface.plot(lambda, 0, colour);
        surface.line(0, 0, lambda, 200, false, colour);
        if (!state.mixtureMode) {
            surface.plot(lambda, -40, colours::Black);
            surface.line(0, 0, lambda, -200, false, colours::Black);
        }
    }
    surface.setPenWidth(1);
    if (scale == ScaleAfter::Yes)
        drawWavelengthScale(surface);
}

void drawWavelengthScale(DrawingSurface &surface)
{
    const ColorRef white = colours::White;
    surface.setPenWidth(1);
    surface.plot(380, 5, white);
    surface.line(0, 0, 400, 0, true, white);
    for (int i = 380; i <= 770; i += 2) {
        surface.setPenWidth(1);
        surface.plot(i, 5, white);
        surface.line(0, 0, 0, 20, true, white);
        if (i % 10 == 0) {
            surface.setPenWidth(2);
            surface.plot(i, 5, white);
            surface.line(0, 0, 0, 30, true, white);
        }
        if (i % 50 == 0) {
            surface.setPenWidth(2);
            surface.plot(i, 5, white);
            surface.line(0, 0, 0, 50, true, white);
            // The number stands left of its tick, below it; the dot only places the text and
            // takes the colour that is already there.
            const ColorRef below = surface.pixelAt(i, 150);
            surface.plot(i - 10, 65, below < 0 ? colours::Black : below);
            surface.printText({PrintItem(i)});
        }
    }
    surface.setPenWidth(1);
}

void drawPickMark(DrawingSurface &surface, double x, ColorRef colour, int penWidth)
{
    surface.setPenWidth(penWidth);
    surface.plot(x, 50, colour);
    surface.line(0, 0, 0, 150, true, colour);
}

void redrawPickMarks(DrawingSurface &surface, const std::vector<PickMark> &picks, int slitWidth)
{
    surface.setPenWidth(slitWidth);
    for (const PickMark &pick : picks) {
        const ColorRef colour = ColorRef(std::lround(pick.colour));
        surface.plot(pick.wavelength, 100, colour);
        surface.line(0, 0, 0, 100, true, colour);
    }
}

} // namespace lucheved
