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

QRect deviceBox(const QRect &design, qreal ratio)
{
    const qreal r = paintRatio(ratio);
    return QRect(int(std::floor(design.left() * r)), int(std::floor(design.top() * r)),
                 int(std::ceil(design.width() * r - 1e-9)), int(std::ceil(design.height() * r - 1e-9)));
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
