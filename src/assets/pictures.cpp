#include "pictures.h"

#include "drawing/fonts.h"
#include "painters.h"
#include "spectrumcolour.h"

#include <QConicalGradient>
#include <QPainterPath>
#include <cmath>

#include <QLinearGradient>
#include <QPainter>

#include <array>
#include <cstring>

namespace lucheved::assets {

namespace {

const std::array<QSize, 14> kSlideSizes = {QSize(0, 0),     QSize(656, 492), QSize(664, 414), QSize(252, 241),
                                           QSize(631, 474), QSize(623, 468), QSize(692, 519), QSize(611, 488),
                                           QSize(589, 466), QSize(656, 492), QSize(665, 498), QSize(648, 486),
                                           QSize(615, 461), QSize(640, 480)};
const std::array<QSize, 6> kTestSizes = {QSize(0, 0),     QSize(545, 409), QSize(548, 411),
                                         QSize(576, 432), QSize(560, 420), QSize(560, 420)};

QImage paintMenuSpectrum()
{
    QImage image(601, 378, QImage::Format_RGB32);
    const int interior = 573; // the surface's interior width: 577 less its 2-pixel border on each side
    // Every line is the same: the first is worked out, the others are copies of it.
    QRgb *first = reinterpret_cast<QRgb *>(image.bits());
    for (int x = 0; x < image.width(); ++x) {
        const double nm = 380.0 + 400.0 * (x + 0.5) / interior;
        first[x] = toQRgb(wavelengthColour(qMin(nm, 780.0)));
    }
    const qsizetype line = image.bytesPerLine();
    for (int y = 1; y < image.height(); ++y)
        std::memcpy(image.bits() + y * line, first, size_t(image.width()) * sizeof(QRgb));
    return image;
}

// The mark picture: a dark plate with a small prism splitting a white ray, and the program's name.
QImage paintMark(int width)
{
    QImage image(width, 26, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, 0, 26);
    plate.setColorAt(0, QColor(36, 52, 110));
    plate.setColorAt(1, QColor(14, 20, 52));
    painter.fillRect(image.rect(), plate);
    // Prism with its apex up, a white ray from the left and a fan of colours to the right.
    painter.setPen(QPen(Qt::white, 1.2));
    painter.drawLine(QPointF(1, 16), QPointF(10, 13));
    const QPolygonF prism({QPointF(13, 4), QPointF(6, 22), QPointF(20, 22)});
    painter.setPen(QPen(QColor(200, 220, 255), 1));
    painter.setBrush(QColor(120, 150, 220, 120));
    painter.drawPolygon(prism);
    for (int i = 0; i < 6; ++i) {
        painter.setPen(QPen(toQColor(wavelengthColour(650 - 45 * i)), 1.3));
        painter.drawLine(QPointF(16, 13), QPointF(27, 8.5 + 2.2 * i));
    }
    painter.setFont(uiFont(9));
    painter.setPen(QColor(255, 230, 120));
    painter.drawText(QRect(28, 0, width - 30, 26), Qt::AlignVCenter | Qt::AlignHCenter, QStringLiteral("Лучевед"));
    return image;
}

// A glass prism splitting a beam of white light into the spectrum.
void paintPrismScene(QPainter &painter, const QRectF &r)
{
    const QPointF a(r.left() + r.width() * 0.5, r.top() + r.height() * 0.12);
    const QPointF b(r.left() + r.width() * 0.18, r.top() + r.height() * 0.78);
    const QPointF c(r.left() + r.width() * 0.82, r.top() + r.height() * 0.78);
    const QPointF in(r.left() + r.width() * 0.34, r.top() + r.height() * 0.45);
    const QPointF out(r.left() + r.width() * 0.64, r.top() + r.height() * 0.45);
    painter.setPen(QPen(Qt::white, qMax(1.5, r.width() / 45)));
    painter.drawLine(QPointF(r.left(), r.top() + r.height() * 0.56), in);
    // The fan, red deviated least (upper), violet most (lower).
    for (int i = 0; i < 24; ++i) {
        const double nm = 680 - 12.5 * i;
        const double t = i / 23.0;
        QPen pen(toQColor(wavelengthColour(nm)), qMax(1.0, r.width() / 60));
        painter.setPen(pen);
        painter.drawLine(in, out + QPointF(0, r.height() * 0.02 * t));
        painter.drawLine(out + QPointF(0, r.height() * 0.02 * t),
                         QPointF(r.right(), r.top() + r.height() * (0.42 + 0.30 * t)));
    }
    painter.setPen(QPen(QColor(210, 230, 255), qMax(1.0, r.width() / 80)));
    painter.setBrush(QColor(150, 190, 255, 70));
    painter.drawPolygon(QPolygonF({a, b, c}));
}

QImage paintAbout1(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(24, 36, 86));
    g.setColorAt(1, QColor(6, 10, 30));
    painter.fillRect(image.rect(), g);
    paintPrismScene(painter, QRectF(0, 18, size.width(), size.width() * 0.9));
    painter.setFont(uiFont(11));
    painter.setPen(QColor(255, 230, 120));
    painter.drawText(QRect(0, size.height() - 40, size.width(), 20), Qt::AlignCenter, QStringLiteral("Лучевед"));
    painter.setFont(uiFont(7, false));
    painter.setPen(QColor(200, 210, 240));
    painter.drawText(QRect(0, size.height() - 22, size.width(), 16), Qt::AlignCenter,
                     QStringLiteral("оптика, 9–11 класс"));
    painter.setPen(QPen(QColor(120, 150, 230), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

// A round emblem: the colour circle of the spectrum around a lens that focuses parallel rays.
QImage paintAbout2(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 244));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const double outer = size.width() * 0.47, inner = size.width() * 0.36;
    // Violet at the top running clockwise through the spectrum to red, closing the circle.
    QConicalGradient ring(centre, 90);
    for (int i = 0; i <= 30; ++i)
        ring.setColorAt(i / 30.0 * 0.97, toQColor(wavelengthColour(410 + 270.0 * (30 - i) / 30.0)));
    ring.setColorAt(1.0, toQColor(wavelengthColour(410)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ring);
    painter.drawEllipse(centre, outer, outer);
    painter.setBrush(QColor(18, 28, 70));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, inner - 2, inner - 2);
    // Parallel rays through a converging lens to its focus.
    const double r = inner - 2;
    painter.setPen(QPen(QColor(255, 240, 170), 1.3));
    const QPointF focus(centre.x() + r * 0.6, centre.y());
    for (int k = -2; k <= 2; ++k) {
        const double y = centre.y() + k * r * 0.22;
        const double xStart = centre.x() - std::sqrt(qMax(0.0, r * r - (y - centre.y()) * (y - centre.y())));
        painter.drawLine(QPointF(xStart + 2, y), QPointF(centre.x(), y));
        painter.drawLine(QPointF(centre.x(), y), focus);
    }
    painter.setPen(QPen(QColor(170, 210, 255), 2));
    painter.setBrush(QColor(170, 210, 255, 90));
    painter.drawEllipse(QPointF(centre.x(), centre.y()), r * 0.12, r * 0.62);
    painter.setBrush(QColor(255, 240, 170));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(focus, 2.5, 2.5);
    return image;
}

// Two yellow arrows, left and right, for the test's scroll bar.
QImage paintArrows()
{
    QImage image(176, 33, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto arrow = [&](double tipX, double tailX) {
        const double dir = tailX > tipX ? 1 : -1;
        const double headLen = 22, y = 16.5, shaft = 5, head = 13;
        QPolygonF poly({QPointF(tipX, y), QPointF(tipX + dir * headLen, y - head),
                        QPointF(tipX + dir * headLen, y - shaft), QPointF(tailX, y - shaft), QPointF(tailX, y + shaft),
                        QPointF(tipX + dir * headLen, y + shaft), QPointF(tipX + dir * headLen, y + head)});
        painter.setPen(QPen(QColor(150, 110, 0), 1.5));
        painter.setBrush(QColor(255, 220, 0));
        painter.drawPolygon(poly);
    };
    arrow(3, 80);
    arrow(173, 96);
    return image;
}

// Designed on a 64-pixel square; other sizes paint the same scene scaled, not a scaled bitmap.
QImage paintIcon(int side = 64)
{
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 64.0, side / 64.0);
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, QColor(30, 46, 104));
    g.setColorAt(1, QColor(8, 12, 36));
    // The whole square in the design's units: the image's own rectangle, scaled, would cover only
    // part of a small icon and leave the rest as whatever the memory held.
    painter.fillRect(QRectF(0, 0, 64, 64), g);
    paintPrismScene(painter, QRectF(0, 4, 64, 58));
    return image;
}

// Fills each row (vertical) or column (horizontal) with the colour of its wavelength.
QImage paintStrip(QSize size, bool vertical, double (*wavelengthAt)(int))
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = toQRgb(wavelengthColour(qBound(380.0, wavelengthAt(vertical ? y : x), 780.0)));
    }
    return image;
}

} // namespace

const QImage &researchStripUpper()
{
    static const QImage image = paintStrip(QSize(33, 109), true, [](int r) { return 761.0 - 381.0 * (r + 0.5) / 105.0; });
    return image;
}

const QImage &researchStripLower()
{
    static const QImage image = paintStrip(QSize(31, 109), true, [](int r) { return 381.0 + 380.0 * (r + 0.5) / 109.0; });
    return image;
}

const QImage &researchStripHorizontal()
{
    static const QImage image = paintStrip(QSize(100, 30), false, [](int c) { return 381.0 + 378.0 * (c + 0.5) / 96.0; });
    return image;
}

const QImage &spectrumButtonPicture()
{
    static const QImage image = paintStrip(QSize(98, 32), false, [](int c) { return 380.0 + 400.0 * (c + 0.5) / 98.0; });
    return image;
}

const QImage &menuSpectrum()
{
    static const QImage image = paintMenuSpectrum();
    return image;
}

QSize slideSize(int number)
{
    if (number < 1 || number > 13)
        return QSize();
    return kSlideSizes[number];
}

const QImage &slide(int number)
{
    static std::array<QImage, 14> cache;
    if (number < 1 || number > 13) {
        static const QImage none;
        return none;
    }
    if (cache[number].isNull())
        cache[number] = paint::slide(number, kSlideSizes[number]);
    return cache[number];
}

const QImage &markPicture()
{
    static const QImage image = paintMark(100);
    return image;
}

const QImage &markPictureNarrow()
{
    static const QImage image = paintMark(98);
    return image;
}

const QImage &aboutPicture1()
{
    static const QImage image = paintAbout1(QSize(115, 140));
    return image;
}

const QImage &aboutPicture2()
{
    static const QImage image = paintAbout2(QSize(161, 161));
    return image;
}

const QImage &applicationIcon()
{
    static const QImage image = paintIcon();
    return image;
}

QImage applicationIconAt(int side)
{
    return side > 0 ? paintIcon(side) : QImage();
}

const QImage &refractionStrip()
{
    static const QImage image = paintStrip(QSize(599, 80), false, [](int c) { return 380.0 + 400.0 * (c + 0.5) / 599.0; });
    return image;
}

QSize testPictureSize(int number)
{
    if (number < 1 || number > 5)
        return QSize();
    return kTestSizes[number];
}

const QImage &testPicture(int number)
{
    static std::array<QImage, 6> cache;
    if (number < 1 || number > 5) {
        static const QImage none;
        return none;
    }
    if (cache[number].isNull())
        cache[number] = paint::testPicture(number, kTestSizes[number]);
    return cache[number];
}

const QImage &arrowsPicture()
{
    static const QImage image = paintArrows();
    return image;
}

} // namespace lucheved::assets
