// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Slides 9 to 13: the levels and spectrum of hydrogen, the noble gases, two lamps and spectral
// analysis of a sample.

#include "slidekit.h"

#include "model/linedata.h"
#include "spectrumcolour.h"

#include <QPainterPath>

#include <cmath>

namespace lucheved::assets::paint::slides {

using kit::Axis;

// Slide 9: energy levels of the hydrogen atom with the Lyman, Balmer and Paschen series.
QImage hydrogenLevels(QSize size, qreal ratio)
{
    QImage image = kit::blank(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The heading and the level formula are placed in fixed pixels, so the slide assumes the
    // design size it is called with; only the title is centred on size.width().
    kit::title(p, size.width(), 6, QStringLiteral("Энергетические уровни атома водорода"), 15, kTitle);
    kit::text(p, QRectF(380, 34, 266, 24), Qt::AlignRight, QStringLiteral("Eₙ = −13,6 эВ / n²"), kit::font(13),
              QColor(150, 0, 0));

    // Levels n ≥ 2 on a linear scale from −3.6 to 0 eV; the ground level below a break of the axis.
    const int yZero = 80, yMinus36 = 370, yGround = 440;
    const int left = 90, right = 560;
    // Maps a level to its y. n = 1 is pinned to yGround below the axis break, n = 0 means the
    // ionisation limit at 0 eV, and every other level is linear in energy: −3.6 eV lands on
    // yMinus36 = 370 and −1.8 eV on 80 + 0.5 · 290 = 225.
    const auto yOf = [&](int n) {
        if (n == 1)
            return double(yGround);
        const double e = n == 0 ? 0.0 : hydrogenLevel(n);
        return yZero + (0.0 - e) / 3.6 * (yMinus36 - yZero);
    };
    p.setFont(kit::font(8, false));
    for (int n = 1; n <= 7; ++n) {
        // Level 0 is drawn grey, thin and dashed to set the ionisation limit apart from the bound
        // levels.
        const int level = n == 7 ? 0 : n; // 7 stands for n = ∞
        const double y = yOf(level);
        p.setPen(QPen(level == 0 ? QColor(120, 120, 120) : Qt::black, level == 0 ? 1 : 2,
                      level == 0 ? Qt::DashLine : Qt::SolidLine));
        p.drawLine(QPointF(left, y), QPointF(right, y));
        p.setPen(Qt::black);
        // Levels 1 and 2 get one decimal and the rest two, because the upper levels crowd together
        // near zero. The decimal point becomes a comma and the hyphen becomes a true minus sign
        // (U+2212).
        const QString e = level == 0 ? QStringLiteral("0")
                                     : QString::number(hydrogenLevel(level), 'f', level <= 2 ? 1 : 2).replace('.', ',').replace('-', QChar(0x2212));
        p.drawText(QRectF(left - 56, y - 7, 50, 14), Qt::AlignRight | Qt::AlignVCenter, e);
        p.drawText(QRectF(right + 6, y - 7, 60, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   level == 0 ? QStringLiteral("n = ∞") : QStringLiteral("n = %1").arg(level));
    }
    // The caption sits 22 px above the n = ∞ line, so it does not cover that line's own "n = ∞"
    // label.
    kit::text(p, QRectF(right + 6, yOf(0) - 22, 90, 14), Qt::AlignLeft, QStringLiteral("ионизация"), kit::font(7.5, false),
              kNote);
    kit::text(p, QRectF(8, 56, 80, 16), Qt::AlignLeft, QStringLiteral("E, эВ"), kit::font(9));
    // The break of the energy axis between n = 1 and n = 2.
    p.setPen(QPen(Qt::black, 1));
    // Two short vertical pieces of the axis stop 20 px short of each other, and the two slanted
    // strokes drawn between them mark the jump from −3.6 eV down to the ground level.
    p.drawLine(left - 4, yMinus36, left - 4, yMinus36 + 20);
    p.drawLine(left - 4, yGround - 20, left - 4, yGround);
    p.drawLine(left - 10, yMinus36 + 24, left + 2, yMinus36 + 20);
    p.drawLine(left - 10, yMinus36 + 30, left + 2, yMinus36 + 26);

    // Transitions: Lyman to n = 1, Balmer to n = 2, Paschen to n = 3.
    const auto series = [&](int lower, int x0, int dx, QColor fallback, bool colourByWavelength) {
        // Each series draws its arrows from k = lower + 1 up to k = 6, so Lyman gets 5 arrows,
        // Balmer 4 and Paschen 3.
        for (int k = lower + 1; k <= 6; ++k) {
            const double nm = hydrogenWavelength(k, lower);
            QColor c = fallback;
            // Only a series drawn with colourByWavelength takes the colour of its wavelength, and
            // only for a line inside 380…780 nm. Any other line keeps the fallback colour.
            if (colourByWavelength && nm >= 380 && nm <= 780) {
                c = kit::readableOnWhite(toQColor(wavelengthColour(nm)));
            }
            // Arrows are spaced dx apart from x0. For Balmer (x0 = 250, dx = 26), k = 3 is at 250
            // and k = 6 at 328.
            const int x = x0 + (k - lower - 1) * dx;
            // The arrow runs from the upper level down to one pixel above the lower level's line,
            // so the head stops on that line.
            kit::arrow(p, QPointF(x, yOf(k)), QPointF(x, yOf(lower) - 1), c, 2.5, 9);
            if (colourByWavelength && k <= 6) {
                p.save();
                // The wavelength label is turned by −90° so it reads upward along the arrow. Its
                // anchor is 30 px below the midpoint of the arrow and 4 px to its left.
                p.translate(x - 4, (yOf(lower) + yOf(k)) / 2 + 30);
                p.rotate(-90);
                kit::text(p, QRectF(-20, -12, 80, 12), Qt::AlignLeft,
                          QStringLiteral("%1 нм").arg(int(std::lround(nm))), kit::font(7.5), c);
                p.restore();
            }
        }
    };
    // Only the Balmer call asks for wavelength colours and labels; Lyman and Paschen use one fixed
    // colour each.
    series(1, 120, 16, QColor(110, 0, 160), false);
    series(2, 250, 26, Qt::black, true);
    series(3, 420, 18, QColor(150, 20, 20), false);

    const QFont sf = kit::font(8.5);
    kit::text(p, QRectF(96, 446, 130, 40), Qt::AlignHCenter | Qt::TextWordWrap,
              QStringLiteral("серия Лаймана (ультрафиолет)"), sf, QColor(110, 0, 160));
    kit::text(p, QRectF(234, 446, 140, 40), Qt::AlignHCenter | Qt::TextWordWrap,
              QStringLiteral("серия Бальмера (видимый свет)"), sf, Qt::black);
    kit::text(p, QRectF(390, 446, 130, 40), Qt::AlignHCenter | Qt::TextWordWrap,
              QStringLiteral("серия Пашена (инфракрасное)"), sf, QColor(150, 20, 20));
    // The Balmer lines as they look in a spectroscope.
    const Axis balmer{QRect(300, 386, 200, 24), 400.0, 700.0};
    std::vector<SpectralLine> lines;
    // These are the four Balmer lines k = 3…6 at equal strength, the same transitions as the
    // Balmer arrows above, shown on a 400…700 nm strip.
    for (int k = 3; k <= 6; ++k)
        lines.push_back({hydrogenWavelength(k, 2), 1.0});
    kit::emissionLines(p, balmer, lines);
    kit::frame(p, balmer.rect);
    kit::text(p, QRectF(300, 411, 200, 16), Qt::AlignHCenter, QStringLiteral("линии серии Бальмера в спектре"),
              kit::font(7.5, false), kNote);
    return image;
}

// Slide 10: the hydrogen spectrum, the energy of the quantum and the emission and absorption spectra.
QImage hydrogenSpectrum(QSize size, qreal ratio)
{
    // This slide is the only one here painted on a faintly blue background instead of the default
    // blank.
    QImage image = kit::blank(size, ratio, QColor(248, 250, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::title(p, size.width(), 8, QStringLiteral("Спектр атома водорода"), 17, kTitle);
    kit::text(p, QRectF(0, 44, size.width(), 34), Qt::AlignHCenter, QStringLiteral("E = hν = Eₖ − Eₙ"), kit::font(20),
              QColor(150, 0, 0));
    kit::text(p, QRectF(30, 80, size.width() - 60, 44), Qt::AlignHCenter | Qt::TextWordWrap,
              QStringLiteral("При переходе электрона с уровня k на более низкий уровень n атом излучает квант "
                             "с энергией, равной разности энергий этих уровней."),
              kit::font(10, false), kNote);

    // The three series: lower level and wavelength range (from the series limit to the first line).
    struct Row
    {
        QString name;
        int lower;
        QString region;
    };
    const Row rows[] = {{QStringLiteral("серия Лаймана"), 1, QStringLiteral("ультрафиолет")},
                        {QStringLiteral("серия Бальмера"), 2, QStringLiteral("видимый свет и ближний ультрафиолет")},
                        {QStringLiteral("серия Пашена"), 3, QStringLiteral("инфракрасное излучение")}};
    int y = 134;
    for (const Row &r : rows) {
        const double first = hydrogenWavelength(r.lower + 1, r.lower);
        // A very large upper level stands for k → ∞, which gives the series limit. The row prints
        // the limit first because it is the shorter wavelength, then the first line.
        const double limit = hydrogenWavelength(1000000, r.lower);
        kit::text(p, QRectF(30, y, 170, 20), Qt::AlignLeft, r.name, kit::font(10.5));
        kit::text(p, QRectF(200, y, 90, 20), Qt::AlignLeft, QStringLiteral("n = %1").arg(r.lower), kit::font(10.5, false));
        kit::text(p, QRectF(280, y, 380, 20), Qt::AlignLeft,
                  QStringLiteral("%1 – %2 нм, %3").arg(int(std::lround(limit))).arg(int(std::lround(first))).arg(r.region),
                  kit::font(10.5, false), kNote);
        y += 24;
    }

    const Axis emission{QRect(40, 250, 585, 64), 380.0, 700.0};
    const Axis absorption{QRect(40, 372, 585, 64), 380.0, 700.0};
    std::vector<SpectralLine> lines;
    for (int k = 3; k <= 7; ++k)
        lines.push_back({hydrogenWavelength(k, 2), k <= 4 ? 1.0 : 0.6});
    kit::text(p, QRectF(40, 226, 585, 20), Qt::AlignLeft, QStringLiteral("Спектр испускания (излучения)"),
              kit::font(11), kTitle);
    kit::emissionLines(p, emission, lines);
    kit::frame(p, emission.rect);
    kit::text(p, QRectF(40, 348, 585, 20), Qt::AlignLeft, QStringLiteral("Спектр поглощения"), kit::font(11), kTitle);
    kit::absorptionLines(p, absorption, lines);
    kit::frame(p, absorption.rect);
    // Only the lower strip gets a scale; both strips share one wavelength range and x span, so
    // that scale serves both.
    kit::scale(p, absorption, 10, 50, 8);
    kit::text(p, QRectF(40, 464, 585, 16), Qt::AlignRight, QStringLiteral("λ, нм"), kit::font(8.5, false));

    // Names and wavelengths between the two strips; dashed lines show that the lines coincide.
    const char *names[] = {"Hα", "Hβ", "Hγ", "Hδ", "Hε"};
    p.setFont(kit::font(8));
    // The names array is indexed in the same order as lines (k = 3 is Hα), so both must stay in
    // step with the k loop above.
    for (int i = 0; i < 5; ++i) {
        const double nm = lines[i].nm;
        const int x = emission.columnOf(nm);
        p.setPen(QPen(QColor(130, 130, 130), 1, Qt::DashLine));
        // The dashed line stops 24 px above the absorption strip, which keeps it out of the
        // strip's heading.
        p.drawLine(x, emission.rect.bottom() + 2, x, absorption.rect.top() - 24);
        if (i == 4)
            continue; // Hε stands too close to Hδ for a label of its own
        p.setPen(Qt::black);
        const QString label = QString::fromUtf8(names[i]) + QStringLiteral(" %1").arg(int(std::lround(nm)));
        p.drawText(QRect(x - 40, emission.rect.bottom() + 8, 80, 14), Qt::AlignCenter, label);
    }
    kit::text(p, QRectF(30, 478, size.width() - 60, 18), Qt::AlignLeft,
              QStringLiteral("Атом поглощает свет тех же длин волн, которые сам излучает."), kit::font(9, false), kNote);
    return image;
}

// Slide 11: emission spectra of the noble gases He, Ne, Kr, Xe with the glow of their tubes.
QImage nobleGases(QSize size, qreal ratio)
{
    QImage image = kit::blank(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::title(p, size.width(), 8, QStringLiteral("Спектры испускания атомов благородных газов"), 15, kTitle);
    struct Gas
    {
        const char *symbol;
        QColor glow; // how the discharge tube looks to the eye
    };
    const Gas gases[] = {{"He", QColor(255, 200, 170)}, {"Ne", QColor(255, 90, 30)},
                         {"Kr", QColor(235, 225, 255)}, {"Xe", QColor(140, 150, 255)}};
    // The axis is not const because the loop moves its rectangle down 84 px per gas, and each
    // strip is painted at the new position.
    Axis axis{QRect(150, 70, 480, 60), 380.0, 780.0};
    // This is the scale above the first strip; a second scale goes below the last one after the
    // loop.
    kit::scale(p, axis, 10, 50, 8, true);
    for (const Gas &g : gases) {
        const QString symbol = QString::fromLatin1(g.symbol);
        elementStrip(p, axis, symbol, 14);
        // A small discharge tube in the colour of its glow.
        const QRect tube(84, axis.rect.top() + 18, 52, 24);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(QColor(60, 60, 60));
        // The tube is a dark rounded body, and a smaller rounded rectangle inset by 4 px
        // horizontally and 6 px vertically is filled with the gas's glow colour.
        p.drawRoundedRect(tube, 11, 11);
        p.setBrush(g.glow);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(tube.adjusted(4, 6, -4, -6), 5, 5);
        axis.rect.translate(0, 84);
    }
    // The loop moves the axis one step past the last strip, so it is moved back to put the bottom
    // scale under the last gas.
    axis.rect.translate(0, -84);
    kit::scale(p, axis, 10, 50, 8);
    kit::text(p, QRectF(150, axis.rect.bottom() + 26, 480, 16), Qt::AlignRight, QStringLiteral("λ, нм"),
              kit::font(9, false));
    kit::text(p, QRectF(14, 440, size.width() - 28, 44), Qt::AlignLeft | Qt::TextWordWrap,
              QStringLiteral("Свечение трубки — смесь цветов её линий: неон светится оранжево-красным, ксенон — "
                             "голубовато-фиолетовым."),
              kit::font(10, false), kNote);
    return image;
}

// Brightness of a compact fluorescent lamp: mercury lines, narrow phosphor peaks, one broad blue band.
double fluorescentLamp(double nm)
{
    // The result is not normalised: a broad blue band weighted 0.45, narrow phosphor peaks (width
    // 3) at their own strengths, and mercury lines (width 1.5) at 0.8 of theirs. The panel divides
    // by the maximum before drawing the curve.
    double b = 0.45 * kit::gauss(nm, kBluePhosphorCentre, kBluePhosphorWidth);
    for (const SpectralLine &l : fluorescentPhosphorLines())
        b += l.strength * kit::gauss(nm, l.nm, 3.0);
    for (const SpectralLine &l : elementLines("Hg").lines)
        b += 0.8 * l.strength * kit::gauss(nm, l.nm, 1.5);
    return b;
}

// The value is 1 at 700 nm by construction and lower at shorter wavelengths, since the ratio
// divides out the absolute scale.
double incandescentLamp(double nm)
{
    // A tungsten filament near 2800 K, scaled so that 700 nm is at full brightness.
    return kit::planck(nm, 2800) / kit::planck(700, 2800);
}

// Slide 12: a 60 W incandescent lamp and an 11 W compact fluorescent lamp.
QImage lamps(QSize size, qreal ratio)
{
    QImage image = kit::blank(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::title(p, size.width(), 6, QStringLiteral("Спектры ламп"), 16, kTitle);

    // The strips show the brightness as the eye judges it (roughly a power law), the curves the
    // radiated power itself.
    const auto panel = [&](int top, const QString &heading, const QString &note, double (*f)(double), bool bulb,
                           double gamma) {
        kit::text(p, QRectF(14, top, size.width() - 28, 20), Qt::AlignLeft, heading, kit::font(11), kTitle);
        // The lamp.
        const QRect icon(14, top + 30, 64, 110);
        p.setPen(QPen(QColor(80, 80, 80), 1.5));
        p.setBrush(QColor(255, 250, 210));
        if (bulb) {
            p.drawEllipse(QRectF(icon.left() + 4, icon.top(), 56, 64));
            p.setBrush(QColor(150, 150, 150));
            p.drawRect(QRectF(icon.left() + 20, icon.top() + 62, 24, 22));
            p.setPen(QPen(QColor(230, 120, 0), 1.5));
            p.drawLine(QPointF(icon.left() + 24, icon.top() + 62), QPointF(icon.left() + 28, icon.top() + 30));
            p.drawLine(QPointF(icon.left() + 40, icon.top() + 62), QPointF(icon.left() + 36, icon.top() + 30));
            p.drawLine(QPointF(icon.left() + 28, icon.top() + 30), QPointF(icon.left() + 36, icon.top() + 30));
        } else {
            for (int i = 0; i < 4; ++i)
                p.drawRoundedRect(QRectF(icon.left() + 8, icon.top() + i * 15, 48, 13), 6, 6);
            p.setBrush(QColor(235, 235, 235));
            p.drawRect(QRectF(icon.left() + 14, icon.top() + 60, 36, 14));
            p.setBrush(QColor(150, 150, 150));
            p.drawRect(QRectF(icon.left() + 22, icon.top() + 74, 20, 14));
        }
        // Spectrum as seen and its brightness over the wavelength.
        const QRect graph(110, top + 28, 490, 78);
        // The strip and the graph share left edge 110 and width 490. A graph column therefore
        // passed to axis.wavelengthAtColumn gives the wavelength of the strip column straight
        // below it.
        const Axis axis{QRect(110, top + 110, 490, 34), 400.0, 700.0};
        // The strip raises the brightness to gamma, after clamping negatives to zero, so dim parts
        // stay visible. With gamma 0.4, a value of 0.1 shows as about 0.40.
        kit::intensityStrip(p, axis, [&](double nm) { return std::pow(std::max(0.0, f(nm)), gamma); });
        kit::frame(p, axis.rect);
        kit::scale(p, axis, 10, 50, 7.5);
        QPainterPath path;
        double maxB = 0;
        // A first pass finds the largest value over the graph's columns. The second pass divides
        // by it, so the peak touches graph.height() − 4 above the baseline, whatever the
        // function's own scale.
        for (int x = 0; x < graph.width(); ++x)
            maxB = std::max(maxB, f(axis.wavelengthAtColumn(graph.left() + x)));
        for (int x = 0; x < graph.width(); ++x) {
            const double b = f(axis.wavelengthAtColumn(graph.left() + x)) / maxB;
            const QPointF pt(graph.left() + x, graph.bottom() - b * (graph.height() - 4));
            if (x == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setPen(QColor(160, 160, 160));
        p.drawLine(graph.bottomLeft(), graph.bottomRight());
        kit::text(p, QRectF(110, top + 170, 490, 36), Qt::AlignLeft | Qt::TextWordWrap, note, kit::font(9, false), kNote);
    };
    // The incandescent panel uses a stronger gamma (0.4) than the fluorescent one (0.6). Its panel
    // top at 36 and the next at 246 leave room for the 206 px each panel reaches down.
    panel(36, QStringLiteral("Лампа накаливания 60 Вт — сплошной спектр"),
          QStringLiteral("Раскалённая вольфрамовая нить (около 2800 К): яркость растёт к красному краю."),
          incandescentLamp, true, 0.4);
    panel(246, QStringLiteral("Компактная люминесцентная лампа 11 Вт — линейчатый спектр"),
          QStringLiteral("Линии паров ртути (405, 436, 546, 577 нм) и узкие линии люминофоров (544 и 611 нм)."),
          fluorescentLamp, false, 0.6);
    return image;
}

// Slide 13: spectral analysis of a sample containing strontium and zinc.
QImage spectralAnalysis(QSize size, qreal ratio)
{
    QImage image = kit::blank(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::title(p, size.width(), 8, QStringLiteral("Спектральный анализ"), 17, kTitle);
    kit::text(p, QRectF(20, 42, size.width() - 40, 40), Qt::AlignHCenter | Qt::TextWordWrap,
              QStringLiteral("Сравниваем спектр исследуемого вещества со спектрами известных элементов"),
              kit::font(10, false), kNote);

    // All three strips share the same x span and 400…720 nm range. A line's column is therefore
    // the same in each, and that is what the dashed connectors rely on.
    const Axis sr{QRect(130, 104, 490, 56), 400.0, 720.0};
    const Axis sample{QRect(130, 210, 490, 56), 400.0, 720.0};
    const Axis zn{QRect(130, 316, 490, 56), 400.0, 720.0};
    elementStrip(p, sr, "Sr", 14);
    elementStrip(p, zn, "Zn", 14);
    // The sample is simply the strontium lines followed by the zinc lines. Its strip draws them
    // together, in whatever order they arrive.
    std::vector<SpectralLine> mixture = elementLines("Sr").lines;
    for (const SpectralLine &l : elementLines("Zn").lines)
        mixture.push_back(l);
    kit::emissionLines(p, sample, mixture);
    kit::frame(p, sample.rect);
    kit::text(p, QRectF(14, sample.rect.top(), 110, sample.rect.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
              QStringLiteral("исследуемое вещество"), kit::font(9));
    // Dashed lines from every line of an element to the same line in the sample.
    p.setPen(QPen(QColor(140, 140, 140), 1, Qt::DashLine));
    // Connectors go only for lines of strength 0.3 or more inside the axis range. Strontium's run
    // down from below its strip to the sample, and zinc's run up from above its strip to the
    // sample.
    for (const SpectralLine &l : elementLines("Sr").lines)
        if (l.nm <= sr.nm1 && l.strength >= 0.3)
            p.drawLine(sr.columnOf(l.nm), sr.rect.bottom() + 2, sr.columnOf(l.nm), sample.rect.top() - 2);
    for (const SpectralLine &l : elementLines("Zn").lines)
        if (l.nm <= zn.nm1 && l.strength >= 0.3)
            p.drawLine(zn.columnOf(l.nm), zn.rect.top() - 2, zn.columnOf(l.nm), sample.rect.bottom() + 2);
    // A single scale under the bottom (zinc) strip serves all three, since their ranges match.
    kit::scale(p, zn, 10, 50, 8);
    kit::text(p, QRectF(130, zn.rect.bottom() + 26, 490, 16), Qt::AlignRight, QStringLiteral("λ, нм"), kit::font(9, false));
    kit::text(p, QRectF(20, 418, size.width() - 40, 60), Qt::AlignLeft | Qt::TextWordWrap,
              QStringLiteral("Все линии вещества совпали с линиями стронция и цинка: вещество содержит стронций и "
                             "цинк. Метод открыли Г. Кирхгоф и Р. Бунзен (1859 г.)."),
              kit::font(10, false), kNote);
    return image;
}

} // namespace lucheved::assets::paint::slides
