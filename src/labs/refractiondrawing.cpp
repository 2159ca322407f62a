// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "refractiondrawing.h"

#include "drawing/drawingsurface.h"
#include "model/refraction.h"

#include <algorithm>

namespace lucheved::refraction {

namespace {

using namespace colours;

// A line between two absolute points; the drawing position ends at the second.
void segment(DrawingSurface &p, double x1, double y1, double x2, double y2, ColorRef c)
{
    p.setPosition(x1, y1);
    p.line(0, 0, x2, y2, false, c);
}

// A filled box with the two points as corners; the position ends at the second.
void box(DrawingSurface &p, double x1, double y1, double x2, double y2, ColorRef c)
{
    p.setPosition(x1, y1);
    p.line(0, 0, x2, y2, false, c, true);
}

// A word printed from the point (no dot there: on the glass a dot of the air's colour would show).
void label(DrawingSurface &p, double x, double y, const char *text)
{
    p.setPosition(x, y);
    p.printText({text});
}

void mediaLabels(DrawingSurface &p, bool glassBelow)
{
    label(p, -90, glassBelow ? -90 : 90, "Воздух");
    label(p, -90, glassBelow ? 90 : -90, "Стекло");
}

} // namespace

void setConstructionScale(DrawingSurface &p)
{
    p.setScale(-100, -100, 100, 100);
}

void drawAxisLines(DrawingSurface &p)
{
    segment(p, -100, 0, 100, 0, Black);
    segment(p, 0, -100, 0, 100, Black);
}

void drawAxisTicks(DrawingSurface &p, int &counter)
{
    for (counter = -100; counter <= 100; counter += 2) {
        const int j = counter;
        segment(p, j, 0, j, j % 10 == 0 ? -4 : -2, Black);
        // The numbers are 10 units apart, about as wide as "-100 ": one at an end of the axis
        // would be cut by the edge or, pushed inside, lie over its neighbour; there it is left out.
        if (j % 10 == 0) {
            const PrintItem number(j);
            const double left = p.scale().toPixelX(j - 4);
            if (left >= 0 && left + p.textWidth(number.text) <= p.scale().width()) {
                p.setPosition(j - 4, 2);
                p.printText({number});
            }
        }
    }
    // The vertical axis reads upwards: 100 at the top.
    for (counter = -100; counter <= 100; counter += 2) {
        const int j = counter;
        const bool long10 = j % 10 == 0 && j != 0;
        segment(p, 0, j, long10 ? 4 : 2, j, Black);
        if (long10) {
            p.setPosition(-10, j - 2);
            p.printText({-j});
        }
    }
}

void drawRadiusSetUp(DrawingSurface &p, double radius, int &counter)
{
    p.clear();
    p.setPenWidth(1);
    setConstructionScale(p);
    drawAxisLines(p);
    box(p, -100, 0, 100, 100, LightGrey);
    mediaLabels(p, true);
    drawAxisTicks(p, counter);
    p.setPenWidth(2);
    // A radius of 0 or less is no circle.
    if (radius > 0)
        p.arcAt(0, 0, radius, Black);
}

void drawIncidentSide(DrawingSurface &p, double upperLeg, double upperY)
{
    segment(p, 0, 0, 1.5 * upperLeg, 1.5 * upperY, Cyan);
    segment(p, 0, 0, upperLeg, upperY, Cyan);
    p.line(0, 0, 0, upperY, false, Red);
}

void drawRefractedSide(DrawingSurface &p, double lowerLeg, double lowerY)
{
    segment(p, 0, 0, 1.5 * lowerLeg, 1.5 * lowerY, Cyan);
    segment(p, 0, 0, lowerLeg, lowerY, Cyan);
    p.line(0, 0, 0, lowerY, false, Red);
}

void drawConstruction(DrawingSurface &p, const Construction &c, int &counter)
{
    // The media: glass is the denser one, so with n < 1 the pupil's "glass" is above.
    const bool glassBelow = c.indexN >= 1;
    // A box from y = 0 up to -100 leaves the picture's top row out: glass above reaches past it.
    box(p, -100, 0, 100, glassBelow ? 100 : -101, LightGrey);
    box(p, -100, 0, 100, glassBelow ? -100 : 100, White);
    mediaLabels(p, glassBelow);

    p.setPenWidth(1);
    drawAxisLines(p);
    drawAxisTicks(p, counter);

    p.setPenWidth(2);
    p.arcAt(0, 0, c.radius, Black);

    const double a = c.upperLeg, b = c.lowerLeg;
    segment(p, 0, 0, a, c.upperY, Cyan);
    label(p, a - 5, c.upperY, "A");
    segment(p, 0, 0, 1.5 * a, 1.5 * c.upperY, Cyan);
    segment(p, 0, 0, a, c.upperY, Cyan);
    p.line(0, 0, 0, c.upperY, false, Red);
    // The feet of the legs are named right of the normal: its numbers stand left of it.
    label(p, 4, c.upperY + 3, "E");

    segment(p, 0, 0, b, c.lowerY, Cyan);
    label(p, b - 5, c.lowerY - 2, "C");
    segment(p, 0, 0, 1.5 * b, 1.5 * c.lowerY, Cyan);
    segment(p, 0, 0, b, c.lowerY, Cyan);
    p.line(0, 0, 0, c.lowerY, false, Red);
    label(p, 4, c.lowerY + 3, "D");
}

void setPrismScale(DrawingSurface &p)
{
    p.setScale(-300, -300, 300, 300);
}

void drawPrismStep(DrawingSurface &p, const DrawingSurface &strip, int &counter, ColorRef &rayColour)
{
    // The prism, apex up, its base on y = 0.
    segment(p, -100, 0, 0, -100, Black);
    p.line(0, 0, 100, 0, false, Black);
    p.line(0, 0, -100, 0, false, Black);

    // The colour of this step, from red (counter 2) to violet (counter 349). A handler that ran
    // during the wait may have used the counter as its own loop variable: it starts again then.
    if (counter >= 349 || counter < 1)
        counter = 1;
    ++counter;
    const double c = counter;
    const ColorRef colour = strip.pixelAt(350 - c, 5);
    if (colour >= 0)
        rayColour = colour;

    // White light onto the left face; the coloured ray through the prism, out of its right face
    // bent the more the shorter its wavelength, and on to the screen at x = 196.
    segment(p, -200, -15, -30, -70, White);
    p.line(0, 0, 56 + c / 15, c / 15, true, rayColour);
    p.line(0, 0, 170 - c / 15, 20 + c / 5, true, rayColour);
    p.line(0, 0, 50, 0, true, rayColour);

    // The screen covers the rays' ends; the strokes to its right build the spectrum.
    const QPointF end = p.position();
    p.plot(end.x() - 50, end.y(), Black);
    p.line(0, 0, 0, 100, true, Black);
    p.line(0, 0, 0, -200, true, Black);
}

bool drawComparison(DrawingSurface &p, const TrialTable &trials, int &counter)
{
    const std::optional<double> average = trials.average();
    if (!average)
        return false;
    // The x axis spans the bars themselves, with room at both ends for their numbers, so that a
    // difference of a few hundredths in n is a visible length.
    double lo = *average, hi = *average;
    for (int i = 1; i <= trials.count(); ++i) {
        const TrialResult &t = trials.entry(i);
        if (t.stored) {
            lo = std::min(lo, t.n - t.deltaN);
            hi = std::max(hi, t.n + t.deltaN);
        }
    }
    const double lastError = trials.entry(trials.lastStored()).deltaN;
    lo = std::min(lo, *average - lastError);
    hi = std::max(hi, *average + lastError);
    const double span = std::max(hi - lo, 0.02);
    p.setScale(lo - 0.35 * span, 0, hi + 0.35 * span, 40);
    p.clear();
    const double xPerPixel = (p.scale().right() - p.scale().left()) / std::max(1, p.scale().width());
    const double gap = 4 * xPerPixel;

    // Each number stands clear of the bars and of the tick: n - Δn left of the green bar, n + Δn
    // right of the red one, n (and "ср.") above the bars, right of the tick.
    const auto row = [&](double n, double d, double y, bool isAverage) {
        box(p, n, y, n - d, y + 1, Green);
        box(p, n, y, n + d, y + 1, Red);
        segment(p, n, y + 1.8, n, y - 0.8, Black);
        const PrintItem below(n - d), above(n + d), at(n);
        p.setPosition(n - d - gap - p.textWidth(below.text) * xPerPixel, y - 0.2);
        p.printText({below});
        p.setPosition(n + d + gap, y - 0.2);
        p.printText({above});
        p.setPosition(n + gap, y - 2.2);
        if (isAverage)
            p.printText({at, "ср."});
        else
            p.printText({at});
    };

    for (counter = 1; counter <= trials.count(); ++counter) {
        const TrialResult &t = trials.entry(counter);
        // An entry the prism skipped holds no result: it is neither drawn nor counted.
        if (t.stored)
            row(t.n, t.deltaN, 4 * counter, false);
    }
    row(*average, lastError, 3 * trials.count() + 20, true);
    return true;
}

} // namespace lucheved::refraction
