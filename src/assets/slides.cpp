// The thirteen slides of the menu window's slide show on radiation and spectra. Every spectrum on
// them is drawn from the line data of linedata.h and the colour of each wavelength from
// spectrumcolour.h, so the slides agree with each other and with the test pictures.

#include "model/linedata.h"
#include "painters.h"
#include "paintkit.h"
#include "spectrumcolour.h"

#include <QPainterPath>

#include <cmath>

namespace lucheved::assets::paint {

namespace {

using kit::Axis;

const QColor kTitle(20, 40, 110);
const QColor kNote(60, 60, 60);

// A strip with a caption on its left: "H  водород".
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

// Numbers over the strongest lines, skipping a label that would collide with the one before it.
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

// Slide 1: the spectrum of electromagnetic radiation around the visible, 350 … 800 nm.
QImage eyeSpectrum(QSize size)
{
    QImage image = kit::blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    kit::title(p, size.width(), 12, QStringLiteral("Спектр излучения, воспринимаемый глазом человека"), 15, kTitle);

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
    for (int tenths = 38; tenths <= 85; ++tenths) {
        const double nu = tenths * 1e13; // Hz
        const double nm = 299792458.0 / nu * 1e9;
        if (nm < axis.nm0 || nm > axis.nm1)
            continue;
        const int x = axis.columnOf(nm);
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
        kit::text(p, QRectF(xa - 30, yb + 4, xb - xa + 60, 36), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                  label, kit::font(9), colour);
    };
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
QImage visibleBand(QSize size)
{
    QImage image = kit::blank(size);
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
    int row = 0;
    for (const ColourName &c : kSeven) {
        const int xa = axis.columnOf(c.from), xb = axis.columnOf(c.to);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(xa, axis.rect.bottom() + 1, xa, axis.rect.bottom() + 12);
        p.drawLine(xb, axis.rect.bottom() + 1, xb, axis.rect.bottom() + 12);
        const int xc = (xa + xb) / 2;
        const int y = axis.rect.bottom() + 30 + row * 26;
        p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
        p.drawLine(xc, axis.rect.bottom() + 2, xc, y - 12);
        const QString name = QString::fromUtf16(c.name);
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
    const double hue[] = {660, 607, 577, 530, 490, 460, 415};
    const QFont big = kit::font(15);
    const QFontMetrics bm(big);
    int total = 0;
    for (const QString &w : words)
        total += bm.horizontalAdvance(w + ' ');
    int x = (size.width() - total) / 2;
    p.setFont(big);
    for (int i = 0; i < 7; ++i) {
        const QColor c = kit::readableOnWhite(toQColor(wavelengthColour(hue[i])));
        p.setPen(c);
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
QImage sensitivity(QSize size)
{
    QImage image = kit::blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::text(p, QRectF(2, 2, size.width() - 4, 30), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
              QStringLiteral("Относительная чувствительность глаза и датчика освещённости"), kit::font(7.5), kTitle);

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
            const double nm = axis.nm0 + (axis.nm1 - axis.nm0) * x / plot.width();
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
    curve(ambientSensor, QPen(QColor(200, 30, 30), 1.5, Qt::DashLine));
    curve(eyeSensitivity, QPen(QColor(0, 110, 0), 2));

    const int xPeak = plot.left() + int((555.0 - axis.nm0) / (axis.nm1 - axis.nm0) * plot.width());
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawLine(xPeak, plot.top(), xPeak, plot.bottom());
    kit::text(p, QRectF(xPeak + 3, plot.bottom() - 14, 60, 12), Qt::AlignLeft, QStringLiteral("555 нм"),
              kit::font(6.5), Qt::black);

    // Legend.
    const int ly = 206;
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

// Slide 4: the three kinds of emission spectra.
QImage kindsOfSpectra(QSize size)
{
    QImage image = kit::blank(size, QColor(250, 250, 244));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::title(p, size.width(), 8, QStringLiteral("Виды спектров излучения"), 16, kTitle);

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
    int y = 46;
    for (const Panel &panel : panels) {
        kit::text(p, QRectF(20, y, size.width() - 40, 20), Qt::AlignLeft, panel.heading, kit::font(11), kTitle);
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
QImage continuousSpectrum(QSize size)
{
    QImage image = kit::blank(size);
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
    const Axis visible{QRect(plot.left() + int((380 - nmMin) / (nmMax - nmMin) * plot.width()), plot.bottom() + 2,
                             int(400.0 / (nmMax - nmMin) * plot.width()), 12),
                       380.0, 780.0};
    kit::continuous(p, visible);
    p.setPen(Qt::black);
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.setFont(kit::font(8, false));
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
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int x = visible.rect.left(); x <= visible.rect.right(); ++x) {
        const double nm = nmMin + (nmMax - nmMin) * (x - plot.left() + 0.5) / plot.width();
        QColor c = toQColor(wavelengthColour(nm));
        c.setAlpha(110);
        p.setPen(c);
        p.drawLine(x, plot.bottom() - 1, x, plot.bottom() - int(kit::planck(nm, 6000) / peakFill * plot.height()) + 2);
    }
    p.restore();
    const double temps[] = {6000, 5000, 4000, 3000};
    const QColor colours[] = {QColor(30, 60, 200), QColor(0, 140, 140), QColor(220, 130, 0), QColor(200, 20, 20)};
    const double peak = kit::planck(2.898e6 / 6000, 6000);
    for (int i = 0; i < 4; ++i) {
        QPainterPath path;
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
QImage bandSpectra(QSize size)
{
    QImage image = kit::blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::title(p, size.width(), 8, QStringLiteral("Полосатые спектры молекул"), 17, kTitle);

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
    const QRect zoom(40, 306, 612, 60);
    p.fillRect(zoom, Qt::black);
    p.setRenderHint(QPainter::Antialiasing, false);
    const double headNm = 516.52;
    for (int j = 0; j < 60; ++j) {
        // Line positions of a branch that turns back at the head: spacing grows with j.
        const double offset = 0.0018 * j * j + 0.01 * j;   // nm below the head
        const double nmLine = headNm - offset;
        const int x = zoom.right() - 8 - int(offset / 7.5 * (zoom.width() - 16));
        if (x < zoom.left())
            break;
        const double strength = std::max(0.0, 1.0 - 0.012 * j);
        p.setPen(kit::lineColour(nmLine, strength));
        p.drawLine(x, zoom.top(), x, zoom.bottom());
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
QImage sixElements(QSize size)
{
    QImage image = kit::blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::title(p, size.width(), 8, QStringLiteral("Линейчатые спектры испускания"), 16, kTitle);
    const char *symbols[] = {"H", "He", "Na", "Kr", "Ne", "Ar"};
    Axis axis{QRect(110, 76, 480, 46), 400.0, 700.0};
    kit::scale(p, axis, 10, 50, 8, true);
    for (const char *s : symbols) {
        elementStrip(p, axis, QString::fromLatin1(s), 16);
        axis.rect.translate(0, 60);
    }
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
QImage cdRbZn(QSize size)
{
    QImage image = kit::blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::title(p, size.width(), 8, QStringLiteral("Линейчатые спектры кадмия, рубидия и цинка"), 14, kTitle);
    Axis axis{QRect(100, 62, 470, 72), 400.0, 800.0};
    for (const char *s : {"Cd", "Rb", "Zn"}) {
        const QString symbol = QString::fromLatin1(s);
        elementStrip(p, axis, symbol, 14);
        lineLabels(p, axis, elementLines(symbol).lines, 0.55);
        // Lines at the edge of vision look almost black on the strip: small marks show where they are.
        p.setPen(QPen(QColor(210, 210, 210), 2));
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

// Slide 9: energy levels of the hydrogen atom with the Lyman, Balmer and Paschen series.
QImage hydrogenLevels(QSize size)
{
    QImage image = kit::blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::title(p, size.width(), 6, QStringLiteral("Энергетические уровни атома водорода"), 15, kTitle);
    kit::text(p, QRectF(380, 34, 266, 24), Qt::AlignRight, QStringLiteral("Eₙ = −13,6 эВ / n²"), kit::font(13),
              QColor(150, 0, 0));

    // Levels n ≥ 2 on a linear scale from −3.6 to 0 eV; the ground level below a break of the axis.
    const int yZero = 80, yMinus36 = 370, yGround = 440;
    const int left = 90, right = 560;
    const auto yOf = [&](int n) {
        if (n == 1)
            return double(yGround);
        const double e = n == 0 ? 0.0 : hydrogenLevel(n);
        return yZero + (0.0 - e) / 3.6 * (yMinus36 - yZero);
    };
    p.setFont(kit::font(8, false));
    for (int n = 1; n <= 7; ++n) {
        const int level = n == 7 ? 0 : n; // 7 stands for n = ∞
        const double y = yOf(level);
        p.setPen(QPen(level == 0 ? QColor(120, 120, 120) : Qt::black, level == 0 ? 1 : 2,
                      level == 0 ? Qt::DashLine : Qt::SolidLine));
        p.drawLine(QPointF(left, y), QPointF(right, y));
        p.setPen(Qt::black);
        const QString e = level == 0 ? QStringLiteral("0")
                                     : QString::number(hydrogenLevel(level), 'f', level <= 2 ? 1 : 2).replace('.', ',').replace('-', QChar(0x2212));
        p.drawText(QRectF(left - 56, y - 7, 50, 14), Qt::AlignRight | Qt::AlignVCenter, e);
        p.drawText(QRectF(right + 6, y - 7, 60, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   level == 0 ? QStringLiteral("n = ∞") : QStringLiteral("n = %1").arg(level));
    }
    kit::text(p, QRectF(right + 6, yOf(0) - 22, 90, 14), Qt::AlignLeft, QStringLiteral("ионизация"), kit::font(7.5, false),
              kNote);
    kit::text(p, QRectF(8, 56, 80, 16), Qt::AlignLeft, QStringLiteral("E, эВ"), kit::font(9));
    // The break of the energy axis between n = 1 and n = 2.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(left - 4, yMinus36, left - 4, yMinus36 + 20);
    p.drawLine(left - 4, yGround - 20, left - 4, yGround);
    p.drawLine(left - 10, yMinus36 + 24, left + 2, yMinus36 + 20);
    p.drawLine(left - 10, yMinus36 + 30, left + 2, yMinus36 + 26);

    // Transitions: Lyman to n = 1, Balmer to n = 2, Paschen to n = 3.
    const auto series = [&](int lower, int x0, int dx, QColor fallback, bool colourByWavelength) {
        for (int k = lower + 1; k <= 6; ++k) {
            const double nm = hydrogenWavelength(k, lower);
            QColor c = fallback;
            if (colourByWavelength && nm >= 380 && nm <= 780) {
                c = kit::readableOnWhite(toQColor(wavelengthColour(nm)));
            }
            const int x = x0 + (k - lower - 1) * dx;
            kit::arrow(p, QPointF(x, yOf(k)), QPointF(x, yOf(lower) - 1), c, 2.5, 9);
            if (colourByWavelength && k <= 6) {
                p.save();
                p.translate(x - 4, (yOf(lower) + yOf(k)) / 2 + 30);
                p.rotate(-90);
                kit::text(p, QRectF(-20, -12, 80, 12), Qt::AlignLeft,
                          QStringLiteral("%1 нм").arg(int(std::lround(nm))), kit::font(7.5), c);
                p.restore();
            }
        }
    };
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
    for (int k = 3; k <= 6; ++k)
        lines.push_back({hydrogenWavelength(k, 2), 1.0});
    kit::emissionLines(p, balmer, lines);
    kit::frame(p, balmer.rect);
    kit::text(p, QRectF(300, 411, 200, 16), Qt::AlignHCenter, QStringLiteral("линии серии Бальмера в спектре"),
              kit::font(7.5, false), kNote);
    return image;
}

// Slide 10: the hydrogen spectrum, the energy of the quantum and the emission and absorption spectra.
QImage hydrogenSpectrum(QSize size)
{
    QImage image = kit::blank(size, QColor(248, 250, 255));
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
    kit::scale(p, absorption, 10, 50, 8);
    kit::text(p, QRectF(40, 464, 585, 16), Qt::AlignRight, QStringLiteral("λ, нм"), kit::font(8.5, false));

    // Names and wavelengths between the two strips; dashed lines show that the lines coincide.
    const char *names[] = {"Hα", "Hβ", "Hγ", "Hδ", "Hε"};
    p.setFont(kit::font(8));
    for (int i = 0; i < 5; ++i) {
        const double nm = lines[i].nm;
        const int x = emission.columnOf(nm);
        p.setPen(QPen(QColor(130, 130, 130), 1, Qt::DashLine));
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
QImage nobleGases(QSize size)
{
    QImage image = kit::blank(size);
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
    Axis axis{QRect(150, 70, 480, 60), 380.0, 780.0};
    kit::scale(p, axis, 10, 50, 8, true);
    for (const Gas &g : gases) {
        const QString symbol = QString::fromLatin1(g.symbol);
        elementStrip(p, axis, symbol, 14);
        // A small discharge tube in the colour of its glow.
        const QRect tube(84, axis.rect.top() + 18, 52, 24);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(QColor(60, 60, 60));
        p.drawRoundedRect(tube, 11, 11);
        p.setBrush(g.glow);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(tube.adjusted(4, 6, -4, -6), 5, 5);
        axis.rect.translate(0, 84);
    }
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
    double b = 0.45 * kit::gauss(nm, kBluePhosphorCentre, kBluePhosphorWidth);
    for (const SpectralLine &l : fluorescentPhosphorLines())
        b += l.strength * kit::gauss(nm, l.nm, 3.0);
    for (const SpectralLine &l : elementLines("Hg").lines)
        b += 0.8 * l.strength * kit::gauss(nm, l.nm, 1.5);
    return b;
}

double incandescentLamp(double nm)
{
    // A tungsten filament near 2800 K, scaled so that 700 nm is at full brightness.
    return kit::planck(nm, 2800) / kit::planck(700, 2800);
}

// Slide 12: a 60 W incandescent lamp and an 11 W compact fluorescent lamp.
QImage lamps(QSize size)
{
    QImage image = kit::blank(size);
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
        const Axis axis{QRect(110, top + 110, 490, 34), 400.0, 700.0};
        kit::intensityStrip(p, axis, [&](double nm) { return std::pow(std::max(0.0, f(nm)), gamma); });
        kit::frame(p, axis.rect);
        kit::scale(p, axis, 10, 50, 7.5);
        QPainterPath path;
        double maxB = 0;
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
    panel(36, QStringLiteral("Лампа накаливания 60 Вт — сплошной спектр"),
          QStringLiteral("Раскалённая вольфрамовая нить (около 2800 К): яркость растёт к красному краю."),
          incandescentLamp, true, 0.4);
    panel(246, QStringLiteral("Компактная люминесцентная лампа 11 Вт — линейчатый спектр"),
          QStringLiteral("Линии паров ртути (405, 436, 546, 577 нм) и узкие линии люминофоров (544 и 611 нм)."),
          fluorescentLamp, false, 0.6);
    return image;
}

// Slide 13: spectral analysis of a sample containing strontium and zinc.
QImage spectralAnalysis(QSize size)
{
    QImage image = kit::blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    kit::title(p, size.width(), 8, QStringLiteral("Спектральный анализ"), 17, kTitle);
    kit::text(p, QRectF(20, 42, size.width() - 40, 40), Qt::AlignHCenter | Qt::TextWordWrap,
              QStringLiteral("Сравниваем спектр исследуемого вещества со спектрами известных элементов"),
              kit::font(10, false), kNote);

    const Axis sr{QRect(130, 104, 490, 56), 400.0, 720.0};
    const Axis sample{QRect(130, 210, 490, 56), 400.0, 720.0};
    const Axis zn{QRect(130, 316, 490, 56), 400.0, 720.0};
    elementStrip(p, sr, "Sr", 14);
    elementStrip(p, zn, "Zn", 14);
    std::vector<SpectralLine> mixture = elementLines("Sr").lines;
    for (const SpectralLine &l : elementLines("Zn").lines)
        mixture.push_back(l);
    kit::emissionLines(p, sample, mixture);
    kit::frame(p, sample.rect);
    kit::text(p, QRectF(14, sample.rect.top(), 110, sample.rect.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
              QStringLiteral("исследуемое вещество"), kit::font(9));
    // Dashed lines from every line of an element to the same line in the sample.
    p.setPen(QPen(QColor(140, 140, 140), 1, Qt::DashLine));
    for (const SpectralLine &l : elementLines("Sr").lines)
        if (l.nm <= sr.nm1 && l.strength >= 0.3)
            p.drawLine(sr.columnOf(l.nm), sr.rect.bottom() + 2, sr.columnOf(l.nm), sample.rect.top() - 2);
    for (const SpectralLine &l : elementLines("Zn").lines)
        if (l.nm <= zn.nm1 && l.strength >= 0.3)
            p.drawLine(zn.columnOf(l.nm), zn.rect.top() - 2, zn.columnOf(l.nm), sample.rect.bottom() + 2);
    kit::scale(p, zn, 10, 50, 8);
    kit::text(p, QRectF(130, zn.rect.bottom() + 26, 490, 16), Qt::AlignRight, QStringLiteral("λ, нм"), kit::font(9, false));
    kit::text(p, QRectF(20, 418, size.width() - 40, 60), Qt::AlignLeft | Qt::TextWordWrap,
              QStringLiteral("Все линии вещества совпали с линиями стронция и цинка: вещество содержит стронций и "
                             "цинк. Метод открыли Г. Кирхгоф и Р. Бунзен (1859 г.)."),
              kit::font(10, false), kNote);
    return image;
}

} // namespace

QImage slide(int number, QSize size)
{
    switch (number) {
    case 1: return eyeSpectrum(size);
    case 2: return visibleBand(size);
    case 3: return sensitivity(size);
    case 4: return kindsOfSpectra(size);
    case 5: return continuousSpectrum(size);
    case 6: return bandSpectra(size);
    case 7: return sixElements(size);
    case 8: return cdRbZn(size);
    case 9: return hydrogenLevels(size);
    case 10: return hydrogenSpectrum(size);
    case 11: return nobleGases(size);
    case 12: return lamps(size);
    case 13: return spectralAnalysis(size);
    default: return QImage();
    }
}

} // namespace lucheved::assets::paint
