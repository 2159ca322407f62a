// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawingsurface.h"

#include "fonts.h"
#include "model/numberformat.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace lucheved {

PrintItem::PrintItem(double v) : text(printForm(v, Precision::Double)) {}
PrintItem::PrintItem(float v) : text(printForm(v, Precision::Single)) {}
PrintItem::PrintItem(int v) : text(printForm(v, Precision::Double)) {}

namespace {
constexpr double kPi = 3.14159265358979323846;
// Pixel coordinates far outside any surface are clamped so that QPainter never sees huge numbers.
constexpr double kFar = 1.0e6;

double clampFar(double v)
{
    if (!(v > -kFar))
        return -kFar;
    return v > kFar ? kFar : v;
}

QPoint pixelOf(const ScaleMap &map, double x, double y)
{
    return QPoint(int(std::floor(clampFar(map.toPixelX(x)))), int(std::floor(clampFar(map.toPixelY(y)))));
}

// A pen of the design width, or on the device image (a painter scaled by the screen's ratio) of
// the nearest whole number of device pixels: a one-pixel line at 175 % is two pixels wide all
// along, not one here and two there.
void widenPen(QPen &pen, const QPainter &painter, int width)
{
    const qreal ratio = painter.transform().m11();
    if (ratio > 1.0)
        pen.setWidthF(std::max(1.0, std::round(width * ratio)) / ratio);
    else
        pen.setWidth(width);
}

// The design pixels an aliased line along an axis covers, when they are a box: a pen of one pixel
// covers the pixels from end to end; one of two, with its round ends, the two rows (or columns)
// before and at the line from one pixel before its first end to its second.
std::optional<QRect> straightLineBox(QPoint a, QPoint b, int width)
{
    if (a.x() != b.x() && a.y() != b.y())
        return std::nullopt;
    // Both ends whichever way the line runs (QRect::normalized would drop one of them).
    const QRect along(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())), QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    if (width == 1)
        return along;
    if (width != 2 || a == b)
        return std::nullopt;
    return along.adjusted(-1, -1, 0, 0);
}

// An opaque axis-parallel box covers exactly its pixels. True when one of them changed.
bool fillBox(QImage &image, const QRect &box, QRgb rgb)
{
    const QRect area = box.intersected(image.rect());
    bool changed = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y)) + area.left();
        if (!changed)
            changed = std::any_of(row, row + area.width(), [rgb](QRgb p) { return p != rgb; });
        std::fill_n(row, area.width(), rgb);
    }
    return changed;
}

} // namespace

DrawingSurface::DrawingSurface(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // What is drawn stays where it is when the surface grows: only new room needs painting.
    setAttribute(Qt::WA_StaticContents);
    fitImage();
    clear();
}

void DrawingSurface::setBorder(bool border)
{
    m_border = border ? 2 : 0;
    setContentsMargins(m_border, m_border, m_border, m_border);
    m_contentsFor = QSize();
    fitImage();
    update();
}

QRect DrawingSurface::contents() const
{
    // Only the border sets the margins, and setBorder forgets this; a new size is seen here.
    if (m_contentsFor != size()) {
        m_contentsFor = size();
        m_contents = contentsRect();
    }
    return m_contents;
}

QSize DrawingSurface::interiorSize() const
{
    const QSize inner = contents().size();
    return QSize(qMax(1, inner.width()), qMax(1, inner.height()));
}

void DrawingSurface::resizeEvent(QResizeEvent *event)
{
    fitImage();
    QWidget::resizeEvent(event);
}

void DrawingSurface::fitImage()
{
    const QSize size = interiorSize();
    if (m_image.size() == size)
        return;
    // A resized surface keeps what is drawn; new room shows the background colour.
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(toQRgb(m_backColour));
    if (!m_image.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_image);
    }
    m_image = grown;
    m_stamps.forget();
    m_scale.setSize(size.width(), size.height());
    ++m_revision;
    fitScreen();
}

void DrawingSurface::setScale(double left, double top, double right, double bottom)
{
    fitImage();
    m_scale.setScale(left, top, right, bottom);
}

const ScaleMap &DrawingSurface::scale() const
{
    fitPendingResize();
    return m_scale;
}

QRgb DrawingSurface::rgbOf(std::optional<ColorRef> colour) const
{
    return toQRgb(colour.value_or(m_foreColour));
}

void DrawingSurface::clear()
{
    fitImage();
    m_image.fill(toQRgb(m_backColour));
    if (!m_picture.isNull()) {
        QPainter painter(&m_image);
        painter.drawImage(0, 0, m_picture);
    }
    if (!m_screen.isNull()) {
        // A picture that covers the whole surface needs no background under it (a loop that
        // clears at every step writes each pixel once, not twice).
        const bool covered = !m_sharpImage.isNull() && m_sharpImage.width() >= m_screen.width()
                             && m_sharpImage.height() >= m_screen.height();
        if (!covered)
            m_screen.fill(toQRgb(m_backColour));
        if (!m_picture.isNull()) {
            if (m_sharpImage.isNull()) {
                if (m_sharpPicture)
                    m_sharpImage = m_sharpPicture(m_ratio);
                // No picture painted for this ratio: the design one enlarged smoothly (not in
                // blocks), once.
                if (m_sharpImage.isNull())
                    m_sharpImage = m_picture.scaled(QSize(qRound(m_picture.width() * m_ratio), qRound(m_picture.height() * m_ratio)),
                                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                // Kept shared with the pictures' cache: its ratio is left as it is (setting it
                // would copy the whole picture), and it is drawn pixel for pixel below.
                m_sharpImage = m_sharpImage.convertToFormat(QImage::Format_RGB32);
            }
            QPainter painter(&m_screen);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            const QRectF pixels(m_sharpImage.rect());
            painter.drawImage(pixels, m_sharpImage, pixels);
        }
    }
    m_position = QPointF(0, 0);
    // Paced like every other drawing: a loop that clears each step is shown once a frame too.
    touched(m_image.rect());
}

void DrawingSurface::setBackColour(ColorRef colour)
{
    m_backColour = colour;
    clear();
}

void DrawingSurface::setPicture(const QImage &picture, PictureAtRatio sharp)
{
    m_sharpPicture = std::move(sharp);
    m_sharpImage = QImage();
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    clear();
}

void DrawingSurface::setPicture(const QImage &picture)
{
    m_sharpPicture = nullptr;
    m_sharpImage = QImage();
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    clear();
}

void DrawingSurface::plot(double x, double y, std::optional<ColorRef> colour, bool relative)
{
    fitImage();
    if (relative) {
        x += m_position.x();
        y += m_position.y();
    }
    m_position = QPointF(x, y);
    const QPoint p = pixelOf(m_scale, x, y);
    const QRgb rgb = rgbOf(colour);
    if (m_penWidth <= 1) {
        if (m_image.rect().contains(p)) {
            QRgb &pixel = reinterpret_cast<QRgb *>(m_image.scanLine(p.y()))[p.x()];
            if (pixel == rgb && m_screen.isNull())
                return;   // already so: nothing to show
            pixel = rgb;
            if (!m_screen.isNull())
                fillBox(m_screen, deviceBox(QRect(p, QSize(1, 1))), rgb);
            touched(QRect(p, QSize(1, 1)));
        }
        return;
    }
    // A dot of diameter penWidth centred on the point.
    const int w = m_penWidth;
    const QRect box(p.x() - (w - 1) / 2, p.y() - (w - 1) / 2, w, w);
    if (!box.intersects(m_image.rect()))
        return;
    const bool changed = paintShape(shapeKey('p', box.x(), box.y(), w), {box.adjusted(-2, -2, 2, 2)}, rgb, false,
               [box](QPainter &painter, const QColor &c) {
                   painter.setPen(Qt::NoPen);
                   painter.setBrush(c);
                   painter.drawEllipse(box);
               });
    if (changed)
        touched(box);
}

void DrawingSurface::line(double dx1, double dy1, double x2, double y2, bool relative2,
                          std::optional<ColorRef> colour, bool filled)
{
    fitImage();
    const double ax = m_position.x() + dx1;
    const double ay = m_position.y() + dy1;
    const double bx = relative2 ? ax + x2 : x2;
    const double by = relative2 ? ay + y2 : y2;
    m_position = QPointF(bx, by);

    const QPoint a = pixelOf(m_scale, ax, ay);
    const QPoint b = pixelOf(m_scale, bx, by);
    const QRgb rgb = rgbOf(colour);
    if (filled) {
        const QRect box = QRect(a, b).normalized().intersected(m_image.rect());
        if (box.isEmpty())
            return;
        fillBox(m_image, box, rgb);
        if (!m_screen.isNull())
            fillBox(m_screen, deviceBox(box), rgb);
        touched(box);
        return;
    }
    const QRect bounds = QRect(a, b).normalized().adjusted(-m_penWidth, -m_penWidth, m_penWidth, m_penWidth);
    if (!bounds.intersects(m_image.rect()))
        return;
    const int width = m_penWidth;
    const ShapeKey key = shapeKey('l', a.x(), a.y(), b.x(), b.y(), width);
    const PixelStamps::Reach reach{bounds.adjusted(-2, -2, 2, 2)};
    if (const std::optional<QRect> box = straightLineBox(a, b, width)) {
        // A tick, a scale line, a strip's edge: the box of its design pixels on the screen too,
        // as many device pixels wide all along as every other line of its width (deviceBox).
        const QRect design = *box;
        const bool drawn = m_stamps.draw(m_image, key, reach, rgb, [design](QPainter &painter, const QColor &c) {
                               painter.fillRect(design, c);
                           }) == PixelStamps::Fill::Done;
        const bool shown = !m_screen.isNull() && fillBox(m_screen, deviceBox(design), rgb);
        if (drawn || shown)
            touched(design.intersected(m_image.rect()));
        return;
    }
    const bool changed = paintShape(key, reach, rgb, width % 2 == 1,
               [a, b, width](QPainter &painter, const QColor &c) {
                   QPen pen{c};
                   widenPen(pen, painter, width);
                   pen.setCapStyle(width <= 1 ? Qt::SquareCap : Qt::RoundCap);
                   painter.setPen(pen);
                   if (a == b)
                       painter.drawPoint(a);
                   else
                       painter.drawLine(a, b);
               });
    // Its pixels lie within half its width of the line, a pixel more for rounding on the
    // screen's image.
    if (changed)
        touchedAlong(bounds.intersected(m_image.rect()), a, b, width + 1);
}

void DrawingSurface::drawArc(QPointF centre, double radius, std::optional<ColorRef> colour,
                             std::optional<double> start, std::optional<double> end)
{
    fitImage();
    m_position = centre;
    const double cx = clampFar(m_scale.toPixelX(centre.x()));
    const double cy = clampFar(m_scale.toPixelY(centre.y()));
    const double r = clampFar(std::abs(radius) * m_scale.pixelsPerUnitX());
    if (!std::isfinite(r) || r <= 0.0)
        return;
    const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
    const QRect bounds = box.toAlignedRect().adjusted(-m_penWidth - 1, -m_penWidth - 1, m_penWidth + 1, m_penWidth + 1);
    if (!bounds.intersects(m_image.rect()))
        return;
    const int width = m_penWidth;
    const QRgb rgb = rgbOf(colour);
    bool changed = true;
    if (!start || !end) {
        const PixelStamps::Reach reach = PixelStamps::arcReach(box, width);
        changed = paintShape(shapeKey('o', box.x(), box.y(), box.width(), box.height(), width), reach, rgb, width % 2 == 1,
                   [box, width](QPainter &painter, const QColor &c) {
                       QPen pen{c};
                       widenPen(pen, painter, width);
                       painter.setPen(pen);
                       painter.setBrush(Qt::NoBrush);
                       painter.drawEllipse(box);
                   });
    } else {
        double from = std::fmod(*start, 2 * kPi);
        if (from < 0)
            from += 2 * kPi;
        double span = *end - *start;
        // An end angle below the start angle means the arc passes through angle 0.
        while (span < 0)
            span += 2 * kPi;
        if (span > 2 * kPi)
            span = 2 * kPi;
        // QPainter measures in sixteenths of a degree, counter-clockwise on the screen, as we do.
        const int from16 = int(std::lround(from * 180.0 / kPi * 16.0));
        const int span16 = int(std::lround(span * 180.0 / kPi * 16.0));
        const PixelStamps::Reach reach = PixelStamps::arcReach(box, width, from16, span16);
        changed = paintShape(shapeKey('a', box.x(), box.y(), box.width(), box.height(), width, from16, span16), reach, rgb,
                   width % 2 == 1,
                   [box, width, from16, span16](QPainter &painter, const QColor &c) {
                       QPen pen{c};
                       widenPen(pen, painter, width);
                       painter.setPen(pen);
                       painter.setBrush(Qt::NoBrush);
                       painter.drawArc(box, from16, span16);
                   });
    }
    if (changed)
        touched(bounds.intersected(m_image.rect()));
}

void DrawingSurface::arc(double dx, double dy, double radius, std::optional<ColorRef> colour)
{
    drawArc(m_position + QPointF(dx, dy), radius, colour, std::nullopt, std::nullopt);
}

void DrawingSurface::arc(double dx, double dy, double radius, std::optional<ColorRef> colour, double start, double end)
{
    drawArc(m_position + QPointF(dx, dy), radius, colour, start, end);
}

void DrawingSurface::arcAt(double x, double y, double radius, std::optional<ColorRef> colour)
{
    drawArc(QPointF(x, y), radius, colour, std::nullopt, std::nullopt);
}

void DrawingSurface::arcAt(double x, double y, double radius, std::optional<ColorRef> colour, double start, double end)
{
    drawArc(QPointF(x, y), radius, colour, start, end);
}

ColorRef DrawingSurface::pixelAt(double x, double y) const
{
    fitPendingResize();
    // The point a press reported reads what the pupil pressed on the screen.
    if (const std::optional<ColorRef> pressed = pressedPixelAt(x, y))
        return *pressed;
    const double column = m_scale.toPixelX(x);
    const double row = m_scale.toPixelY(y);
    if (!std::isfinite(column) || !std::isfinite(row))
        return -1;
    return pixelAtPixel(int(std::floor(clampFar(column))), int(std::floor(clampFar(row))));
}

ColorRef DrawingSurface::pixelAtPixel(int column, int row) const
{
    fitPendingResize();
    if (!m_image.rect().contains(column, row))
        return -1;
    return fromQRgb(m_image.pixel(column, row));
}

void DrawingSurface::printText(std::initializer_list<PrintItem> items, bool newLine)
{
    printText(QList<PrintItem>(items), newLine);
}

void DrawingSurface::printText(const QList<PrintItem> &items, bool newLine)
{
    fitImage();
    QString text;
    for (const PrintItem &item : items)
        text += item.text;
    const QFont &font = textFont();
    const QFontMetrics &metrics = textMetrics();
    const QPoint at = pixelOf(m_scale, m_position.x(), m_position.y());
    auto knownAdvance = m_textAdvances.constFind(text);
    if (knownAdvance == m_textAdvances.constEnd())
        knownAdvance = m_textAdvances.insert(text, metrics.horizontalAdvance(text));
    const int advance = knownAdvance.value();
    const int height = metrics.height();
    QRect box(at.x(), at.y(), advance + 2, height);
    if (box.intersects(m_image.rect()) && !text.isEmpty()) {
        // A text that would be cut by an edge (a scale's last number, "38 мм" at the right end)
        // stands just inside it, whole; the next text still follows the position as printed.
        const QRect image = m_image.rect();
        box.moveLeft(std::max(image.left(), std::min(box.left(), image.right() + 1 - box.width())));
        box.moveTop(std::max(image.top(), std::min(box.top(), image.bottom() + 1 - box.height())));
        const QPoint baseline(box.left(), box.top() + metrics.ascent());
        // Glyphs may stand out of their advance box a little (a slanted stroke, a descender).
        const QRect reach = box.adjusted(-height, -height, height, height);
        ShapeKey key = shapeKey('t', font.pixelSize(), baseline.x(), baseline.y());
        key.text = text;
        const bool changed = paintShape(key, {reach}, rgbOf(std::nullopt), false, [&font, baseline, &text](QPainter &painter, const QColor &c) {
            painter.setFont(font);
            painter.setPen(c);
            painter.drawText(baseline, text);
        });
        if (changed)
            touched(box.intersected(m_image.rect()));
    }
    const double unitsPerPixelX = (m_scale.right() - m_scale.left()) / m_scale.width();
    const double unitsPerPixelY = (m_scale.bottom() - m_scale.top()) / m_scale.height();
    if (newLine)
        m_position = QPointF(m_scale.left(), m_position.y() + metrics.height() * unitsPerPixelY);
    else
        m_position = QPointF(m_position.x() + advance * unitsPerPixelX, m_position.y());
}

template <typename Paint>
bool DrawingSurface::paintShape(const ShapeKey &key, const PixelStamps::Reach &reach, QRgb rgb, bool centred,
                                const Paint &paint)
{
    const bool shownChanged = !m_screen.isNull() && paintOnScreen(key, reach, rgb, centred, paint);
    return m_stamps.draw(m_image, key, reach, rgb, paint) == PixelStamps::Fill::Done || shownChanged;
}

const QFont &DrawingSurface::textFont()
{
    if (!m_textFont || m_textFontSize != m_fontSize) {
        m_textFontSize = m_fontSize;
        m_textFont = drawingFont(m_fontSize);
        m_textMetrics.emplace(*m_textFont);
        m_textAdvances.clear();
    }
    return *m_textFont;
}

int DrawingSurface::textWidth(const QString &text)
{
    return textMetrics().horizontalAdvance(text);
}

int DrawingSurface::textHeight()
{
    return textMetrics().height();
}

const QFontMetrics &DrawingSurface::textMetrics()
{
    textFont();
    return *m_textMetrics;
}

} // namespace lucheved
