// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The five pictures of the spectra test: the question of each test and four numbered spectra drawn
// from the line data of linedata.h, so that the answer key holds for what the pupil sees.

#include "testpictures.h"

#include "model/linedata.h"
#include "painters.h"
#include "paintkit.h"
#include "pictures.h"

#include <QPainterPath>

namespace lucheved::assets {

namespace {

using Kind = TestSpectrumKind;

// lines, continuousSpectrum and darkBand build the table entries below; fields a kind does not use
// keep TestSpectrum's defaults.
TestSpectrum lines(QStringList elements)
{
    TestSpectrum s;
    s.kind = Kind::Lines;
    s.elements = std::move(elements);
    return s;
}

TestSpectrum continuousSpectrum()
{
    TestSpectrum s;
    s.kind = Kind::Continuous;
    return s;
}

TestSpectrum darkBand(double from, double to)
{
    TestSpectrum s;
    s.kind = Kind::ContinuousWithDarkBand;
    s.darkFrom = from;
    s.darkTo = to;
    return s;
}

// The table is built once, on first call, and every returned reference points into it; tests 1 … 5
// are rows 0 … 4. In test 1 only spectrum 2 is continuous, and in tests 4 and 5 only spectrum 4
// holds the reference element.
const std::array<TestPictureContent, 5> &contents()
{
    static const std::array<TestPictureContent, 5> table = {{
        {QStringLiteral("Выберите один правильный ответ из предложенных вариантов: Исследователь с помощью "
                        "оптического спектроскопа в четырех наблюдениях видел разные спектры. Какой из спектров "
                        "является спектром теплового излучения?"),
         TestQuestion::ThermalRadiation, 0,
         {lines({"Hg"}), continuousSpectrum(), lines({"Ne"}), darkBand(570.0, 610.0)}},
        {QStringLiteral("Задание №2 На рисунке изображены спектры излучения водорода (1), гелия (2), натрия (3). "
                        "Какие из этих элементов содержатся в смеси веществ? (4)"),
         TestQuestion::ElementsInMixture, 4,
         {lines({"H"}), lines({"He"}), lines({"Na"}), lines({"He", "Na"})}},
        {QStringLiteral("Задание №2 На рисунке изображены спектры излучения водорода (1), гелия (2), натрия (3). "
                        "Какие из этих элементов содержатся в смеси веществ? (4)"),
         TestQuestion::ElementsInMixture, 4,
         {lines({"H"}), lines({"He"}), lines({"Na"}), lines({"H", "He", "Na"})}},
        {QStringLiteral("Задание №1 В какой смеси газов (спектры 2, 3, 4) содержится водород (спектр 1)?"),
         TestQuestion::MixtureContaining, 1,
         {lines({"H"}), lines({"He", "Ne"}), lines({"Na", "Hg"}), lines({"H", "Na"})}},
        {QStringLiteral("Задание №2 В какой смеси газов (спектры 1, 3, 4) содержится гелий (2)?"),
         TestQuestion::MixtureContaining, 2,
         {lines({"H", "Hg"}), lines({"He"}), lines({"Na", "Ar"}), lines({"He", "H"})}},
    }};
    return table;
}

// Only test 3 is drawn in the dark second design. testStripPlace and testPicture both ask this, so
// layout and colours change together.
bool secondDesign(int test)
{
    return test == 3;
}

QColor spectrumNumberColour(bool dark)
{
    return dark ? QColor(255, 220, 90) : QColor(150, 0, 0);
}

void drawSpectrum(QPainter &p, const TestSpectrum &s, const kit::Axis &axis)
{
    switch (s.kind) {
    case Kind::Continuous:
        kit::continuous(p, axis);
        break;
    case Kind::ContinuousWithDarkBand:
        kit::continuous(p, axis);
        // The band runs from the column of darkFrom to that of darkTo, both included, over the
        // strip's full height, on top of the continuous spectrum.
        p.fillRect(QRect(QPoint(axis.columnOf(s.darkFrom), axis.rect.top()),
                         QPoint(axis.columnOf(s.darkTo), axis.rect.bottom())),
                   Qt::black);
        break;
    case Kind::Lines: {
        // A mixture is drawn as one spectrum holding every line of every listed element, in list
        // order; a line two elements share is passed twice.
        std::vector<SpectralLine> all;
        for (const QString &e : s.elements)
            for (const SpectralLine &l : elementLines(e).lines)
                all.push_back(l);
        kit::emissionLines(p, axis, all);
        break;
    }
    }
}

// The question, with "Задание №N" as a heading of its own when the text begins with it.
void drawQuestion(QPainter &p, const QRect &area, const QString &text, QColor colour, QColor headingColour)
{
    QString heading, body = text;
    if (text.startsWith(QStringLiteral("Задание №"))) {
        // The search for the space starts at index 9, just after the 9 characters of "Задание №",
        // so the number stays in the heading: "Задание №2 На …" gives the heading "Задание №2" and
        // a body from "На".
        const int blank = text.indexOf(' ', 9);
        heading = text.left(blank);
        body = text.mid(blank + 1);
    }
    QRect rest = area;
    if (!heading.isEmpty()) {
        kit::text(p, QRectF(area.left(), area.top(), area.width(), 24), Qt::AlignLeft | Qt::AlignTop, heading,
                  kit::font(13), headingColour);
        rest.setTop(area.top() + 26);
    }
    // The largest size at which the text fits its box.
    for (double pt = 12.0; pt >= 8.0; pt -= 0.5) {
        const QFont f = kit::font(pt, false);
        const QRect needed = QFontMetrics(f).boundingRect(rest, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, body);
        if (needed.height() <= rest.height() || pt <= 8.0) {
            kit::text(p, rest, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, body, f, colour);
            break;
        }
    }
}

} // namespace

const TestPictureContent &testPictureContent(int test)
{
    // Any number outside 1 … 5 falls back to row 0, test 1.
    return contents()[(test >= 1 && test <= 5 ? test : 1) - 1];
}

TestStripPlace testStripPlace(int test, int spectrum)
{
    const QSize size = testPictureSize(test);
    // spectrum is clamped to 1 … 4 and becomes row i = 0 … 3; nm0 and nm1 keep their 400 and 700
    // defaults in every layout.
    const int i = qBound(1, spectrum, 4) - 1;
    TestStripPlace place;
    // Test 3 leaves 70 px on the right for the numbered circles, with strips at y = 132 + 64i, 44
    // px tall. Tests 4 and 5 start at 96 with 66 px steps. The rest start at 140 with 58 px steps,
    // so spectrum 4 of test 1 lies at y = 314.
    if (secondDesign(test))
        place.rect = QRect(28, 132 + 64 * i, size.width() - 28 - 70, 44);
    else if (test >= 4)   // a one-line question leaves room for taller strips
        place.rect = QRect(52, 96 + 66 * i, size.width() - 52 - 28, 48);
    else
        place.rect = QRect(52, 140 + 58 * i, size.width() - 52 - 28, 40);
    return place;
}

namespace paint {

QImage testPicture(int number, QSize size, qreal ratio)
{
    const TestPictureContent &content = testPictureContent(number);
    const bool dark = secondDesign(number);
    QImage image = kit::blank(size, ratio, dark ? QColor(18, 30, 72) : QColor(255, 255, 250));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    if (dark) {
        // Second design: a dark slide with a light question box and numbers in circles on the right.
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, QColor(28, 46, 104));
        g.setColorAt(1, QColor(10, 16, 44));
        p.fillRect(image.rect(), g);
        const QRect box(14, 12, size.width() - 28, 104);
        p.setPen(QPen(QColor(120, 160, 255), 1.5));
        p.setBrush(QColor(255, 255, 255, 22));
        p.drawRoundedRect(box, 10, 10);
        drawQuestion(p, box.adjusted(12, 8, -12, -6), content.text, Qt::white, QColor(255, 220, 90));
    } else {
        p.fillRect(QRect(0, 0, size.width(), 6), QColor(40, 80, 160));
        // The light design's question box runs from y = 14 to about 10 px above the first strip,
        // so its height follows the layout chosen for the test.
        drawQuestion(p, QRect(14, 14, size.width() - 28, testStripPlace(number, 1).rect.top() - 24), content.text, Qt::black, QColor(40, 80, 160));
    }

    for (int i = 1; i <= 4; ++i) {
        const TestStripPlace place = testStripPlace(number, i);
        // Each strip's Axis comes from testStripPlace, so the spectra are drawn exactly where that
        // function reports them.
        const kit::Axis axis{place.rect, place.nm0, place.nm1};
        drawSpectrum(p, content.spectra[i - 1], axis);
        kit::frame(p, place.rect, dark ? QColor(170, 190, 255) : Qt::black);
        const QString n = QString::number(i);
        if (dark) {
            // The 30 px circle starts 18 px right of the strip and is centred on its middle row,
            // inside the 70 px the dark layout keeps free.
            const QRectF circle(place.rect.right() + 18, place.rect.center().y() - 15, 30, 30);
            p.setPen(QPen(spectrumNumberColour(true), 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(circle);
            kit::text(p, circle, Qt::AlignCenter, n, kit::font(13), spectrumNumberColour(true));
        } else {
            kit::text(p, QRectF(8, place.rect.top(), place.rect.left() - 16, place.rect.height()),
                      Qt::AlignRight | Qt::AlignVCenter, n, kit::font(16), spectrumNumberColour(false));
        }
    }
    // Only the fourth, lowest strip carries a wavelength scale, with the λ label 24 px under it.
    const TestStripPlace last = testStripPlace(number, 4);
    const kit::Axis axis{last.rect, last.nm0, last.nm1};
    kit::scale(p, axis, 10, 50, 8, false, dark ? QColor(210, 220, 255) : Qt::black);
    kit::text(p, QRectF(last.rect.left(), last.rect.bottom() + 24, last.rect.width(), 16), Qt::AlignRight,
              QStringLiteral("λ, нм"), kit::font(8.5, false), dark ? QColor(210, 220, 255) : Qt::black);
    return image;
}

} // namespace paint

} // namespace lucheved::assets
