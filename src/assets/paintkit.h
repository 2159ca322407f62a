// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drawing helpers shared by the slides and the test pictures: spectrum strips on a wavelength axis,
// scales, text. Every strip maps its rectangle's width linearly onto [nm0, nm1]; column c of the
// rectangle shows the wavelength at its centre, nm0 + (nm1 - nm0) (c + 0.5) / width.
//
// A picture may be painted at a device pixel ratio above 1 (the painter then draws in design
// coordinates on a finer grid): colour bands are painted one device column at a time, and lines
// of one design pixel are filled as pixels, so they cover whole design pixels at any ratio.

#include "model/linedata.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <vector>

namespace lucheved::assets::kit {

struct Axis
{
    QRect rect;   // the strip
    double nm0;   // wavelength at the left edge
    double nm1;   // wavelength at the right edge
    // The column (in image coordinates) whose centre is nearest to the wavelength.
    int columnOf(double nm) const;
    double wavelengthAtColumn(int x) const;
    // The wavelength at a horizontal position in image coordinates (x + 0.5 is column x's centre).
    double wavelengthAt(double x) const;
};

// A white (or coloured) picture of the given design size at the device pixel ratio.
QImage blank(QSize size, qreal ratio, QColor background = Qt::white);

QFont font(double points, bool bold = true);
// Text in a rectangle (QPainter flags such as Qt::AlignCenter | Qt::TextWordWrap).
void text(QPainter &p, const QRectF &rect, int flags, const QString &s, const QFont &f, QColor colour = Qt::black);
// A title centred at the top.
void title(QPainter &p, int width, int top, const QString &s, double points = 15, QColor colour = QColor(20, 40, 110));

QColor lineColour(double nm, double strength);
// A spectral colour dark enough to be read as text on white (yellow and cyan become darker).
QColor readableOnWhite(QColor c);

// Continuous spectrum: every column in the colour of its wavelength (black outside vision).
void continuous(QPainter &p, const Axis &axis);
// Bright lines on black (emission). Each line is 2 pixels wide (3 when strong), its colour dimmed
// with its weight. Lines outside [nm0, nm1] are left out.
void emissionLines(QPainter &p, const Axis &axis, const std::vector<SpectralLine> &lines, bool clearFirst = true);
// Dark lines on the continuous spectrum (absorption).
void absorptionLines(QPainter &p, const Axis &axis, const std::vector<SpectralLine> &lines);
// Molecular bands: from each head a comb of fine lines, fading towards shorter wavelengths.
void bands(QPainter &p, const Axis &axis, const std::vector<SpectralLine> &heads, double bandWidthNm = 22.0);
// A wavelength scale under (or over, when above) the strip: small ticks every minor nm,
// long ticks with numbers every major nm.
void scale(QPainter &p, const Axis &axis, int minor, int major, double points = 8, bool above = false,
           QColor colour = Qt::black);
// A frame around the strip.
void frame(QPainter &p, const QRect &rect, QColor colour = Qt::black);
// A line one design pixel wide through the pixels from (x1, y1) to (x2, y2), both included; the
// two share a row or a column. The pixels take the colour as a fill would (blended if translucent).
void pixelLine(QPainter &p, int x1, int y1, int x2, int y2, const QColor &colour);
// A straight arrow from a to b with a filled head.
void arrow(QPainter &p, QPointF a, QPointF b, QColor colour, double width = 2.0, double head = 8.0);

} // namespace lucheved::assets::kit

namespace lucheved::assets::kit {

// A spectrum whose brightness follows a function of the wavelength (0 … 1, clipped): each column
// in the colour of its wavelength scaled by the brightness, on black.
template <typename F>
void intensityStrip(QPainter &p, const Axis &axis, F brightness);

// How many stripes each design column of a colour band is painted in: one per device column.
int stripesPerColumn(const QPainter &p);
// Calls stripe(left, width, centre) for every stripe of the columns first … last, left to right;
// a stripe of a design picture is its column (x, 1, x + 0.5).
template <typename F>
void forEachStripe(const QPainter &p, int first, int last, F stripe);

// A Gaussian profile of unit height.
double gauss(double x, double centre, double fwhm);
// Spectral radiance of a black body at temperature T (kelvin), in arbitrary units (Planck's law).
double planck(double nm, double kelvin);

} // namespace lucheved::assets::kit

#include "spectrumcolour.h"

template <typename F>
void lucheved::assets::kit::forEachStripe(const QPainter &p, int first, int last, F stripe)
{
    const int n = stripesPerColumn(p);
    for (int x = first; x <= last; ++x) {
        for (int i = 0; i < n; ++i)
            stripe(x + double(i) / n, 1.0 / n, x + (i + 0.5) / n);
    }
}

template <typename F>
void lucheved::assets::kit::intensityStrip(QPainter &p, const Axis &axis, F brightness)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    forEachStripe(p, axis.rect.left(), axis.rect.right(), [&](double left, double width, double centre) {
        const double nm = axis.wavelengthAt(centre);
        double b = brightness(nm);
        b = b < 0 ? 0 : (b > 1 ? 1 : b);
        const QColor c = toQColor(wavelengthColour(nm));
        p.fillRect(QRectF(left, axis.rect.top(), width, axis.rect.height()),
                   QColor(int(c.red() * b), int(c.green() * b), int(c.blue() * b)));
    });
    p.restore();
}
