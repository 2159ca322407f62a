// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "researchdrawing.h"

#include "drawing/drawingsurface.h"
#include "model/researchmath.h"

#include <optional>

namespace lucheved::research {

namespace {

constexpr ColorRef Black = colours::Black;
constexpr ColorRef White = colours::White;
constexpr ColorRef LightGrey = colours::LightGrey;
// The surface's foreground colour (black): lines the design draws "in the foreground".
constexpr std::optional<ColorRef> Fore = std::nullopt;

// A line from the current position + (dx1, dy1) to a point relative to that first point.
inline void lineBy(DrawingSurface &s, double dx1, double dy1, double x2, double y2, std::optional<ColorRef> c)
{
    s.line(dx1, dy1, x2, y2, true, c);
}
// A line from the current position to an absolute point.
inline void lineTo(DrawingSurface &s, double x, double y, std::optional<ColorRef> c)
{
    s.line(0, 0, x, y, false, c);
}

// A bar of 100 units to the right of the current position, drawn with pen width 3.
void barToTheRight(DrawingSurface &p, ColorRef colour)
{
    p.setPenWidth(3);
    lineBy(p, 0, 0, 100, 0, colour);
    p.setPenWidth(1);
}

// The three diffracted rays of one side (side −1 above the axis, +1 below): grating to lens,
// lens to the first-order maximum and, when withBars, the maximum's bar.
void diffractionRays(DrawingSurface &p, double lambda, int side, ColorRef colour, bool withBars)
{
    for (int counter = 1; counter <= 3; ++counter) {
        p.plot(200, side * 20 * counter, colour);
        lineBy(p, 0, 0, 300, side * (lambda / 4.15), colour);
        lineBy(p, 0, 0, 200, -side * (20 * counter - lambda / 100), colour);
        if (withBars)
            barToTheRight(p, colour);
    }
}

// The screen where the twentieth wavefront meets the axis, drawn (or erased) by one of the two
// wavefront runs.
struct WaveScreen
{
    bool shown = false;
    ColorRef plotColour = Black;
    std::optional<ColorRef> lineColour = Fore;
};

// Twenty wavefronts from the slit at sourceY; the twentieth is followed by the side fringe at
// fringeY, the screen (when given) and the central fringe (pen width 5), the pen then back at pen.
void wavefronts(DrawingSurface &p, double sourceY, double fringeY, double lambda, double start, double end,
                ColorRef colour, int pen, const WaveScreen &screen)
{
    const double step = research::wavefrontStep(lambda);
    const double screenX = research::interferenceScreenX(lambda);
    p.setPenWidth(pen);
    for (int counter = 1; counter <= 20; ++counter) {
        p.plot(200, sourceY, colour);
        p.arc(0, 0, counter * step, colour, start, end);
        if (counter == 20) {
            p.plot(screenX, fringeY, colour);
            lineBy(p, 0, 0, 100, 0, colour);
            if (screen.shown) {
                p.plot(screenX, -200, screen.plotColour);
                lineBy(p, 0, 0, 0, 400, screen.lineColour);
            }
            p.setPenWidth(5);
            p.plot(screenX, 0, colour);
            lineBy(p, 0, 0, 100, 0, colour);
            p.setPenWidth(pen);
        }
    }
}

// The millimetre scale of the screen: a mark every 5 units, longer ones every 25 and 50 units,
// numbers every 50 units on both sides of the axis.
void drawScreenScale(DrawingSurface &p, bool labelsDoubled, ColorRef labelMark)
{
    const double step = kScreenTickStep;
    for (int counter = 0; counter <= kScreenScaleMarks; ++counter) {
        const double y = step * counter;
        p.plot(700, -y, Black);
        lineBy(p, 0, 0, -5, 0, Black);
        if (counter % 10 == 0) {
            const int label = labelsDoubled ? counter * 2 : counter;
            p.plot(700, -y, Black);
            lineBy(p, 0, 0, -15, 0, Black);
            p.plot(-30, -10, labelMark, true);
            p.printText({label});
            p.plot(700, y, Black);
            lineBy(p, 0, 0, -15, 0, Black);
            p.plot(-30, -10, labelMark, true);
            p.printText({label});
        }
        p.plot(700, y, Black);
        lineBy(p, 0, 0, -5, 0, Black);
        if (counter % 5 == 0) {
            p.plot(700, -y, Black);
            lineBy(p, 0, 0, -10, 0, Black);
            p.plot(700, y, Black);
            lineBy(p, 0, 0, -10, 0, Black);
        }
    }
}

} // namespace

void drawEmptySetUp(DrawingSurface &p)
{
    // Grating plane, screen and optical axis.
    p.plot(200, 0, Black);
    lineBy(p, 0, -200, 0, 400, Fore);
    p.plot(700, 0, Black);
    lineBy(p, 0, -200, 0, 400, Fore);
    p.plot(0, 0, Black);
    lineBy(p, 0, 0, 1000, 0, Fore);
    // Distances from the grating along the axis, 0 to 900.
    for (int counter = 0; counter <= 9; ++counter) {
        p.plot(100 * counter + 200, 0, Black);
        lineBy(p, 0, -5, 0, 10, Fore);
        p.plot(100 * counter + 200, 5, Black);
        p.printText({100 * counter});
    }
    // Heights along the grating: 0 … -90 below the axis, 0 … 90 above.
    for (int counter = 0; counter <= 9; ++counter) {
        p.plot(200, 20 * counter, Black);
        lineBy(p, 0, 0, 5, 0, Fore);
        p.plot(175, 20 * counter - 5, Black);
        p.printText({-10 * counter});
    }
    for (int counter = 0; counter <= 9; ++counter) {
        p.plot(200, -20 * counter, Black);
        lineBy(p, 0, 0, 5, 0, Fore);
        p.plot(175, -20 * counter - 5, Black);
        p.printText({10 * counter});
    }
}

void drawAxisWithMarks(DrawingSurface &p, int labelOffset, bool labelInOrders)
{
    p.plot(0, 0, Black);
    lineBy(p, 0, 0, 1000, 0, Fore);
    for (int counter = 2; counter <= 9; ++counter) {
        p.plot(100 * counter, 0, Black);
        lineBy(p, 0, -5, 0, 10, Fore);
        p.plot(100 * counter, labelInOrders ? 0 : labelOffset, Black);
        p.printText({labelInOrders ? counter - 1 : 100 * counter - 200});
    }
}

void drawDemonstrationSetUp(DrawingSurface &p, bool labelInOrders)
{
    p.plot(0, 0, Black);
    lineBy(p, 0, -200, 0, 400, Fore);
    drawAxisWithMarks(p, 0, labelInOrders);
}

double drawScreen(DrawingSurface &p, bool labelsDoubled, ColorRef labelMark)
{
    p.setPenWidth(1);
    p.plot(700, -200, Black);
    lineBy(p, 0, 0, 0, 400, Fore);
    drawScreenScale(p, labelsDoubled, labelMark);
    p.setPenWidth(1);
    return kScreenTickStep;
}

void drawCentralBar(DrawingSurface &p, ColorRef colour)
{
    p.setPenWidth(3);
    p.plot(700, 0, colour);
    lineBy(p, 0, 0, 100, 0, colour);
    p.setPenWidth(1);
}

void drawGratingBars(DrawingSurface &p, Spacing spacing, double below, double above)
{
    for (int counter = 0; counter <= 9; ++counter) {
        p.plot(200, spacing.at(counter), Black);
        lineBy(p, 0, 0, 0, below, Black);
    }
    for (int counter = 0; counter <= 9; ++counter) {
        p.plot(200, -spacing.at(counter), Black);
        lineBy(p, 0, 0, 0, -above, Fore);
    }
}

void drawIncidentLight(DrawingSurface &p, Spacing spacing, ColorRef colour)
{
    for (int counter = 0; counter <= 9; ++counter) {
        p.plot(0, spacing.at(counter), colour);
        lineBy(p, 0, 0, 200, 0, colour);
    }
    for (int counter = 0; counter <= 9; ++counter) {
        p.plot(0, -spacing.at(counter), colour);
        lineBy(p, 0, 0, 200, 0, colour);
    }
}

void drawRayToScreen(DrawingSurface &p, double fromY, double toY, ColorRef startColour, ColorRef colour)
{
    p.plot(200, fromY, startColour);
    lineTo(p, 700, toY, colour);
    barToTheRight(p, colour);
}

void drawMirroredRays(DrawingSurface &p, double fromY, double reach, ColorRef startColour, ColorRef colour)
{
    drawRayToScreen(p, -fromY, -reach, startColour, colour);
    drawRayToScreen(p, fromY, reach, startColour, colour);
}

// ---------------------------------------------------------------------------------------------
// Diffraction by a grating

void drawDiffractionStep(DrawingSurface &p, const StepParams &step)
{
    const double lambda = step.lambda;
    const ColorRef wc = step.waveColour;

    // The grating: bars below the axis λ / 100 long, above λ / 200.
    p.setPenWidth(3);
    drawGratingBars(p, Spacing{}, lambda / 100, lambda / 200);
    p.setPenWidth(1);
    // Three rays on each side: grating to lens, lens to the first-order maximum, and its bar.
    diffractionRays(p, lambda, -1, wc, true);
    diffractionRays(p, lambda, +1, wc, true);
    drawCentralBar(p, wc);
    // White light falls on the grating.
    drawIncidentLight(p, Spacing{}, White);
    // Screen and lens, the lens as a double arrow.
    p.setPenWidth(3);
    p.plot(700, -200, Black);
    lineBy(p, 0, 0, 0, 400, Fore);
    p.plot(500, 0, Black);
    lineBy(p, 0, 0, 0, -190, Fore);
    lineBy(p, 0, 0, -10, 10, Fore);
    lineBy(p, 0, 0, 10, -10, Fore);
    lineBy(p, 0, 0, 10, 10, Fore);
    p.plot(500, 0, Black);
    lineBy(p, 0, 0, 0, 190, Fore);
    lineBy(p, 0, 0, -10, -10, Fore);
    lineBy(p, 0, 0, 10, 10, Fore);
    lineBy(p, 0, 0, 10, -10, Fore);
    p.setPenWidth(1);
    // The central maximum is white.
    drawCentralBar(p, White);
    drawScreen(p, false, LightGrey);
}

void eraseDiffractionStep(DrawingSurface &p, const StepParams &step)
{
    const double lambda = step.lambda;
    p.plot(200, -200, LightGrey);
    lineBy(p, 0, 0, 0, 400, LightGrey);
    diffractionRays(p, lambda, -1, LightGrey, !step.keepBars);
    diffractionRays(p, lambda, +1, LightGrey, !step.keepBars);
    p.setPenWidth(1);
    drawCentralBar(p, LightGrey);
}

// ---------------------------------------------------------------------------------------------
// Interference from two slits

void drawInterferenceStep(DrawingSurface &p, const StepParams &step)
{
    const double lambda = step.lambda;
    const ColorRef wc = step.waveColour;

    // The barrier with two slits, open between |y| = λ / 40 and |y| = 20.
    p.setPenWidth(3);
    for (int counter = 0; counter <= 1; ++counter) {
        p.plot(200, 20 * counter, Black);
        lineBy(p, 0, 0, 0, lambda / 40, Black);
    }
    lineBy(p, 0, 0, 0, 200, Black);
    for (int counter = 0; counter <= 1; ++counter) {
        p.plot(200, -20 * counter, Black);
        lineBy(p, 0, 0, 0, -lambda / 40, Fore);
    }
    lineBy(p, 0, 0, 0, -200, Black);

    // Twenty wavefronts from each slit; the twentieth reaches the screen on the axis. The upper
    // run draws the screen.
    const double start = research::wavefrontArcStart(lambda);
    const double end = research::wavefrontArcEnd(lambda);
    const double fringeY = research::interferenceFringeY(lambda);
    wavefronts(p, -20, -fringeY, lambda, start, end, wc, 3, WaveScreen{true, Black, Fore});
    wavefronts(p, 20, fringeY, lambda, start, end, wc, 3, WaveScreen{});
    // The light falling on the barrier, in the colour of the wave.
    p.setPenWidth(1);
    drawIncidentLight(p, Spacing{}, wc);
}

void eraseInterferenceStep(DrawingSurface &p, const StepParams &step)
{
    const double lambda = step.lambda;
    // The barrier line is erased thin: its outer pixels stay until the next step draws it again.
    p.plot(200, -200, LightGrey);
    lineBy(p, 0, 0, 0, 400, LightGrey);
    // The erasing arcs are wider than every drawn one; the lower run erases the screen.
    const double start = research::wavefrontEraseStart();
    const double end = research::wavefrontEraseEnd();
    const double fringeY = research::interferenceFringeY(lambda);
    wavefronts(p, -20, -fringeY, lambda, start, end, LightGrey, 6, WaveScreen{});
    wavefronts(p, 20, fringeY, lambda, start, end, LightGrey, 6, WaveScreen{true, LightGrey, LightGrey});
}

// ---------------------------------------------------------------------------------------------
// Measurement and the spectrum fan

void drawMeasurementGrating(DrawingSurface &p, double gratingPeriod, double wavelength)
{
    // Its lines are 2000 · d apart (20 units for d = 0.01 mm).
    p.setPenWidth(3);
    drawGratingBars(p, Spacing{2000, gratingPeriod}, wavelength / 200, wavelength / 200);
    p.setPenWidth(1);
}

double drawMeasurementScreen(DrawingSurface &p, double gratingPeriod, bool secondOrder, ColorRef labelMark)
{
    // Central maximum, white light on the grating, the screen and its millimetre scale.
    drawCentralBar(p, White);
    drawIncidentLight(p, Spacing{2000, gratingPeriod}, White);
    return drawScreen(p, secondOrder, labelMark);
}

void eraseMeasurementStep(DrawingSurface &p, double gratingPeriod, double rayTarget, double rayDivisor,
                          bool raysShown)
{
    if (raysShown) {
        const double divisor = rayDivisor != 0.0 ? rayDivisor : 1.0;
        // The erasing lines start at the height that the screen scale's loop index reaches after
        // its last mark, as they always have (for d = 0.01 mm far beyond the picture's edge).
        const double fromY = Spacing{2000, gratingPeriod}.at(kScreenScaleMarks + 1);
        p.setPenWidth(1);
        p.plot(200, -fromY, LightGrey);
        lineTo(p, 700, -rayTarget / divisor, LightGrey);
        p.plot(200, fromY, LightGrey);
        lineTo(p, 700, rayTarget / divisor, LightGrey);
        p.setPenWidth(3);
    }
    drawCentralBar(p, LightGrey);
}

void drawFanRays(DrawingSurface &p, double gratingPeriod, double rayTarget, ColorRef upperColour,
                 ColorRef lowerColour)
{
    // Both first-order rays end 93.1 units further out than a measured ray would.
    p.setPenWidth(1);
    drawRayToScreen(p, 2000 * gratingPeriod, rayTarget / 3.96 + 93.1, lowerColour, lowerColour);
    drawRayToScreen(p, -(2000 * gratingPeriod), -(rayTarget / 3.96 + 93.1), upperColour, upperColour);
}

void drawFanSlitBars(DrawingSurface &p, double lambda)
{
    drawGratingBars(p, Spacing{}, lambda / 100, lambda / 200);
}

} // namespace lucheved::research
