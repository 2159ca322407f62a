// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scalemap.h"

#include <cmath>

namespace lucheved {

void ScaleMap::setScale(double left, double top, double right, double bottom)
{
    // A zero-width or zero-height scale would divide by zero; keep the old one instead.
    if (right == left || bottom == top)
        return;
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
}

void ScaleMap::setSize(int width, int height)
{
    // Sizes below 1 become 1, so fromPixel never divides by zero.
    m_width = width < 1 ? 1 : width;
    m_height = height < 1 ? 1 : height;
}

double ScaleMap::toPixelX(double x) const
{
    // With left 0, right 10 and width 200, x 2.5 gives column 50. A right below left makes columns
    // grow as x falls.
    return (x - m_left) * m_width / (m_right - m_left);
}

double ScaleMap::toPixelY(double y) const
{
    // With top 10, bottom 0 and height 100, y 7.5 gives row 25.
    return (y - m_top) * m_height / (m_bottom - m_top);
}

static int clampedFloor(double v)
{
    // The negated test also catches NaN, which maps to the lowest value. Clamping to ±1e9 keeps
    // the int conversion in range.
    if (!(v > -1e9))
        return -1000000000;
    if (v > 1e9)
        return 1000000000;
    return int(std::floor(v));
}

QPoint ScaleMap::toPixel(double x, double y) const
{
    return {clampedFloor(toPixelX(x)), clampedFloor(toPixelY(y))};
}

QPointF ScaleMap::fromPixel(double column, double row) const
{
    return {m_left + column * (m_right - m_left) / m_width, m_top + row * (m_bottom - m_top) / m_height};
}

double ScaleMap::pixelsPerUnitX() const
{
    // The absolute value keeps the result positive when right is below left.
    return std::abs(m_width / (m_right - m_left));
}

double ScaleMap::pixelsPerUnitY() const
{
    return std::abs(m_height / (m_bottom - m_top));
}

} // namespace lucheved
