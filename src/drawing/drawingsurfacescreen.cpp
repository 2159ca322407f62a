// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen's side of the drawing surface: the copy at device resolution that a screen at
// 125-300 % shows, the repaints of what a step touched, and the presses read in user coordinates.

#include "drawingsurface.h"

#include "framepacer.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

namespace lucheved {

namespace {

// The pixel a coordinate falls in, far values held where the image never reaches.
int pixelIndex(double v)
{
    if (!(v > -1.0e6))
        return -1000000;
    return v > 1.0e6 ? 1000000 : int(std::floor(v));
}

// The device pixels a painter's clip to `rect` covers, found as the raster engine finds them:
// its two corners mapped to the device and rounded to the nearest pixel boundary.
QRect deviceClipOf(const QRectF &rect, const QTransform &toDevice)
{
    const qreal right = rect.x() + rect.width();
    const qreal bottom = rect.y() + rect.height();
    const QRectF spanned(rect.x(), rect.y(), right - rect.x(), bottom - rect.y());
    const QPoint a = toDevice.map(spanned.topLeft()).toPoint();
    const QPoint b = toDevice.map(spanned.bottomRight()).toPoint();
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

} // namespace

void DrawingSurface::fitScreen()
{
    const qreal ratio = devicePixelRatioF();
    if (!(ratio > 1.0)) {
        if (!m_screen.isNull()) {
            m_screen = QImage();
            m_screenStamps.forget();
            m_sharpImage = QImage();
        }
        m_ratio = 1.0;
        return;
    }
    const QSize size(int(std::ceil(m_image.width() * ratio)), int(std::ceil(m_image.height() * ratio)));
    if (m_screen.size() == size && m_ratio == ratio)
        return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(toQRgb(m_backColour));
    {
        QPainter painter(&grown);
        if (!m_screen.isNull() && m_ratio == ratio)
            painter.drawImage(0, 0, m_screen);   // resized: what is drawn stays
        else   // another ratio: the design picture enlarged, until the next clear draws afresh
            painter.drawImage(QRectF(0, 0, m_image.width() * ratio, m_image.height() * ratio), m_image);
    }
    if (m_ratio != ratio)
        m_sharpImage = QImage();
    m_screen = grown;
    m_screenStamps.forget();
    m_ratio = ratio;
    m_pressedPixel.reset();
}

const QImage &DrawingSurface::screenImage() const
{
    fitPendingResize();
    return m_screen.isNull() ? m_image : m_screen;
}

void DrawingSurface::showEvent(QShowEvent *event)
{
    // A surface created before its window knew its screen learns the ratio here.
    if (devicePixelRatioF() != (m_screen.isNull() ? 1.0 : m_ratio))
        fitScreen();
    QWidget::showEvent(event);
}

void DrawingSurface::fitPendingResize() const
{
    if (testAttribute(Qt::WA_PendingResizeEvent) && m_image.size() != interiorSize())
        const_cast<DrawingSurface *>(this)->fitImage();
}

const QImage &DrawingSurface::image() const
{
    fitPendingResize();
    return m_image;
}

void DrawingSurface::touched(const QRect &pixels)
{
    markTiles(pixels, nullptr, nullptr, 0);
}

void DrawingSurface::touchedAlong(const QRect &pixels, QPoint a, QPoint b, int reach)
{
    markTiles(pixels, &a, &b, reach);
}

void DrawingSurface::markTiles(const QRect &pixels, const QPoint *a, const QPoint *b, int reach)
{
    ++m_revision;
    if (!isVisible())
        return;
    // On the screen's image a box reaches up to a device pixel past its design pixels (deviceBox):
    // the design pixel that device pixel belongs to is shown afresh too.
    const bool device = !m_screen.isNull();
    const QRect area = (device ? pixels.adjusted(0, 0, 1, 1) : pixels).intersected(m_image.rect());
    if (area.isEmpty())
        return;
    const int columns = (m_image.width() + kTile - 1) / kTile;
    const int rows = (m_image.height() + kTile - 1) / kTile;
    if (m_tileColumns != columns || m_touchedTiles.size() != size_t(columns) * size_t(rows)) {
        m_tileColumns = columns;
        m_touchedTiles.assign(size_t(columns) * size_t(rows), 0);
    }
    // Tiles first to last of one row or one column, within the area.
    const auto markRow = [&](int row, int first, int last) {
        first = std::max(first, area.left() / kTile);
        last = std::min(last, area.right() / kTile);
        if (first <= last)
            std::fill(m_touchedTiles.begin() + row * columns + first, m_touchedTiles.begin() + row * columns + last + 1,
                      quint8(1));
    };
    QRect firstTile;
    if (!a) {
        for (int row = area.top() / kTile; row <= area.bottom() / kTile; ++row)
            markRow(row, 0, columns - 1);
        firstTile = area;
    } else {
        // Along the line's longer axis, band by band of tiles: the stretch of the line within
        // reach of the band, and across it the pixels within reach of that stretch.
        const int r = reach + (device ? 1 : 0);
        const bool alongX = std::abs(b->x() - a->x()) >= std::abs(b->y() - a->y());
        const auto along = [alongX](QPoint p) { return alongX ? p.x() : p.y(); };
        const auto across = [alongX](QPoint p) { return alongX ? p.y() : p.x(); };
        const int from = std::min(along(*a), along(*b)), to = std::max(along(*a), along(*b));
        const double span = along(*b) - along(*a);
        const auto acrossAt = [&](double t) {
            return span == 0 ? double(across(*a)) : across(*a) + (t - along(*a)) * (across(*b) - across(*a)) / span;
        };
        const int firstBand = (alongX ? area.left() : area.top()) / kTile;
        const int lastBand = (alongX ? area.right() : area.bottom()) / kTile;
        for (int band = firstBand; band <= lastBand; ++band) {
            const int t0 = std::max(from, band * kTile - r);
            const int t1 = std::min(to, band * kTile + kTile - 1 + r);
            if (t0 > t1)
                continue;
            const double c0 = acrossAt(t0), c1 = acrossAt(t1);
            const int low = int(std::floor(std::min(c0, c1))) - r;
            const int high = int(std::ceil(std::max(c0, c1))) + r;
            if (alongX) {
                const int top = std::max(low, area.top()), bottom = std::min(high, area.bottom());
                for (int row = top / kTile; top <= bottom && row <= bottom / kTile; ++row)
                    markRow(row, band, band);
                if (firstTile.isNull() && top <= bottom)
                    firstTile = QRect(band * kTile, top, kTile, 1);
            } else {
                const int left = std::max(low, area.left()), right = std::min(high, area.right());
                if (left <= right) {
                    markRow(band, left / kTile, right / kTile);
                    if (firstTile.isNull())
                        firstTile = QRect(left, band * kTile, 1, kTile);
                }
            }
        }
        if (firstTile.isNull())
            return;
        firstTile = firstTile.intersected(area);
    }
    if (!m_flushPending) {
        m_flushPending = true;
        const QRect first = firstTile.translated(contents().topLeft());
        if (FramePacer::request(this, [this] { flushTouched(); }))
            // The frame goes out at once: asking for the first part now has the repaint request
            // posted now, behind the flush, so the whole step is painted in the same round of
            // events, not one round later.
            update(first);
    }
}

void DrawingSurface::flushTouched()
{
    m_flushPending = false;
    if (m_tileColumns <= 0)
        return;
    // The touched tiles as a region in its own form: bands of one tile row, each a row of
    // separate runs from left to right, a band equal to the one above it joined to that one.
    const int columns = m_tileColumns;
    const int rows = int(m_touchedTiles.size()) / columns;
    const QRect image = m_image.rect();
    QList<QRect> rects;
    qsizetype bandStart = 0;   // the first rectangle of the last band
    for (int row = 0; row < rows; ++row) {
        const qsizetype start = rects.size();
        const int top = row * kTile;
        const int height = qMin(kTile, image.height() - top);
        for (int column = 0; column < columns; ++column) {
            if (!m_touchedTiles[size_t(row) * columns + column])
                continue;
            const int first = column;
            while (column + 1 < columns && m_touchedTiles[size_t(row) * columns + column + 1])
                ++column;
            const int left = first * kTile;
            const int right = qMin(image.width(), (column + 1) * kTile);
            rects.append(QRect(left, top, right - left, height));
        }
        const qsizetype count = rects.size() - start;
        if (count == 0)
            continue;
        const qsizetype previousCount = start - bandStart;
        bool same = start > 0 && previousCount == count && rects.at(start - 1).bottom() + 1 == top;
        for (qsizetype i = 0; same && i < count; ++i)
            same = rects.at(bandStart + i).left() == rects.at(start + i).left()
                   && rects.at(bandStart + i).right() == rects.at(start + i).right();
        if (same) {
            for (qsizetype i = 0; i < count; ++i)
                rects[bandStart + i].setBottom(top + height - 1);
            rects.resize(start);
        } else {
            bandStart = start;
        }
    }
    std::fill(m_touchedTiles.begin(), m_touchedTiles.end(), quint8(0));
    if (rects.isEmpty() || !isVisible())
        return;
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    update(region.translated(contents().topLeft()));
}

bool DrawingSurface::paintOnScreen(const ShapeKey &key, const PixelStamps::Reach &reach, QRgb rgb, bool centred,
                                   const PixelStamps::Painting &paint)
{
    if (m_screen.isNull())
        return false;
    const qreal r = m_ratio;
    const double shift = centred ? 0.5 : 0.0;
    // The reach in device pixels, a device pixel of rounding to spare on every side.
    const int spare = int(std::ceil(r)) + 1;
    const QRect box(int(std::floor((reach.box.left() + shift) * r)) - spare,
                    int(std::floor((reach.box.top() + shift) * r)) - spare,
                    int(std::ceil(reach.box.width() * r)) + 2 * spare, int(std::ceil(reach.box.height() * r)) + 2 * spare);
    PixelStamps::Reach deviceReach(box);
    if (reach.centreX) {
        deviceReach = PixelStamps::Reach(box, (*reach.centreX + shift) * r, (*reach.centreY + shift) * r,
                                         std::max(0.0, reach.innerRadius * r - spare), reach.outerRadius * r + spare);
    }
    const auto scaled = [&paint, r, shift](QPainter &painter, const QColor &c) {
        painter.scale(r, r);
        painter.translate(shift, shift);
        paint(painter, c);
    };
    return m_screenStamps.draw(m_screen, key, deviceReach, rgb, scaled) == PixelStamps::Fill::Done;
}

QRect DrawingSurface::deviceBox(const QRect &design) const
{
    // From the device pixel its first design pixel starts in, as many as its size times the
    // ratio rounded up: a box (a dot, a tick) of one design size is one device size wherever it
    // stands, and boxes side by side (a strip drawn column by column) still leave no gap, since
    // floor(x·r) + ceil(n·r) is never short of floor((x + n)·r).
    const qreal r = m_ratio;
    return QRect(int(std::floor(design.left() * r)), int(std::floor(design.top() * r)),
                 int(std::ceil(design.width() * r - 1e-9)), int(std::ceil(design.height() * r - 1e-9)));
}

void DrawingSurface::paintEvent(QPaintEvent *event)
{
    if (devicePixelRatioF() != (m_screen.isNull() ? 1.0 : m_ratio)) {
        // Moved to a screen of another ratio: drawn afresh in the image of that ratio.
        fitScreen();
        ++m_revision;
    }
    QPainter painter(this);
    const QRect interior(contentsRect().topLeft(), m_image.size());
    if (m_screen.isNull()) {
        // Only the touched rectangles are copied, not their bounding box: a step of diagonal rays
        // touches little of the picture but spans most of it.
        for (const QRect &touched : event->region()) {
            const QRect dirty = touched.intersected(interior);
            if (dirty.isEmpty())
                continue;
            // Clipped to this one rectangle the copy is a plain copy of rows; under the region of
            // all of them it would be a fill clipped span by span, which the toolkit hands out to
            // helper threads when it is tall, waking them at every frame.
            painter.setClipRect(dirty);
            painter.drawImage(dirty.topLeft(), m_image, dirty.translated(-interior.topLeft()));
        }
    } else {
        // The screen's image goes out one to one from a whole device pixel, the one nearest to
        // where the interior begins (at 175 % that may be between two): whichever parts are
        // repainted, each device pixel shows the same pixel of the image, the one a press there
        // reads (pressedPixelAt), and every device pixel the repaint may change is copied, also
        // where a part begins between two device pixels.
        const qreal r = m_ratio;
        const QPointF origin = painter.deviceTransform().map(QPointF(interior.topLeft()));
        const QPoint at(qRound(origin.x()), qRound(origin.y()));
        painter.setWorldTransform(QTransform::fromScale(1.0 / r, 1.0 / r));
        const QTransform toDevice = painter.deviceTransform();
        const QPointF base = toDevice.map(QPointF(0, 0));
        // The region this repaint may change, in device pixels, rectangle by rectangle, each copied
        // under a clip of exactly itself: the toolkit then copies rows. A clip reaching into a
        // neighbouring rectangle of the region (or none, under a region of several) has it fill
        // span by span instead, and set up a table of spans as tall as the window for every
        // rectangle. The interior ends where a whole repaint's clip ends it.
        const QRect shown = deviceClipOf(QRectF(QPointF(interior.topLeft()) * r, QSizeF(interior.size()) * r), toDevice)
                            & m_screen.rect().translated(at);
        const QRegion system = painter.paintEngine() ? painter.paintEngine()->systemClip() : QRegion();
        for (const QRect &part : system.isEmpty() ? QRegion(shown) : system) {
            const QRect target = part & shown;
            if (target.isEmpty())
                continue;
            const QRectF inPainter = QRectF(target).translated(-base);
            painter.setClipRect(inPainter);
            painter.drawImage(inPainter.topLeft(), m_screen, target.translated(-at));
        }
        painter.resetTransform();
    }
    painter.setClipping(false);
    // On a scaled screen an aliased line one pixel wide is centred on the edge between two device
    // pixels; moved to the middle of its design pixel, it covers that pixel's device pixels
    // exactly, and the frame leaves no device pixel between itself and the picture unpainted.
    if (devicePixelRatioF() > 1.0)
        painter.translate(0.5, 0.5);
    if (m_border > 0 && !interior.contains(event->rect())) {
        // A sunken frame: dark above and left, light below and right.
        const QRect r = rect();
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(r.left(), r.top(), r.right(), r.top());
        painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
        painter.setPen(QColor(64, 64, 64));
        painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
        painter.setPen(QColor(255, 255, 255));
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
        painter.setPen(QColor(212, 208, 200));
        painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
    if (hasFocus()) {
        // The keyboard focus: a dotted frame on screen only, never in the picture itself.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(contentsRect().adjusted(1, 1, -2, -2));
    }
}

QPointF DrawingSurface::toUser(const QPointF &widgetPos) const
{
    // A press is reported at the centre of the pressed pixel: reading the colour back at that
    // point always finds the pixel under the mouse, never its neighbour by a rounding error.
    const QPoint origin = contentsRect().topLeft();
    return m_scale.fromPixel(std::floor(widgetPos.x()) - origin.x() + 0.5, std::floor(widgetPos.y()) - origin.y() + 0.5);
}

void DrawingSurface::notePressedPixel(const QPointF &widgetPos, const QPointF &user)
{
    m_pressedPixel.reset();
    if (m_screen.isNull())
        return;
    // The device pixel of the window under the press, and the pixel of the screen's image shown
    // there: the image goes out from the whole device pixel nearest to the interior's corner
    // (paintEvent).
    const qreal r = m_ratio;
    QWidget *top = window();
    const QPointF inWindow = mapTo(top, widgetPos);
    const QPointF origin = QPointF(mapTo(top, contents().topLeft())) * r;
    const QPoint device(int(std::floor(inWindow.x() * r + 1e-6)), int(std::floor(inWindow.y() * r + 1e-6)));
    const QPoint shown = device - QPoint(qRound(origin.x()), qRound(origin.y()));
    const QPoint design(pixelIndex(m_scale.toPixelX(user.x())), pixelIndex(m_scale.toPixelY(user.y())));
    m_pressedPixel = PressedPixel{user, design, shown};
}

std::optional<ColorRef> DrawingSurface::pressedPixelAt(double x, double y) const
{
    if (!m_pressedPixel || m_screen.isNull() || m_pressedPixel->user != QPointF(x, y))
        return std::nullopt;
    const QPoint design(pixelIndex(m_scale.toPixelX(x)), pixelIndex(m_scale.toPixelY(y)));
    if (!m_image.rect().contains(design))
        return std::nullopt;
    // A handler that set another scale before reading finds another design pixel: the same place
    // within that one.
    const QPoint shown = m_pressedPixel->shown + deviceBox(QRect(design, QSize(1, 1))).topLeft()
                         - deviceBox(QRect(m_pressedPixel->design, QSize(1, 1))).topLeft();
    if (!m_screen.rect().contains(shown))
        return std::nullopt;
    return fromQRgb(m_screen.pixel(shown));
}

void DrawingSurface::mousePressEvent(QMouseEvent *event)
{
    const QPointF p = toUser(event->position());
    notePressedPixel(event->position(), p);
    m_pressedInside = true;
    emit mouseDown(event->button(), event->modifiers(), p.x(), p.y());
    event->accept();
}

void DrawingSurface::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF p = toUser(event->position());
    emit mouseUp(event->button(), event->modifiers(), p.x(), p.y());
    if (m_pressedInside && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    m_pressedInside = false;
    event->accept();
}

bool DrawingSurface::answersClick() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&DrawingSurface::clicked));
}

void DrawingSurface::keyPressEvent(QKeyEvent *event)
{
    const bool clickKey = event->modifiers() == Qt::NoModifier
                          && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
                              || event->key() == Qt::Key_Enter);
    if (clickKey && isSignalConnected(QMetaMethod::fromSignal(&DrawingSurface::clicked))) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DrawingSurface::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = toUser(event->position());
    emit mouseMove(event->buttons(), event->modifiers(), p.x(), p.y());
    event->accept();
}

} // namespace lucheved
