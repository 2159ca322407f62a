// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calibratedspectra.h"

#include "atratio.h"
#include "drawing/fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>
#include <cmath>
#include <vector>

namespace lucheved::assets {

namespace {

// Sampled from a continuous spectrum as the eye sees it on a screen: dark violet at the short
// end, a narrow cyan and green, a broad yellow and orange, and a red that fades towards 760 nm.
const CalibrationPoint kCalibration[] = {
    {380, colorRef(23, 0, 26)},    {400, colorRef(58, 2, 73)},    {420, colorRef(63, 2, 79)},
    {440, colorRef(62, 5, 82)},    {460, colorRef(44, 59, 116)},  {480, colorRef(15, 167, 181)},
    {500, colorRef(2, 193, 141)},  {520, colorRef(2, 155, 51)},   {540, colorRef(4, 157, 49)},
    {560, colorRef(193, 227, 16)}, {580, colorRef(251, 244, 8)},  {600, colorRef(250, 131, 1)},
    {620, colorRef(252, 76, 1)},   {640, colorRef(248, 24, 0)},   {660, colorRef(242, 8, 0)},
    {680, colorRef(210, 2, 0)},    {700, colorRef(182, 0, 0)},    {720, colorRef(154, 1, 6)},
    {740, colorRef(136, 0, 4)},    {760, colorRef(105, 2, 3)},
};
constexpr int kCalibrationCount = int(sizeof kCalibration / sizeof kCalibration[0]);

// Their numbers among the pictures kept at a ratio (pictures.cpp numbers the others below 300).
constexpr int kGasSpectraAtRatio = 300;
constexpr int kWavelengthLabAtRatio = 301;

// Beyond the table the spectrum goes on fading into the dark: the colour the gradient reaches at
// the far ends of the wider lab picture (and past 760 nm in both).
constexpr ColorRef kShortEnd = colorRef(12, 0, 14);
constexpr ColorRef kLongEnd = colorRef(70, 1, 2);

// The column that contains the user coordinate x on a width-pixel scale from left to right,
// computed as the drawing surface maps it.
int columnOf(double x, double left, double right)
{
    return int(std::floor((x - left) * kCalibratedWidth / (right - left)));
}

ColorRef mix(ColorRef a, ColorRef b, double t)
{
    const auto channel = [t](int p, int q) { return int(std::lround(p + (q - p) * t)); };
    return colorRef(channel(redOf(a), redOf(b)), channel(greenOf(a), greenOf(b)), channel(blueOf(a), blueOf(b)));
}

// One row of the gradient: the calibration colours sit exactly in the columns of their
// wavelengths, and the columns between two of them blend the two linearly.
std::array<QRgb, kCalibratedWidth> gradientRow(double left, double right)
{
    struct Anchor { int column; ColorRef colour; };
    std::array<Anchor, kCalibrationCount + 2> anchors;
    int n = 0;
    anchors[n++] = {0, kShortEnd};
    for (const CalibrationPoint &p : kCalibration)
        anchors[n++] = {columnOf(p.nm, left, right), p.colour};
    anchors[n++] = {kCalibratedWidth - 1, kLongEnd};

    std::array<QRgb, kCalibratedWidth> row{};
    for (int c = 0; c < kCalibratedWidth; ++c) {
        // The last anchor at or left of c (a table column wins over an end anchor in the same column).
        int k = 0;
        for (int i = 0; i < n; ++i) {
            if (anchors[i].column <= c && (i < n - 1 || anchors[i].column == c))
                k = i;
        }
        if (anchors[k].column == c || k + 1 >= n) {
            row[c] = toQRgb(anchors[k].colour);
            continue;
        }
        const Anchor &a = anchors[k];
        const Anchor &b = anchors[k + 1];
        const double t = double(c - a.column) / double(b.column - a.column);
        row[c] = toQRgb(mix(a.colour, b.colour, t));
    }
    // A table wavelength in column 0 (380 nm on the gas picture) keeps its own colour there.
    for (const CalibrationPoint &p : kCalibration) {
        const int c = columnOf(p.nm, left, right);
        if (c >= 0 && c < kCalibratedWidth)
            row[c] = toQRgb(p.colour);
    }
    return row;
}

// The gradient row at a device pixel ratio: a device column between the centres of two design
// columns blends their colours (the gradient is linear between them already), so each design
// column's centre shows exactly its design colour.
std::vector<QRgb> gradientRowAt(const std::array<QRgb, kCalibratedWidth> &row, qreal ratio, int deviceWidth)
{
    std::vector<QRgb> device(static_cast<size_t>(deviceWidth));
    for (int d = 0; d < deviceWidth; ++d) {
        const double at = designPosition(d, ratio);
        const int c = qBound(0, int(std::floor(at)), kCalibratedWidth - 1);
        const int next = qMin(c + 1, kCalibratedWidth - 1);
        const double t = qBound(0.0, at - c, 1.0);
        const auto channel = [t](int p, int q) { return int(std::lround(p + (q - p) * t)); };
        device[size_t(d)] = t == 0 ? row[size_t(c)]
                                   : qRgb(channel(qRed(row[size_t(c)]), qRed(row[size_t(next)])),
                                          channel(qGreen(row[size_t(c)]), qGreen(row[size_t(next)])),
                                          channel(qBlue(row[size_t(c)]), qBlue(row[size_t(next)])));
    }
    return device;
}

// The ruler under the spectrum: a grey tick every 2 nm, a longer white tick every 10 nm and a
// grey base line, all on black. Each a box of design pixels filled as deviceBox says, so every
// tick is one number of device pixels wide along its whole length, wherever it stands.
void paintRuler(QImage &image, double left, double right)
{
    const QRgb grey = qRgb(128, 128, 128);
    const QRgb white = qRgb(255, 255, 255);
    fillDeviceBox(image, QRect(0, kRulerFirstRow, kCalibratedWidth, 1), grey);
    for (int nm = int(std::ceil(left)); nm <= int(std::floor(right)); ++nm) {
        if (nm % 2 != 0)
            continue;
        const int c = columnOf(nm, left, right);
        if (c < 0 || c >= kCalibratedWidth)
            continue;
        const bool tens = nm % 10 == 0;
        const int lastRow = tens ? kRulerLastRow : kRulerFirstRow + 8;
        fillDeviceBox(image, QRect(c, kRulerFirstRow, 1, lastRow - kRulerFirstRow + 1), tens ? white : grey);
    }
}

QImage paintSpectrum(double left, double right, qreal ratio)
{
    QImage image = blankAt(QSize(kCalibratedWidth, kCalibratedHeight), ratio, QColor(0, 0, 0));
    const std::vector<QRgb> row = gradientRowAt(gradientRow(left, right), ratio, image.width());
    for (int r = 0; r < image.height() && designPixelOf(r, ratio) <= kGradientLastRow; ++r)
        std::copy(row.begin(), row.end(), reinterpret_cast<QRgb *>(image.scanLine(r)));
    paintRuler(image, left, right);
    return image;
}

// The labels in grey under the ruler, each centred on its wavelength.
QImage paintWavelengthLab(qreal ratio)
{
    QImage image = paintSpectrum(378, 772, ratio);
    QPainter painter(&image);
    QFont font = drawingFont(10.5);
    painter.setFont(font);
    painter.setPen(QColor(160, 160, 160));
    const QFontMetrics metrics(font);
    const QRect band(0, kLabelFirstRow, kCalibratedWidth, kLabelLastRow - kLabelFirstRow + 1);
    for (int nm = 400; nm <= 750; nm += 50) {
        const QString text = QStringLiteral("%1 nm").arg(nm);
        const int centre = columnOf(nm, 378, 772);
        const int w = metrics.horizontalAdvance(text);
        int x = centre - w / 2;
        x = qBound(0, x, kCalibratedWidth - w);
        painter.drawText(QRect(x, band.top(), w + 1, band.height()), Qt::AlignHCenter | Qt::AlignVCenter, text);
    }
    return image;
}

} // namespace

const CalibrationPoint *spectrumCalibration(int *count)
{
    if (count)
        *count = kCalibrationCount;
    return kCalibration;
}

const QImage &gasSpectraPicture()
{
    static const QImage picture = paintSpectrum(380, 770, 1);
    return picture;
}

QImage gasSpectraPicture(qreal ratio)
{
    if (paintRatio(ratio) == 1)
        return gasSpectraPicture();
    return cachedAt(kGasSpectraAtRatio, ratio, [](qreal r) { return paintSpectrum(380, 770, r); });
}

const QImage &wavelengthLabPicture()
{
    static const QImage picture = paintWavelengthLab(1);
    return picture;
}

QImage wavelengthLabPicture(qreal ratio)
{
    if (paintRatio(ratio) == 1)
        return wavelengthLabPicture();
    return cachedAt(kWavelengthLabAtRatio, ratio, paintWavelengthLab);
}

} // namespace lucheved::assets
