// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paintkit.h"

#include "atratio.h"
#include "drawing/fonts.h"
#include "spectrumcolour.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace lucheved::assets::kit {

int Axis::columnOf(double nm) const
{
    // The wavelength is mapped linearly onto the rectangle's width, and 0.5 is taken off before
    // rounding to give the column whose centre lies nearest. With left 0, width 100 and 400 … 500
    // nm, 401.2 nm gives 1.2 − 0.5 = 0.7, which is column 1.
    const double c = (nm - nm0) / (nm1 - nm0) * rect.width() - 0.5;
    return rect.left() + int(std::lround(c));
}

double Axis::wavelengthAtColumn(int x) const
{
    // This is the inverse of columnOf, taken at the column's centre: with the same axis, column 1
    // gives 400 + 100 × 1.5 / 100 = 401.5 nm.
    return nm0 + (nm1 - nm0) * (x - rect.left() + 0.5) / rect.width();
}

double Axis::wavelengthAt(double x) const
{
    // A continuous coordinate: the rectangle's left edge gives nm0 and its right edge gives nm1.
    return nm0 + (nm1 - nm0) * (x - rect.left()) / rect.width();
}

QImage blank(QSize size, qreal ratio, QColor background)
{
    return blankAt(size, ratio, background);
}

int stripesPerColumn(const QPainter &p)
{
    const qreal ratio = p.device() ? paintRatio(p.device()->devicePixelRatio()) : 1.0;
    // The device pixels per design column, rounded up; the 1e-6 keeps a ratio of 2.0000001 at 2. A
    // ratio of 1.25 gives 2, and a painter without a device gives 1.
    return std::max(1, int(std::ceil(ratio - 1e-6)));
}

void pixelLine(QPainter &p, int x1, int y1, int x2, int y2, const QColor &colour)
{
    // Without antialiasing: at a ratio such as 1.25 a design pixel's edge falls inside a device
    // pixel, which then belongs to one side instead of blending both.
    const bool smooth = p.testRenderHint(QPainter::Antialiasing);
    if (smooth)
        p.setRenderHint(QPainter::Antialiasing, false);
    // The rectangle spans both end points inclusively, in either order, so a horizontal line is
    // exactly one pixel high.
    p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))), colour);
    // Antialiasing is switched back on only if it was on before.
    if (smooth)
        p.setRenderHint(QPainter::Antialiasing, true);
}

QFont font(double points, bool bold)
{
    return uiFont(points, bold);
}

void text(QPainter &p, const QRectF &rect, int flags, const QString &s, const QFont &f, QColor colour)
{
    p.save();
    p.setFont(f);
    p.setPen(colour);
    p.drawText(rect, flags, s);
    p.restore();
}

void title(QPainter &p, int width, int top, const QString &s, double points, QColor colour)
{
    // The text box leaves 4 pixels on each side and is 1.6 times the font's pixel size tall.
    text(p, QRectF(4, top, width - 8, pointsToPixels(points) * 1.6), Qt::AlignHCenter | Qt::AlignTop, s,
         font(points), colour);
}

QColor lineColour(double nm, double strength)
{
    const QColor c = toQColor(wavelengthColour(nm));
    // Weak lines stay visible: the dimmest is still 55 % as bright as the strongest.
    const double f = 0.55 + 0.45 * std::clamp(strength, 0.0, 1.0);
    // Strength 0.5 gives f = 0.775, so a channel of 200 becomes 155.
    return QColor(int(c.red() * f), int(c.green() * f), int(c.blue() * f));
}

QColor readableOnWhite(QColor c)
{
    const double luma = 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
    // A colour already dark enough is returned as it is.
    if (luma <= 120)
        return c;
    const double f = 120.0 / luma;
    // The colour is scaled until its luma is 120, which keeps the hue. Yellow (255, 255, 0) has
    // luma about 225.9, so f ≈ 0.531 and the result is (135, 135, 0).
    return QColor(int(c.red() * f), int(c.green() * f), int(c.blue() * f));
}

void continuous(QPainter &p, const Axis &axis)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Each stripe is filled with the colour of the wavelength at the stripe's centre.
    forEachStripe(p, axis.rect.left(), axis.rect.right(), [&](double left, double width, double centre) {
        p.fillRect(QRectF(left, axis.rect.top(), width, axis.rect.height()),
                   toQColor(wavelengthColour(axis.wavelengthAt(centre))));
    });
    p.restore();
}

// One stripe per line within the axis, 3 pixels wide for strong lines and 2 for weak ones.
static void lineStripes(QPainter &p, const Axis &axis, const std::vector<SpectralLine> &lines,
                        const std::function<QColor(const SpectralLine &)> &colourOf)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The bounds are sorted, so an axis whose wavelengths decrease to the right still filters its
    // lines correctly.
    const double lo = std::min(axis.nm0, axis.nm1), hi = std::max(axis.nm0, axis.nm1);
    for (const SpectralLine &line : lines) {
        if (line.nm < lo || line.nm > hi)
            continue;
        const int x = axis.columnOf(line.nm);
        const int w = line.strength >= 0.7 ? 3 : 2;
        // An offset of (w − 1) / 2 centres a 3-pixel stripe on x, running from x − 1 to x + 1; a
        // 2-pixel stripe runs from x to x + 1. The stripe is clipped to the axis.
        p.fillRect(QRect(x - (w - 1) / 2, axis.rect.top(), w, axis.rect.height()).intersected(axis.rect), colourOf(line));
    }
    p.restore();
}

void emissionLines(QPainter &p, const Axis &axis, const std::vector<SpectralLine> &lines, bool clearFirst)
{
    if (clearFirst)
        p.fillRect(axis.rect, Qt::black);
    lineStripes(p, axis, lines, [](const SpectralLine &line) { return lineColour(line.nm, line.strength); });
}

void absorptionLines(QPainter &p, const Axis &axis, const std::vector<SpectralLine> &lines)
{
    continuous(p, axis);
    lineStripes(p, axis, lines, [](const SpectralLine &) { return QColor(10, 10, 10); });
}

void bands(QPainter &p, const Axis &axis, const std::vector<SpectralLine> &heads, double bandWidthNm)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(axis.rect, Qt::black);
    const double pixelsPerNm = axis.rect.width() / (axis.nm1 - axis.nm0);
    for (const SpectralLine &head : heads) {
        // Rotational lines of one band crowd together at the head and spread out away from it.
        const int span = int(bandWidthNm * pixelsPerNm);
        const int hx = axis.columnOf(head.nm);
        for (int k = 0; k <= span; k += 1) {
            // std::max guards against division by zero when the band is narrower than one pixel.
            const double t = double(k) / std::max(span, 1);
            // Lines: dense near the head (every pixel), gaps appear further out.
            if (k > 3 && (k % (2 + int(t * 4))) != 0)
                continue;
            // The band extends from its head towards smaller columns only.
            const int x = hx - k;
            if (x < axis.rect.left() || x > axis.rect.right())
                continue;
            const double nm = axis.wavelengthAtColumn(x);
            // The strength falls to 15 % at the far end of the band, and the fade below dims the
            // colour further, down to 25 %.
            const QColor c = lineColour(nm, head.strength * (1.0 - 0.85 * t));
            const double fade = 1.0 - 0.75 * t;
            pixelLine(p, x, axis.rect.top(), x, axis.rect.bottom(),
                      QColor(int(c.red() * fade), int(c.green() * fade), int(c.blue() * fade)));
        }
    }
    p.restore();
}

void scale(QPainter &p, const Axis &axis, int minor, int major, double points, bool above, QColor colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(colour);
    // The base line sits one pixel outside the axis, and the ticks grow away from it.
    const int y0 = above ? axis.rect.top() - 1 : axis.rect.bottom() + 1;
    const int dir = above ? -1 : 1;
    const QFont f = font(points, false);
    const QFontMetrics fm(f);
    p.setFont(f);
    pixelLine(p, axis.rect.left(), y0, axis.rect.right(), y0, colour);
    // The first multiple of minor at or above the lower wavelength.
    const int first = int(std::ceil(std::min(axis.nm0, axis.nm1) / minor)) * minor;
    for (int nm = first; nm <= std::max(axis.nm0, axis.nm1) + 1e-9; nm += minor) {
        const int x = axis.columnOf(nm);
        const bool big = nm % major == 0;
        // Tick lengths: with minor 10 and major 100, 100 nm gets 8, 50 nm gets 6 and 20 nm gets 4.
        const int len = big ? 8 : (nm % (minor * 5) == 0 && major % (minor * 5) == 0 ? 6 : 4);
        pixelLine(p, x, y0, x, y0 + dir * len, colour);
        if (big) {
            const QString s = QString::number(nm);
            const int w = fm.horizontalAdvance(s);
            // Above the axis, the label's descent is lifted clear of the tick; below it, the
            // label's ascent is pushed below the tick.
            const int ty = above ? y0 - len - 2 - fm.descent() : y0 + len + fm.ascent() + 1;
            p.drawText(x - w / 2, ty, s);
        }
    }
    p.restore();
}

void frame(QPainter &p, const QRect &rect, QColor colour)
{
    // The ring of pixels just outside the rectangle, filled: a scaled painter strokes a line of
    // one pixel centred on the pixels' edge, half a design pixel off the ring.
    const QRect ring = rect.adjusted(-1, -1, 1, 1);
    pixelLine(p, ring.left(), ring.top(), ring.right(), ring.top(), colour);
    pixelLine(p, ring.left(), ring.bottom(), ring.right(), ring.bottom(), colour);
    // The side lines cover only the rectangle's own rows, because the top and bottom lines already
    // fill the corners.
    pixelLine(p, ring.left(), rect.top(), ring.left(), rect.bottom(), colour);
    pixelLine(p, ring.right(), rect.top(), ring.right(), rect.bottom(), colour);
}

void arrow(QPainter &p, QPointF a, QPointF b, QColor colour, double width, double head)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QLineF l(a, b);
    // A zero-length arrow has no direction, so nothing is drawn.
    if (l.length() < 1e-6) {
        p.restore();
        return;
    }
    const QPointF u = (b - a) / l.length();
    const QPointF n(-u.y(), u.x());
    // The shaft stops at the base of the head, and the head is a triangle 0.9 × head wide.
    const QPointF base = b - u * head;
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, base);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({b, base + n * head * 0.45, base - n * head * 0.45}));
    p.restore();
}

} // namespace lucheved::assets::kit

namespace lucheved::assets::kit {

double gauss(double x, double centre, double fwhm)
{
    // The full width at half maximum is divided by 2√(2 ln 2) ≈ 2.3548 to give the standard
    // deviation. The curve is 1 at the centre and 0.5 at centre ± fwhm / 2.
    const double s = fwhm / 2.3548;
    const double d = (x - centre) / s;
    return std::exp(-0.5 * d * d);
}

double planck(double nm, double kelvin)
{
    // B(λ, T) ∝ λ⁻⁵ / (exp(hc / λkT) − 1); hc/k = 1.4388e7 nm·K.
    const double x = 1.4388e7 / (nm * kelvin);
    const double l = nm / 1000.0; // µm keeps the numbers moderate
    // The result is only proportional to radiance, so values are comparable only with each other.
    return 1.0 / (l * l * l * l * l * (std::exp(x) - 1.0));
}

} // namespace lucheved::assets::kit
