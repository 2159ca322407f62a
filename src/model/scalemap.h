// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The user coordinate system of a drawing surface: the user coordinates of the upper-left corner
// (left, top) and of the lower-right corner (right, bottom) of an interior of width × height pixels.
// A value class with no widget, so the mapping and its inverse can be tested on their own.

#include <QPoint>
#include <QPointF>

namespace lucheved {

class ScaleMap
{
public:
    ScaleMap() = default;
    ScaleMap(double left, double top, double right, double bottom, int width, int height)
        : m_left(left), m_top(top), m_right(right), m_bottom(bottom), m_width(width), m_height(height) {}

    void setScale(double left, double top, double right, double bottom);
    void setSize(int width, int height);

    double left() const { return m_left; }
    double top() const { return m_top; }
    double right() const { return m_right; }
    double bottom() const { return m_bottom; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Continuous pixel coordinates (column, row) of a user point; pixel (c, r) covers [c, c+1).
    double toPixelX(double x) const;
    double toPixelY(double y) const;
    QPointF toPixelF(double x, double y) const { return {toPixelX(x), toPixelY(y)}; }
    // The pixel that contains the user point.
    QPoint toPixel(double x, double y) const;
    // The user point of a continuous pixel position (the inverse of toPixelF).
    QPointF fromPixel(double column, double row) const;
    // Pixels per user unit along x (always positive): circles are measured on the x axis.
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;

private:
    double m_left = 0, m_top = 0, m_right = 1, m_bottom = 1;
    int m_width = 1, m_height = 1;
};

} // namespace lucheved
