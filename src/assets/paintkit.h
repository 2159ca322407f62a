#pragma once
// Drawing helpers shared by the slides and the test pictures: spectrum strips on a wavelength axis,
// scales, text. Every strip maps its rectangle's width linearly onto [nm0, nm1]; column c of the
// rectangle shows the wavelength at its centre, nm0 + (nm1 - nm0) (c + 0.5) / width.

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
};

// A white (or coloured) picture of the given size with antialiased drawing.
QImage blank(QSize size, QColor background = Qt::white);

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
// A straight arrow from a to b with a filled head.
void arrow(QPainter &p, QPointF a, QPointF b, QColor colour, double width = 2.0, double head = 8.0);

} // namespace lucheved::assets::kit

namespace lucheved::assets::kit {

// A spectrum whose brightness follows a function of the wavelength (0 … 1, clipped): each column
// in the colour of its wavelength scaled by the brightness, on black.
template <typename F>
void intensityStrip(QPainter &p, const Axis &axis, F brightness);

// A Gaussian profile of unit height.
double gauss(double x, double centre, double fwhm);
// Spectral radiance of a black body at temperature T (kelvin), in arbitrary units (Planck's law).
double planck(double nm, double kelvin);

} // namespace lucheved::assets::kit

#include "spectrumcolour.h"

template <typename F>
void lucheved::assets::kit::intensityStrip(QPainter &p, const Axis &axis, F brightness)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int x = axis.rect.left(); x <= axis.rect.right(); ++x) {
        const double nm = axis.wavelengthAtColumn(x);
        double b = brightness(nm);
        b = b < 0 ? 0 : (b > 1 ? 1 : b);
        const QColor c = toQColor(wavelengthColour(nm));
        p.setPen(QColor(int(c.red() * b), int(c.green() * b), int(c.blue() * b)));
        p.drawLine(x, axis.rect.top(), x, axis.rect.bottom());
    }
    p.restore();
}
