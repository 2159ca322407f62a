// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "atratio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace lucheved::assets {

qreal paintRatio(qreal ratio)
{
    // A ratio a hair above 1 comes from sums of scale factors: it is the design itself.
    if (!(ratio > 1.001))
        return 1.0;
    return ratio < 6.0 ? ratio : 6.0;
}

QSize deviceSize(QSize design, qreal ratio)
{
    const qreal r = paintRatio(ratio);
    return QSize(int(std::lround(design.width() * r)), int(std::lround(design.height() * r)));
}

QImage blankAt(QSize design, qreal ratio, QColor background)
{
    QImage image(deviceSize(design, ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(paintRatio(ratio));
    image.fill(background);
    return image;
}

int designPixelOf(int device, qreal ratio)
{
    return int(std::floor((device + 0.5) / paintRatio(ratio)));
}

int centreDevicePixel(int design, qreal ratio)
{
    return int(std::floor((design + 0.5) * paintRatio(ratio)));
}

namespace {

// The device pixels [first, last] of design pixels [from, from + size) along one axis.
std::pair<int, int> deviceSpan(int from, int size, qreal r)
{
    if (size != 1)   // the device pixels whose centres lie within
        return {int(std::ceil(from * r - 0.5)), int(std::ceil((from + size) * r - 0.5)) - 1};
    const int width = std::clamp(int(std::floor(r + 0.5 - 1e-9)), 1, int(std::floor(2 * r)) - 1);
    const int centre = centreDevicePixel(from, r);
    int first = int(std::floor((from + 0.5) * r - width / 2.0 + 0.5));
    first = std::clamp(first, centre - width + 1, centre);
    first = std::max(first, centreDevicePixel(from - 1, r) + 1);
    first = std::min(first, centreDevicePixel(from + 1, r) - width);
    return {first, first + width - 1};
}

} // namespace

QRect deviceBox(const QRect &design, qreal ratio)
{
    const qreal r = paintRatio(ratio);
    const auto [left, right] = deviceSpan(design.left(), design.width(), r);
    const auto [top, bottom] = deviceSpan(design.top(), design.height(), r);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void fillDeviceBox(QImage &image, const QRect &design, QRgb rgb)
{
    const QRect area = deviceBox(design, image.devicePixelRatio()).intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)) + area.left(), area.width(), rgb);
}

double designPosition(int device, qreal ratio)
{
    const qreal r = paintRatio(ratio);
    // The design pixel whose centre device pixel is the last at or before d.
    int c = designPixelOf(device, r);
    while (centreDevicePixel(c, r) > device)
        --c;
    while (centreDevicePixel(c + 1, r) <= device)
        ++c;
    const int from = centreDevicePixel(c, r);
    const int to = centreDevicePixel(c + 1, r);
    return c + double(device - from) / double(to - from);
}

QImage cachedAt(int picture, qreal ratio, const std::function<QImage(qreal ratio)> &paint)
{
    // Ratios differ in the third decimal at most on real screens (1.25, 1.5, 1.75, 2 …); only the
    // windows' thread paints pictures.
    static std::map<std::pair<int, int>, QImage> cache;
    const qreal r = paintRatio(ratio);
    const std::pair<int, int> key(picture, int(std::lround(r * 1000)));
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, paint(r)).first;
    return it->second;
}

} // namespace lucheved::assets
