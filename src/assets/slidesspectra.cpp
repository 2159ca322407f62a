// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Slides 4 to 8: the kinds of spectra — continuous, band and line — and the line spectra of
// single elements.

#include "slidekit.h"

#include "model/linedata.h"
#include "spectrumcolour.h"

#include <QPainterPath>

#include <cmath>

namespace lucheved::assets::paint::slides {

using kit::Axis;

// Slide 4: the three kinds of emission spectra.
QImage kindsOfSpectra(QSize size, qreal ratio)
{
    QImage image = kit::blank(size, ratio, QColor(250, 250, 244));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::title(p, size.width(), 8, QStringLiteral("Виды спектров излучения"), 16, kTitle);

    // One entry per kind of spectrum; `kind` picks the painter in the loop below: 0 the continuous
    // strip, 1 the helium lines, any other value the C₂ bands.
    struct Panel
    {
        QString heading, sentence;
        int kind;
    };
    const Panel panels[] = {
        {QStringLiteral("1. Сплошной (непрерывный) спектр"),
         QStringLiteral("Дают тела в твёрдом и жидком состоянии, а также сильно сжатые газы, нагретые до высокой "
                        "температуры. В спектре есть все длины волн."),
         0},
        {QStringLiteral("2. Линейчатый спектр (на рисунке — гелий)"),
         QStringLiteral("Дают вещества в газообразном атомарном состоянии. Он состоит из отдельных линий; у каждого "
                        "химического элемента свой набор линий."),
         1},
        {QStringLiteral("3. Полосатый спектр (на рисунке — молекула C₂)"),
         QStringLiteral("Дают газы в молекулярном состоянии. Полосы состоят из множества близко расположенных линий."),
         2},
    };
    // Panels start 140 px apart, at y = 46, 186 and 326. Each has its heading at y, a 50 px strip
    // at y + 24 and a wrapped sentence from y + 78 to y + 122.
    int y = 46;
    for (const Panel &panel : panels) {
        kit::text(p, QRectF(20, y, size.width() - 40, 20), Qt::AlignLeft, panel.heading, kit::font(11), kTitle);
        // All three strips share one 591 px, 400 … 700 nm axis, so a wavelength falls in the same
        // column in every panel.
        const Axis axis{QRect(20, y + 24, 591, 50), 400.0, 700.0};
        if (panel.kind == 0)
            kit::continuous(p, axis);
        else if (panel.kind == 1)
            kit::emissionLines(p, axis, elementLines("He").lines);
        else
            kit::bands(p, axis, swanBandHeads());
        kit::frame(p, axis.rect);
        kit::text(p, QRectF(20, y + 78, size.width() - 40, 44), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                  panel.sentence, kit::font(10, false), kNote);
        y += 140;
    }
    kit::text(p, QRectF(20, size.height() - 20, size.width() - 40, 16), Qt::AlignRight,
              QStringLiteral("шкала всех спектров: от 400 до 700 нм"), kit::font(8, false), kNote);
    return image;
}

// Slide 5: the continuous spectrum of hot dense bodies, with Planck curves.
QImage continuousSpectrum(QSize size, qreal ratio)
{
    QImage image = kit::blank(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::title(p, size.width(), 8, QStringLiteral("Сплошной спектр"), 16, kTitle);
    kit::text(p, QRectF(20, 38, size.width() - 40, 56), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
              QStringLiteral("Сплошной спектр излучают нагретые твёрдые тела, жидкости и сильно сжатые газы: "
                             "раскалённая нить лампы, расплавленный металл, Солнце."),
              kit::font(10.5, false), kNote);

    // Radiation of a black body at several temperatures (Planck's law), 200 … 1600 nm.
    const QRect plot(60, 110, 540, 230);
    const double nmMin = 200, nmMax = 1600;
    // The colour strip under the plot covers only 380 … 780 nm and uses the ticks' linear mapping:
    // left edge 60 + int(180 / 1400 · 540) = 129, width int(400 / 1400 · 540) = 154 px, just below
    // plot.bottom() = 339.
    const Axis visible{QRect(plot.left() + int((380 - nmMin) / (nmMax - nmMin) * plot.width()), plot.bottom() + 2,
                             int(400.0 / (nmMax - nmMin) * plot.width()), 12),
                       380.0, 780.0};
    kit::continuous(p, visible);
    p.setPen(Qt::black);
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.setFont(kit::font(8, false));
    // Ticks every 200 nm map wavelength linearly onto the 540 px width, from x = 60 at 200 nm to x
    // = 600 at 1600 nm, hanging 14 to 18 px below the axis under the colour strip.
    for (int nm = 200; nm <= 1600; nm += 200) {
        const int x = plot.left() + int((nm - nmMin) / (nmMax - nmMin) * plot.width());
        p.drawLine(x, plot.bottom() + 14, x, plot.bottom() + 18);
        p.drawText(QRect(x - 25, plot.bottom() + 18, 50, 14), Qt::AlignCenter, QString::number(nm));
    }
    kit::text(p, QRectF(plot.right() - 70, plot.bottom() + 34, 90, 14), Qt::AlignRight, QStringLiteral("λ, нм"),
              kit::font(8, false));
    kit::text(p, QRectF(4, plot.top() - 22, 200, 16), Qt::AlignLeft, QStringLiteral("интенсивность излучения"),
              kit::font(8, false));

    // The visible part under the hottest curve, in the colours of the spectrum.
    const double peakFill = kit::planck(2.898e6 / 6000, 6000);
    p.save();
    // Antialiasing is off for the stripes so that neighbouring fills are not blended along their
    // shared edges; save and restore bring the hint back for the curves.
    p.setRenderHint(QPainter::Antialiasing, false);
    kit::forEachStripe(p, visible.rect.left(), visible.rect.right(), [&](double left, double width, double centre) {
        // The stripe's centre is turned back into a wavelength with the plot's 200 … 1600 nm
        // mapping, so each stripe takes the colour of the wavelength above it: x = 200 gives 200 +
        // 1400 · 140 / 540 ≈ 563 nm.
        const double nm = nmMin + (nmMax - nmMin) * (centre - plot.left()) / plot.width();
        QColor c = toQColor(wavelengthColour(nm));
        c.setAlpha(110);
        // From the row above the axis up to the curve, both rows included.
        const int y1 = plot.bottom() - 1;
        // At the peak, where the ratio is 1, y2 = 339 - 230 + 2 = 111; std::min and std::abs keep
        // the rectangle's height positive whichever row is higher.
        const int y2 = plot.bottom() - int(kit::planck(nm, 6000) / peakFill * plot.height()) + 2;
        p.fillRect(QRectF(left, std::min(y1, y2), width, std::abs(y1 - y2) + 1), c);
    });
    p.restore();
    const double temps[] = {6000, 5000, 4000, 3000};
    const QColor colours[] = {QColor(30, 60, 200), QColor(0, 140, 140), QColor(220, 130, 0), QColor(200, 20, 20)};
    const double peak = kit::planck(2.898e6 / 6000, 6000);
    for (int i = 0; i < 4; ++i) {
        QPainterPath path;
        // One point per pixel column, x = 0 … 540, so 541 points span the plot; the height stays a
        // double so the antialiased curve is not stepped.
        for (int x = 0; x <= plot.width(); ++x) {
            const double nm = nmMin + (nmMax - nmMin) * x / plot.width();
            const QPointF pt(plot.left() + x, plot.bottom() - kit::planck(nm, temps[i]) / peak * plot.height());
            if (x == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setPen(QPen(colours[i], 2));
        p.drawPath(path);
        // Each temperature label sits just right of and above its curve's maximum. For 3000 K the
        // peak is at 966 nm, x = 60 + int(766 / 1400 · 540) = 355, beyond the colour strip's right
        // end.
        const double nmPeak = 2.898e6 / temps[i];
        const int xp = plot.left() + int((nmPeak - nmMin) / (nmMax - nmMin) * plot.width());
        const int yp = plot.bottom() - int(kit::planck(nmPeak, temps[i]) / peak * plot.height());
        kit::text(p, QRectF(xp + 6, yp - 16, 90, 14), Qt::AlignLeft, QStringLiteral("%1 К").arg(int(temps[i])),
                  kit::font(8.5), colours[i]);
    }
    kit::text(p, QRectF(20, 380, size.width() - 40, 86), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
              QStringLiteral("Чем выше температура тела, тем больше энергии оно излучает и тем больше доля коротких "
                             "волн: максимум излучения смещается к фиолетовому краю (λmax · T ≈ 2,9 · 10⁻³ м · К). "
                             "Нить лампы накаливания (около 3000 К) излучает больше всего в инфракрасной области."),
              kit::font(10, false), kNote);
    return image;
}

// Slide 6: band spectra of molecules, with one band magnified.
QImage bandSpectra(QSize size, qreal ratio)
{
    QImage image = kit::blank(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::title(p, size.width(), 8, QStringLiteral("Полосатые спектры молекул"), 17, kTitle);

    // Both molecule strips use the same 612 px, 400 … 700 nm axis, so their bands compare column
    // for column; only the N₂ strip gets a scale.
    const Axis c2{QRect(40, 80, 612, 60), 400.0, 700.0};
    kit::text(p, QRectF(40, 56, 612, 20), Qt::AlignLeft,
              QStringLiteral("Молекула углерода C₂ (голубое пламя газовой горелки, полосы Свана)"), kit::font(10));
    kit::bands(p, c2, swanBandHeads());
    kit::frame(p, c2.rect);
    const Axis n2{QRect(40, 176, 612, 60), 400.0, 700.0};
    kit::text(p, QRectF(40, 152, 612, 20), Qt::AlignLeft, QStringLiteral("Молекула азота N₂ (газовый разряд)"),
              kit::font(10));
    kit::bands(p, n2, nitrogenBandHeads(), 12.0);
    kit::frame(p, n2.rect);
    kit::scale(p, n2, 10, 50, 8.5);
    kit::text(p, QRectF(40, 262, 612, 14), Qt::AlignRight, QStringLiteral("λ, нм"), kit::font(8.5, false));

    // One Swan band near its head, 40 times wider: separate lines that crowd towards the head.
    kit::text(p, QRectF(40, 282, 612, 20), Qt::AlignLeft,
              QStringLiteral("Полоса у 516,5 нм при большом увеличении: множество близких линий"), kit::font(10));
    // The magnified band has no Axis: it spans the 7.5 nm below the head, mapped onto the strip's
    // width less 8 px at each side, 596 px.
    const QRect zoom(40, 306, 612, 60);
    p.fillRect(zoom, Qt::black);
    // With antialiasing off each line is exactly one pixel wide; it is switched back on before the
    // frame and labels.
    p.setRenderHint(QPainter::Antialiasing, false);
    const double headNm = 516.52;
    // The gap between lines j and j + 1 is 0.0018 · (2j + 1) + 0.01 nm, from 0.0118 nm at the head
    // to 0.2206 nm between the last two.
    for (int j = 0; j < 60; ++j) {
        // Line positions of a branch that turns back at the head: spacing grows with j.
        const double offset = 0.0018 * j * j + 0.01 * j;   // nm below the head
        const double nmLine = headNm - offset;
        // The head, offset 0, lands at x = 651 - 8 = 643. The last line, j = 59 with offset 6.8558
        // nm, lands at 643 - int(6.8558 / 7.5 · 596) = 99, and the left edge, 7.5 nm down, is the
        // labelled 509 nm.
        const int x = zoom.right() - 8 - int(offset / 7.5 * (zoom.width() - 16));
        if (x < zoom.left())
            break;
        // Strength falls from 1 at the head to 1 - 0.012 · 59 ≈ 0.29 for the last line; the clamp
        // at zero would only act from j = 84.
        const double strength = std::max(0.0, 1.0 - 0.012 * j);
        kit::pixelLine(p, x, zoom.top(), x, zoom.bottom(), kit::lineColour(nmLine, strength));
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    kit::frame(p, zoom);
    kit::text(p, QRectF(zoom.right() - 200, zoom.bottom() + 4, 200, 14), Qt::AlignRight,
              QStringLiteral("кант полосы 516,5 нм →"), kit::font(8.5, false), kNote);
    kit::text(p, QRectF(zoom.left(), zoom.bottom() + 4, 200, 14), Qt::AlignLeft, QStringLiteral("← 509 нм"),
              kit::font(8.5, false), kNote);

    kit::text(p, QRectF(40, 400, 612, 110), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
              QStringLiteral("Полосатый спектр состоит из отдельных полос, разделённых тёмными промежутками. Каждая "
                             "полоса — это множество очень близких линий, которые сгущаются к одному краю (канту) "
                             "полосы. Такие спектры дают молекулы, не связанные или слабо связанные друг с другом: "
                             "кроме движения электронов молекула колеблется и вращается."),
              kit::font(10.5, false), kNote);
    return image;
}

// Slide 7: line spectra of six elements on one 400 … 700 nm scale.
QImage sixElements(QSize size, qreal ratio)
{
    QImage image = kit::blank(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::title(p, size.width(), 8, QStringLiteral("Линейчатые спектры испускания"), 16, kTitle);
    const char *symbols[] = {"H", "He", "Na", "Kr", "Ne", "Ar"};
    // One Axis moves 60 px down per element, so the 46 px strips start at y = 76, 136, … 376, 14
    // px apart.
    Axis axis{QRect(110, 76, 480, 46), 400.0, 700.0};
    kit::scale(p, axis, 10, 50, 8, true);
    for (const char *s : symbols) {
        elementStrip(p, axis, QString::fromLatin1(s), 16);
        axis.rect.translate(0, 60);
    }
    // The loop leaves the axis one step past the sixth strip; moving it back puts the second scale
    // and the λ label under that strip, whose bottom is at 421.
    axis.rect.translate(0, -60);
    kit::scale(p, axis, 10, 50, 8);
    kit::text(p, QRectF(110, axis.rect.bottom() + 26, 480, 16), Qt::AlignRight, QStringLiteral("λ, нм"),
              kit::font(9, false));
    kit::text(p, QRectF(16, size.height() - 28, size.width() - 32, 24), Qt::AlignLeft | Qt::TextWordWrap,
              QStringLiteral("Каждый химический элемент излучает свой, только ему присущий набор линий."),
              kit::font(10, false), kNote);
    return image;
}

// Slide 8: line spectra of cadmium, rubidium and zinc, with the wavelengths of the strong lines.
QImage cdRbZn(QSize size, qreal ratio)
{
    QImage image = kit::blank(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::title(p, size.width(), 8, QStringLiteral("Линейчатые спектры кадмия, рубидия и цинка"), 14, kTitle);
    // The axis runs to 800 nm, so rubidium's 780 and 795 nm lines named in the note below lie on
    // it. Each of the three 72 px strips gets its own scale before the axis moves 116 px down.
    Axis axis{QRect(100, 62, 470, 72), 400.0, 800.0};
    for (const char *s : {"Cd", "Rb", "Zn"}) {
        const QString symbol = QString::fromLatin1(s);
        elementStrip(p, axis, symbol, 14);
        lineLabels(p, axis, elementLines(symbol).lines, 0.55);
        // Lines at the edge of vision look almost black on the strip: small marks show where they are.
        p.setPen(QPen(QColor(210, 210, 210), 2));
        // Only lines above 760 nm that still lie on the axis, at most nm1 = 800, and have strength
        // 0.6 or more get a grey tick in the strip's bottom 10 px.
        for (const SpectralLine &l : elementLines(symbol).lines)
            if (l.nm > 760 && l.nm <= axis.nm1 && l.strength >= 0.6)
                p.drawLine(axis.columnOf(l.nm), axis.rect.bottom() - 10, axis.columnOf(l.nm), axis.rect.bottom() - 2);
        kit::scale(p, axis, 10, 50, 7);
        axis.rect.translate(0, 116);
    }
    kit::text(p, QRectF(100, 392, 470, 14), Qt::AlignRight, QStringLiteral("λ, нм"), kit::font(8.5, false));
    kit::text(p, QRectF(14, 410, size.width() - 28, 54), Qt::AlignLeft | Qt::TextWordWrap,
              QStringLiteral("Красная линия кадмия 643,8 нм служила эталоном длины волны. Рубидий назван по своим "
                             "тёмно-красным линиям (лат. rubidus — тёмно-красный): самые яркие, 780 и 795 нм, лежат на "
                             "границе видимости (отмечены снизу)."),
              kit::font(9.5, false), kNote);
    return image;
}

} // namespace lucheved::assets::paint::slides
