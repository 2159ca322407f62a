// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixelstamps.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lucheved {

namespace {
constexpr QRgb kBlack = 0xff000000u;
constexpr QRgb kWhite = 0xffffffffu;
// Past this many runs all stamps are dropped (about 16 MB): a wavelength dragged through its whole
// range while an animation runs makes a new set of shapes at every step.
constexpr qsizetype kMaxRuns = 1000000;

// Most runs are short (a wide pen crossing a row), so the fill writes four pixels at a time.
inline void fillRun(QRgb *pixels, int count, QRgb rgb)
{
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(int(rgb));
    for (; count >= 4; count -= 4, pixels += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(pixels), four);
#endif
    const quint64 two = quint64(rgb) | (quint64(rgb) << 32);
    for (; count >= 2; count -= 2, pixels += 2)
        std::memcpy(pixels, &two, sizeof(two));
    if (count > 0)
        *pixels = rgb;
}
} // namespace

PixelStamps::Reach PixelStamps::arcReach(const QRectF &box, int penWidth, std::optional<int> from16,
                                         std::optional<int> span16)
{
    const double cx = box.center().x();
    const double cy = box.center().y();
    const double r = box.width() / 2;
    // The pen's pixels lie within its width of the circle (a square end reaches √½ of it out),
    // the curves that trace the circle stray from it by far less than a thousandth of its radius.
    const double margin = penWidth + 2 + r * 0.001;
    QRectF around(cx - r, cy - r, 2 * r, 2 * r);
    if (from16 && span16 && *span16 < 360 * 16) {
        // The arc's ends and the points of the circle at right angles that it passes.
        const double from = *from16 / 16.0;
        const double to = from + std::max(0, *span16) / 16.0;
        auto point = [cx, cy, r](double degrees) {
            const double a = degrees * 3.14159265358979323846 / 180.0;
            return QPointF(cx + r * std::cos(a), cy - r * std::sin(a));
        };
        const QPointF first = point(from);
        double left = first.x(), right = first.x(), top = first.y(), bottom = first.y();
        auto take = [&](QPointF p) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        };
        take(point(to));
        for (int k = int(std::ceil(from / 90.0)); k * 90.0 <= to; ++k)
            take(point(k * 90.0));
        around = QRectF(left, top, right - left, bottom - top);
    }
    const QRect reachBox = around.adjusted(-margin, -margin, margin, margin).toAlignedRect().adjusted(-2, -2, 2, 2);
    return Reach(reachBox, cx, cy, r - margin, r + margin);
}

void PixelStamps::forget()
{
    m_stamps.clear();
    m_runCount = 0;
    m_scratch = QImage();
}

void PixelStamps::learn(QSize size, const ShapeKey &key, const Reach &reach, const Painting &paint)
{
    if (m_runCount > kMaxRuns)
        forget();
    Stamp stamp = capture(size, reach, paint);
    stamp.learned = true;
    m_runCount += stamp.runs.size();
    m_stamps.insert(key, std::move(stamp));
}

PixelStamps::Fill PixelStamps::fill(QImage &image, const ShapeKey &key, QRgb rgb)
{
    const auto found = m_stamps.constFind(key);
    if (found == m_stamps.constEnd()) {
        if (m_runCount > kMaxRuns)
            forget();
        m_stamps.insert(key, Stamp{});
        ++m_runCount;
        return Fill::NotStamped;
    }
    if (!found->learned) {
        Stamp &seen = m_stamps[key];
        return ++seen.sightings < 3 ? Fill::NotStamped : Fill::Unknown;
    }
    const Stamp &stamp = found.value();
    if (!stamp.exact)
        return Fill::NotStamped;
    uchar *bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    bool changed = false;
    for (const Run &run : stamp.runs) {
        uchar *line = bits + run.y * bytesPerLine;
        for (int r = 0; r < run.rows; ++r, line += bytesPerLine) {
            QRgb *pixels = reinterpret_cast<QRgb *>(line) + run.x;
            if (!changed) {
                // Until a pixel of another colour is found, only look: most shapes of a step that
                // stands still are drawn over themselves.
                QRgb *const end = pixels + run.length;
                if (std::find_if(pixels, end, [rgb](QRgb p) { return p != rgb; }) == end)
                    continue;
                changed = true;
            }
            fillRun(pixels, run.length, rgb);
        }
    }
    return changed ? Fill::Done : Fill::Unchanged;
}

PixelStamps::Stamp PixelStamps::capture(QSize size, const Reach &reach, const Painting &paint)
{
    if (m_scratch.size() != size) {
        m_scratch = QImage(size, QImage::Format_RGB32);
        m_scratch.fill(kBlack);
    }
    {
        QPainter painter(&m_scratch);
        paint(painter, QColor(kWhite));
    }
    Stamp stamp;
    const QRect area = reach.box.intersected(m_scratch.rect());
    if (area.isEmpty())
        return stamp;
    uchar *bits = m_scratch.bits();
    const qsizetype bytesPerLine = m_scratch.bytesPerLine();
    // Reads the white runs of one row between two columns and leaves the scratch black again.
    auto scan = [&](int y, double fromX, double toX) {
        const int from = int(std::max<double>(area.left(), std::floor(fromX) - 1));
        const int to = int(std::min<double>(area.right(), std::ceil(toX) + 1));
        QRgb *row = reinterpret_cast<QRgb *>(bits + y * bytesPerLine);
        int x = from;
        while (x <= to) {
            if (row[x] == kBlack) {
                ++x;
#if defined(__SSE2__)
                // Most of a ring's neighbourhood is empty: four pixels at a time.
                const __m128i black = _mm_set1_epi32(int(kBlack));
                while (x + 3 <= to
                       && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(row + x)), black)) == 0xffff)
                    x += 4;
#endif
                continue;
            }
            const int start = x;
            while (x <= to && row[x] == kWhite)
                row[x++] = kBlack;
            if (x > start) {
                Run *last = stamp.runs.isEmpty() ? nullptr : &stamp.runs.last();
                if (last && last->y + last->rows == y && last->x == start && last->length == x - start)
                    ++last->rows;   // the row above had this run alone, and alike
                else
                    stamp.runs.append(Run{y, start, x - start, 1});
            } else {
                // Partly covered: the shape's pixels depend on what is under it.
                stamp.exact = false;
                row[x++] = kBlack;
            }
        }
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (!reach.centreX) {
            scan(y, area.left(), area.right());
            continue;
        }
        // Row y spans [y, y + 1]: its nearest and farthest distances from the centre's height.
        const double cx = *reach.centreX;
        const double cy = *reach.centreY;
        const double nearest = std::max({0.0, cy - (y + 1), y - cy});
        const double farthest = std::max(std::abs(y - cy), std::abs(y + 1 - cy));
        if (nearest > reach.outerRadius)
            continue;
        const double outer = std::sqrt(reach.outerRadius * reach.outerRadius - nearest * nearest);
        if (reach.innerRadius <= farthest) {
            scan(y, cx - outer, cx + outer);
            continue;
        }
        const double inner = std::sqrt(reach.innerRadius * reach.innerRadius - farthest * farthest);
        scan(y, cx - outer, cx - inner);
        scan(y, cx + inner, cx + outer);
    }
    return stamp;
}

} // namespace lucheved
