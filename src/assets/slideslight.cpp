// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Slides 1 to 3: the spectrum of radiation around the visible band, the seven colours, and the
// sensitivity of the eye beside that of a light sensor.

#include "slidekit.h"

#include "model/linedata.h"
#include "spectrumcolour.h"

#include <QPainterPath>

#include <cmath>

namespace lucheved::assets::paint::slides {

using kit::Axis;

// Slide 1: the spectrum of electromagnetic radiation around the visible, 350 … 800 nm.
QImage eyeSpectrum(QSize size, qreal ratio)
{
    QImage image = kit::blank(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    kit::title(p, size.width(), 12, QStringLiteral("Спектр излучения, воспринимаемый глазом человека"), 15, kTitle);

    // This wide range, 350…800 nm, leaves bits of ultraviolet and infrared on both sides of the
    // visible band.
    const Axis axis{QRect(40, 112, 576, 130), 350.0, 800.0};
    kit::continuous(p, axis);
    kit::frame(p, axis.rect);
    kit::scale(p, axis, 10, 50, 9);
    kit::text(p, QRectF(axis.rect.left(), axis.rect.bottom() + 26, axis.rect.width(), 20), Qt::AlignCenter,
              QStringLiteral("Длина волны λ, нм"), kit::font(10));

    // Frequency scale above the strip: ν = c / λ.
    p.setPen(Qt::black);
    p.setFont(kit::font(8, false));
    const int yTop = axis.rect.top() - 1;
    p.drawLine(axis.rect.left(), yTop, axis.rect.right(), yTop);
    // Ticks go every 10¹³ Hz from 3.8 to 8.5 · 10¹⁴ Hz, and each is placed at its wavelength c/ν.
    // For tenths = 40, ν = 4 · 10¹⁴ Hz gives about 749.5 nm. The range end 85 gives about 352.7
    // nm, still inside the strip.
    for (int tenths = 38; tenths <= 85; ++tenths) {
        const double nu = tenths * 1e13; // Hz
        const double nm = 299792458.0 / nu * 1e9;
        if (nm < axis.nm0 || nm > axis.nm1)
            continue;
        const int x = axis.columnOf(nm);
        // Whole multiples of 10¹⁴ Hz (tenths 40, 50, 60, 70, 80) get a longer tick and a label of
        // tenths / 10, so 4…8. The other ticks stay short and unlabelled.
        const bool whole = tenths % 10 == 0;
        p.drawLine(x, yTop, x, yTop - (whole ? 8 : 4));
        if (whole)
            p.drawText(QRect(x - 20, yTop - 24, 40, 14), Qt::AlignCenter, QString::number(tenths / 10));
    }
    kit::text(p, QRectF(axis.rect.left(), yTop - 44, axis.rect.width(), 18), Qt::AlignCenter,
              QStringLiteral("Частота ν, 10¹⁴ Гц"), kit::font(9, false));

    // The three regions.
    const int yb = axis.rect.bottom() + 58;
    const auto bracket = [&](double a, double b, const QString &label, QColor colour) {
        const int xa = axis.columnOf(a), xb = axis.columnOf(b);
        p.setPen(QPen(colour, 2));
        p.drawLine(xa, yb, xb, yb);
        p.drawLine(xa, yb - 6, xa, yb);
        p.drawLine(xb, yb - 6, xb, yb);
        // The label box reaches 30 px past each end, which gives the narrow UV and IR brackets
        // room for their text.
        kit::text(p, QRectF(xa - 30, yb + 4, xb - xa + 60, 36), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                  label, kit::font(9), colour);
    };
    // The brackets stop 1 nm short of 380 and 780, so the end ticks of neighbouring brackets stand
    // apart.
    bracket(350, 379, QStringLiteral("УФ"), QColor(90, 0, 140));
    bracket(381, 779, QStringLiteral("видимое излучение: от 380 до 780 нм"), kTitle);
    bracket(781, 800, QStringLiteral("ИК"), QColor(140, 0, 0));

    kit::text(p, QRectF(30, 340, size.width() - 60, 120), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
              QStringLiteral("Глаз человека воспринимает электромагнитные волны с длинами примерно от 380 до "
                             "780 нм (1 нм = 10⁻⁹ м). Более короткие волны — ультрафиолетовое (УФ), более "
                             "длинные — инфракрасное (ИК) излучение: их глаз не видит. Каждой длине волны "
                             "соответствует свой цвет, а частота ν = c / λ."),
              kit::font(11, false), kNote);
    return image;
}

// This is one named colour band: a UTF-16 literal name and its wavelength limits in nm.
// Neighbouring entries in kSeven share their border values.
struct ColourName
{
    const char16_t *name;
    double from, to;
};
// The usual division of the visible band into seven colours (the borders are conventional).
const ColourName kSeven[] = {{u"фиолетовый", 400, 440}, {u"синий", 440, 480}, {u"голубой", 480, 500},
                             {u"зелёный", 500, 565},    {u"жёлтый", 565, 590}, {u"оранжевый", 590, 625},
                             {u"красный", 625, 700}};

// Slide 2: the visible band 400 … 700 nm with the names of the seven colours.
QImage visibleBand(QSize size, qreal ratio)
{
    QImage image = kit::blank(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::title(p, size.width(), 10, QStringLiteral("Видимая часть спектра"), 16, kTitle);

    const Axis axis{QRect(32, 78, 600, 130), 400.0, 700.0};
    kit::continuous(p, axis);
    kit::frame(p, axis.rect);
    kit::scale(p, axis, 10, 50, 9, true);

    // Borders of the colours under the strip, names in two rows with leader lines.
    const QFont f = kit::font(10);
    const QFontMetrics fm(f);
    // The names alternate between two rows 26 px apart, so names of narrow neighbouring bands such
    // as голубой (480–500) do not run into each other.
    int row = 0;
    for (const ColourName &c : kSeven) {
        const int xa = axis.columnOf(c.from), xb = axis.columnOf(c.to);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(xa, axis.rect.bottom() + 1, xa, axis.rect.bottom() + 12);
        p.drawLine(xb, axis.rect.bottom() + 1, xb, axis.rect.bottom() + 12);
        const int xc = (xa + xb) / 2;
        const int y = axis.rect.bottom() + 30 + row * 26;
        p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
        // The dotted leader runs from the band's centre under the strip to the top of its name
        // box.
        p.drawLine(xc, axis.rect.bottom() + 2, xc, y - 12);
        const QString name = QString::fromUtf16(c.name);
        // Each name takes the colour of its band's middle wavelength; зелёный, for example, is
        // coloured for (500 + 565) / 2 = 532.5 nm.
        const QColor colour = toQColor(wavelengthColour((c.from + c.to) / 2));
        const int w = fm.horizontalAdvance(name);
        kit::text(p, QRectF(xc - w / 2 - 4, y - 12, w + 8, 22), Qt::AlignCenter, name, f,
                  kit::readableOnWhite(colour));
        row = 1 - row;
    }
    kit::text(p, QRectF(32, 270, 600, 20), Qt::AlignRight, QStringLiteral("λ, нм"), kit::font(9, false));

    // The Russian mnemonic: the first letters name the colours from red to violet.
    const QString words[] = {QStringLiteral("Каждый"), QStringLiteral("Охотник"), QStringLiteral("Желает"),
                             QStringLiteral("Знать,"), QStringLiteral("Где"),     QStringLiteral("Сидит"),
                             QStringLiteral("Фазан")};
    // These are the wavelengths for the seven first letters, in word order from red to violet, one
    // per entry of words.
    const double hue[] = {660, 607, 577, 530, 490, 460, 415};
    const QFont big = kit::font(15);
    const QFontMetrics bm(big);
    // The total width counts each word with a trailing space, just as the drawing loop advances,
    // so the whole line comes out centred.
    int total = 0;
    for (const QString &w : words)
        total += bm.horizontalAdvance(w + ' ');
    int x = (size.width() - total) / 2;
    p.setFont(big);
    for (int i = 0; i < 7; ++i) {
        const QColor c = kit::readableOnWhite(toQColor(wavelengthColour(hue[i])));
        p.setPen(c);
        // The first letter is drawn in its colour, and the rest of the word follows in kNote,
        // starting at that letter's advance on the same baseline.
        p.drawText(x, 330, words[i].left(1));
        p.setPen(kNote);
        p.drawText(x + bm.horizontalAdvance(words[i].left(1)), 330, words[i].mid(1));
        x += bm.horizontalAdvance(words[i] + ' ');
    }
    kit::text(p, QRectF(20, 350, size.width() - 40, 60), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
              QStringLiteral("Первые буквы слов — первые буквы названий цветов: красный, оранжевый, жёлтый, "
                             "зелёный, голубой, синий, фиолетовый."),
              kit::font(10, false), kNote);
    return image;
}

// A typical ambient-light sensor: a photodiode behind a filter that imitates the eye. Its curve is
// broader than the eye's and peaks a little further to the red (a generic data-sheet shape).
double ambientSensor(double nm)
{
    return kit::gauss(nm, 560.0, 150.0);
}

// Slide 3: relative sensitivity of the eye and of an ambient-light sensor.
QImage sensitivity(QSize size, qreal ratio)
{
    QImage image = kit::blank(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::text(p, QRectF(2, 2, size.width() - 4, 30), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
              QStringLiteral("Относительная чувствительность глаза и датчика освещённости"), kit::font(7.5), kTitle);

    // The plot is small (212 × 130). The strip below it has the same left edge and width, so a
    // curve's x lines up with the wavelength under it.
    const QRect plot(30, 44, 212, 130);
    const Axis axis{QRect(plot.left(), plot.bottom() + 2, plot.width(), 10), 380.0, 760.0};
    kit::continuous(p, axis);
    kit::scale(p, axis, 20, 100, 6.5);
    kit::text(p, QRectF(size.width() - 44, axis.rect.bottom() + 14, 42, 12), Qt::AlignRight,
              QStringLiteral("λ, нм"), kit::font(6.5, false));

    p.setPen(Qt::black);
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.setFont(kit::font(6.5, false));
    for (int i = 0; i <= 4; ++i) {
        // Grid lines fall at quarters of the height with integer division: 0, 32, 65, 97 and 130
        // px above the bottom. They are labelled 0,00…1,00. Line i = 0 is skipped because the x
        // axis lies there.
        const int y = plot.bottom() - i * plot.height() / 4;
        p.setPen(QColor(220, 220, 220));
        if (i > 0)
            p.drawLine(plot.left() + 1, y, plot.right(), y);
        p.setPen(Qt::black);
        p.drawLine(plot.left() - 3, y, plot.left(), y);
        p.drawText(QRect(0, y - 7, plot.left() - 4, 14), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(i * 0.25, 'f', 2).replace('.', ','));
    }

    const auto curve = [&](double (*f)(double), QPen pen) {
        QPainterPath path;
        for (int x = 0; x <= plot.width(); ++x) {
            // Here x runs to plot.width() inclusive, and the wavelength is linear over 380…760 nm;
            // x = 106 gives 380 + 380 · 106 / 212 = 570 nm.
            const double nm = axis.nm0 + (axis.nm1 - axis.nm0) * x / plot.width();
            // A value of 1 reaches the plot's top, and values are not clamped, so the function is
            // expected to stay within 0…1.
            const QPointF pt(plot.left() + x, plot.bottom() - f(nm) * plot.height());
            if (x == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    };
    // The sensor curve is drawn first so the eye's curve lies on top where the two overlap.
    curve(ambientSensor, QPen(QColor(200, 30, 30), 1.5, Qt::DashLine));
    curve(eyeSensitivity, QPen(QColor(0, 110, 0), 2));

    // The 555 nm marker uses the same linear mapping as the curves. Here (555 − 380) / 380 · 212 ≈
    // 97.6 is truncated to 97, giving x = 127.
    const int xPeak = plot.left() + int((555.0 - axis.nm0) / (axis.nm1 - axis.nm0) * plot.width());
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawLine(xPeak, plot.top(), xPeak, plot.bottom());
    kit::text(p, QRectF(xPeak + 3, plot.bottom() - 14, 60, 12), Qt::AlignLeft, QStringLiteral("555 нм"),
              kit::font(6.5), Qt::black);

    // Legend.
    const int ly = 206;
    // The legend pens repeat the two curve pens exactly, so each sample line matches its curve.
    p.setPen(QPen(QColor(0, 110, 0), 2));
    p.drawLine(10, ly + 6, 30, ly + 6);
    kit::text(p, QRectF(34, ly, 210, 13), Qt::AlignLeft, QStringLiteral("глаз человека (дневное зрение)"),
              kit::font(6.5, false));
    p.setPen(QPen(QColor(200, 30, 30), 1.5, Qt::DashLine));
    p.drawLine(10, ly + 22, 30, ly + 22);
    kit::text(p, QRectF(34, ly + 16, 210, 13), Qt::AlignLeft, QStringLiteral("датчик освещённости"),
              kit::font(6.5, false));
    return image;
}

} // namespace lucheved::assets::paint::slides
