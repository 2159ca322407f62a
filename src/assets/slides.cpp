// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The thirteen slides of the menu window's slide show on radiation and spectra. Every spectrum on
// them is drawn from the line data of linedata.h and the colour of each wavelength from
// spectrumcolour.h, so the slides agree with each other and with the test pictures.

#include "painters.h"
#include "slidekit.h"

#include "model/linedata.h"
#include "spectrumcolour.h"

#include <QPainterPath>

#include <cmath>

namespace lucheved::assets::paint {

namespace slides {

using kit::Axis;

void elementStrip(QPainter &p, const Axis &axis, const QString &symbol, int labelLeft)
{
    const ElementLines &e = elementLines(symbol);
    kit::emissionLines(p, axis, e.lines);
    kit::frame(p, axis.rect);
    const QRect label(labelLeft, axis.rect.top(), axis.rect.left() - labelLeft - 8, axis.rect.height());
    kit::text(p, label.adjusted(0, 0, 0, -axis.rect.height() / 2), Qt::AlignLeft | Qt::AlignBottom, e.symbol,
              kit::font(13));
    kit::text(p, label.adjusted(0, axis.rect.height() / 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, e.name,
              kit::font(8, false));
}

void lineLabels(QPainter &p, const Axis &axis, const std::vector<SpectralLine> &lines, double minStrength)
{
    p.save();
    const QFont f = kit::font(8, false);
    const QFontMetrics fm(f);
    p.setFont(f);
    p.setPen(kNote);
    int lastRight = -1000;
    std::vector<SpectralLine> sorted = lines;
    std::sort(sorted.begin(), sorted.end(), [](const SpectralLine &a, const SpectralLine &b) { return a.nm < b.nm; });
    for (const SpectralLine &l : sorted) {
        if (l.strength < minStrength || l.nm < axis.nm0 || l.nm > axis.nm1)
            continue;
        const QString s = QString::number(l.nm, 'f', 1).replace('.', ',');
        const int x = axis.columnOf(l.nm);
        const int w = fm.horizontalAdvance(s);
        if (x - w / 2 <= lastRight + 3)
            continue;
        p.drawText(x - w / 2, axis.rect.top() - 3, s);
        lastRight = x + w / 2;
    }
    p.restore();
}


} // namespace slides

using namespace slides;

QImage slide(int number, QSize size, qreal ratio)
{
    switch (number) {
    case 1: return eyeSpectrum(size, ratio);
    case 2: return visibleBand(size, ratio);
    case 3: return sensitivity(size, ratio);
    case 4: return kindsOfSpectra(size, ratio);
    case 5: return continuousSpectrum(size, ratio);
    case 6: return bandSpectra(size, ratio);
    case 7: return sixElements(size, ratio);
    case 8: return cdRbZn(size, ratio);
    case 9: return hydrogenLevels(size, ratio);
    case 10: return hydrogenSpectrum(size, ratio);
    case 11: return nobleGases(size, ratio);
    case 12: return lamps(size, ratio);
    case 13: return spectralAnalysis(size, ratio);
    default: return QImage();
    }
}

} // namespace lucheved::assets::paint
