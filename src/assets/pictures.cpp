// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include "atratio.h"
#include "drawing/fonts.h"
#include "painters.h"
#include "spectrumcolour.h"

#include <QConicalGradient>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPixmap>
#include <QScreen>
#include <QPainterPath>
#include <cmath>

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace lucheved::assets {

namespace {

const std::array<QSize, 14> kSlideSizes = {QSize(0, 0),     QSize(656, 492), QSize(664, 414), QSize(252, 241),
                                           QSize(631, 474), QSize(623, 448), QSize(692, 519), QSize(611, 488),
                                           QSize(589, 466), QSize(656, 492), QSize(665, 498), QSize(648, 486),
                                           QSize(615, 448), QSize(640, 480)};
const std::array<QSize, 6> kTestSizes = {QSize(0, 0),     QSize(545, 409), QSize(548, 411),
                                         QSize(576, 432), QSize(560, 420), QSize(560, 420)};

// The pictures painted at a ratio, each under a number of its own (atratio.h keeps them).
enum AtRatio {
    kMenuSpectrum = 1, kMark, kMarkNarrow, kAbout1, kAbout2, kStripUpper, kStripLower, kStripHorizontal,
    kSpectrumButton, kRefractionStrip, kArrows, kSlides = 100, kTests = 200
};

QImage paintMenuSpectrum(qreal ratio = 1)
{
    QImage image(deviceSize(QSize(601, 378), ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(paintRatio(ratio));
    const int interior = 573; // the surface's interior width: 577 less its 2-pixel border on each side
    // Every line is the same: the first is worked out, the others are copies of it.
    QRgb *first = reinterpret_cast<QRgb *>(image.bits());
    for (int x = 0; x < image.width(); ++x) {
        const double nm = 380.0 + 400.0 * (qBound(0.0, designPosition(x, ratio), 600.0) + 0.5) / interior;
        first[x] = toQRgb(wavelengthColour(qMin(nm, 780.0)));
    }
    const qsizetype line = image.bytesPerLine();
    for (int y = 1; y < image.height(); ++y)
        std::memcpy(image.bits() + y * line, first, size_t(image.width()) * sizeof(QRgb));
    return image;
}

// The mark picture: a dark plate with a small prism splitting a white ray, and the program's name.
QImage paintMark(int width, qreal ratio = 1)
{
    QImage image(deviceSize(QSize(width, 26), ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(paintRatio(ratio));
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

QImage paintAbout1(QSize size, qreal ratio = 1)
{
    QImage image(deviceSize(size, ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(paintRatio(ratio));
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
    // The design strokes the edge pixels' corners (softly, antialiased); a finer grid has room for
    // the border the design means, a crisp line along the outermost design pixels.
    if (paintRatio(ratio) == 1)
        painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    else
        painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return image;
}

// A round emblem: the colour circle of the spectrum around a lens that focuses parallel rays.
QImage paintAbout2(QSize size, qreal ratio = 1)
{
    QImage image(deviceSize(size, ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(paintRatio(ratio));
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
QImage paintArrows(qreal ratio = 1)
{
    QImage image(deviceSize(QSize(176, 33), ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(paintRatio(ratio));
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

// Fills each row (vertical) or column (horizontal) with the colour of its wavelength; the
// function takes the design row or column, fractional between design pixels' centres.
using WavelengthAt = double (*)(double);
QImage paintStrip(QSize size, bool vertical, WavelengthAt wavelengthAt, qreal ratio = 1)
{
    QImage image(deviceSize(size, ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(paintRatio(ratio));
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Device pixels beyond the first and last design pixels' centres keep their colours:
            // the strip shows no wavelength beyond its design's.
            const double at = qBound(0.0, designPosition(vertical ? y : x, ratio), (vertical ? size.height() : size.width()) - 1.0);
            line[x] = toQRgb(wavelengthColour(qBound(380.0, wavelengthAt(at), 780.0)));
        }
    }
    return image;
}

double stripUpperAt(double r) { return 761.0 - 381.0 * (r + 0.5) / 105.0; }
double stripLowerAt(double r) { return 381.0 + 380.0 * (r + 0.5) / 109.0; }
double stripHorizontalAt(double c) { return 381.0 + 378.0 * (c + 0.5) / 96.0; }
double spectrumButtonAt(double c) { return 380.0 + 400.0 * (c + 0.5) / 98.0; }
double refractionStripAt(double c) { return 380.0 + 400.0 * (c + 0.5) / 599.0; }

// The design picture at ratio 1, else the picture painted at the ratio (once).
QImage atRatio(const QImage &design, int picture, qreal ratio, const std::function<QImage(qreal)> &paint)
{
    if (paintRatio(ratio) == 1)
        return design;
    return cachedAt(picture, ratio, paint);
}

} // namespace

const QImage &researchStripUpper()
{
    static const QImage image = paintStrip(QSize(33, 109), true, stripUpperAt);
    return image;
}

const QImage &researchStripLower()
{
    static const QImage image = paintStrip(QSize(31, 109), true, stripLowerAt);
    return image;
}

const QImage &researchStripHorizontal()
{
    static const QImage image = paintStrip(QSize(100, 30), false, stripHorizontalAt);
    return image;
}

const QImage &spectrumButtonPicture()
{
    static const QImage image = paintStrip(QSize(98, 32), false, spectrumButtonAt);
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
        cache[number] = paint::slide(number, kSlideSizes[number], 1);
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

QImage questionMark(int side, qreal ratio)
{
    if (side <= 0)
        return QImage();
    QImage image(deviceSize(QSize(side, side), ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(paintRatio(ratio));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Drawn in units of a 32-pixel icon.
    painter.scale(side / 32.0, side / 32.0);
    QRadialGradient g(QPointF(12, 10), 22);
    g.setColorAt(0, QColor(90, 150, 230));
    g.setColorAt(1, QColor(20, 70, 160));
    painter.setPen(QPen(QColor(12, 44, 110), 1));
    painter.setBrush(g);
    painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    // The mark as a path, so no font decides its shape: a hook and a dot.
    QPainterPath hook;
    hook.moveTo(11.2, 12.4);
    hook.cubicTo(11.2, 7.6, 20.8, 7.2, 20.8, 12.2);
    hook.cubicTo(20.8, 15.6, 16.0, 16.0, 16.0, 19.6);
    painter.setPen(QPen(Qt::white, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16.0, 24.4), 2.1, 2.1);
    return image;
}

const QImage &refractionStrip()
{
    static const QImage image = paintStrip(QSize(599, 80), false, refractionStripAt);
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
        cache[number] = paint::testPicture(number, kTestSizes[number], 1);
    return cache[number];
}

const QImage &arrowsPicture()
{
    static const QImage image = paintArrows();
    return image;
}

QImage menuSpectrum(qreal ratio)
{
    return atRatio(menuSpectrum(), kMenuSpectrum, ratio, [](qreal r) { return paintMenuSpectrum(r); });
}

QImage slide(int number, qreal ratio)
{
    if (number < 1 || number > 13)
        return QImage();
    return atRatio(slide(number), kSlides + number, ratio,
                   [number](qreal r) { return paint::slide(number, kSlideSizes[number], r); });
}

QImage markPicture(qreal ratio)
{
    return atRatio(markPicture(), kMark, ratio, [](qreal r) { return paintMark(100, r); });
}

QImage markPictureNarrow(qreal ratio)
{
    return atRatio(markPictureNarrow(), kMarkNarrow, ratio, [](qreal r) { return paintMark(98, r); });
}

QImage aboutPicture1(qreal ratio)
{
    return atRatio(aboutPicture1(), kAbout1, ratio, [](qreal r) { return paintAbout1(QSize(115, 140), r); });
}

QImage aboutPicture2(qreal ratio)
{
    return atRatio(aboutPicture2(), kAbout2, ratio, [](qreal r) { return paintAbout2(QSize(161, 161), r); });
}

namespace {

// The icon's pictures at the sizes they were painted at. A size between two, up to a task bar's
// 64 pixels, is the next larger picture made smaller; a larger one (a window switcher's, which the
// desktop scales to its own size anyway) is the largest picture not larger than asked, as it is.
// The toolkit's own engine resamples every size: a screen at 175 % asks for all of them times
// 1.75 each time a window is made, and resampling the 128- and 256-pixel pictures cost more at
// start than painting the whole set.
class PaintedIconEngine final : public QIconEngine
{
public:
    explicit PaintedIconEngine(QList<QPixmap> pictures)   // smallest first
        : m_pictures(std::move(pictures))
    {
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        bool resample = false;
        const QPixmap *picture = pictureFor(size, &resample);
        if (!picture)
            return QPixmap();
        return resample ? picture->scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation) : *picture;
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        bool resample = false;
        const QPixmap *picture = pictureFor(size, &resample);
        return !picture ? QSize() : resample ? size : picture->size();
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const QPixmap &picture : std::as_const(m_pictures))
            sizes << picture.size();
        return sizes;
    }
    QIconEngine *clone() const override { return new PaintedIconEngine(m_pictures); }
    QString key() const override { return QStringLiteral("lucheved-painted"); }

private:
    static constexpr int kResampledUpTo = 64;

    // The picture shown for a size: the one painted at it; else, up to kResampledUpTo, the next
    // larger one made smaller (*resample); else the largest not larger than the size, as it is.
    const QPixmap *pictureFor(const QSize &size, bool *resample) const
    {
        *resample = false;
        const QPixmap *below = m_pictures.isEmpty() ? nullptr : &m_pictures.constFirst();
        for (const QPixmap &picture : m_pictures) {
            if (picture.size() == size)
                return &picture;
            if (picture.width() >= size.width() && picture.height() >= size.height()) {
                if (std::max(size.width(), size.height()) > kResampledUpTo)
                    return below;
                *resample = true;
                return &picture;
            }
            below = &picture;
        }
        return below;
    }

    QList<QPixmap> m_pictures;
};

} // namespace

QIcon applicationIconSet()
{
    static const QIcon icon = [] {
        QList<QPixmap> pictures;
        for (int side : {16, 22, 24, 32, 48, 64, 96, 128, 256})
            pictures << QPixmap::fromImage(side == 64 ? applicationIcon() : applicationIconAt(side));
        return QIcon(new PaintedIconEngine(pictures));
    }();
    return icon;
}

QImage researchStripUpper(qreal ratio)
{
    return atRatio(researchStripUpper(), kStripUpper, ratio,
                   [](qreal r) { return paintStrip(QSize(33, 109), true, stripUpperAt, r); });
}

QImage researchStripLower(qreal ratio)
{
    return atRatio(researchStripLower(), kStripLower, ratio,
                   [](qreal r) { return paintStrip(QSize(31, 109), true, stripLowerAt, r); });
}

QImage researchStripHorizontal(qreal ratio)
{
    return atRatio(researchStripHorizontal(), kStripHorizontal, ratio,
                   [](qreal r) { return paintStrip(QSize(100, 30), false, stripHorizontalAt, r); });
}

QImage spectrumButtonPicture(qreal ratio)
{
    return atRatio(spectrumButtonPicture(), kSpectrumButton, ratio,
                   [](qreal r) { return paintStrip(QSize(98, 32), false, spectrumButtonAt, r); });
}

QIcon spectrumButtonIcon()
{
    // QIcon picks the image whose size is nearest the button's icon size times the screen's
    // ratio; the screens' own ratios are there exactly, 2 and 3 for whatever comes later.
    QIcon icon;
    QList<qreal> ratios = {1, 2, 3};
    for (const QScreen *screen : QGuiApplication::screens())
        if (!ratios.contains(paintRatio(screen->devicePixelRatio())))
            ratios.append(paintRatio(screen->devicePixelRatio()));
    for (qreal r : ratios)
        icon.addPixmap(QPixmap::fromImage(spectrumButtonPicture(r)));
    return icon;
}

QImage refractionStrip(qreal ratio)
{
    return atRatio(refractionStrip(), kRefractionStrip, ratio,
                   [](qreal r) { return paintStrip(QSize(599, 80), false, refractionStripAt, r); });
}

QImage testPicture(int number, qreal ratio)
{
    if (number < 1 || number > 5)
        return QImage();
    return atRatio(testPicture(number), kTests + number, ratio,
                   [number](qreal r) { return paint::testPicture(number, kTestSizes[number], r); });
}

QImage arrowsPicture(qreal ratio)
{
    return atRatio(arrowsPicture(), kArrows, ratio, [](qreal r) { return paintArrows(r); });
}

} // namespace lucheved::assets
