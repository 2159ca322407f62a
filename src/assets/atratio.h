// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pictures painted at a device pixel ratio: on a screen scaled to 125-300 % every design pixel is
// several device pixels, and a picture is painted afresh on that finer grid instead of being
// enlarged. Design pixel c covers the device pixels whose centres fall inside it; its centre lies
// in device pixel floor((c + 0.5) · ratio), which shows exactly the design pixel's colour in the
// pictures whose colours the windows read.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>

namespace lucheved::assets {

// The ratio a picture is painted at: 1 for anything not above 1 (or not a number), at most 6
// (300 % on a screen of ratio 2).
qreal paintRatio(qreal ratio);
// round(design size × ratio).
QSize deviceSize(QSize design, qreal ratio);
// An RGB32 image of the device size with the ratio set, filled; a painter on it draws in design
// coordinates.
QImage blankAt(QSize design, qreal ratio, QColor background);

// The design pixel (along one axis) whose area holds the centre of device pixel d. Where the design
// size times the ratio ends on half a pixel (109 × 1.5 = 163.5, rounded to 164), the last device
// pixel's centre lies on the design's far edge and this is one past the last design pixel.
int designPixelOf(int device, qreal ratio);
// The device pixel that holds the centre of design pixel c.
int centreDevicePixel(int design, qreal ratio);
// The device pixels a box of design pixels fills where a mark must be one width all along and
// wherever it stands (a ruler's ticks and base line). Across a mark one design pixel thin: the
// ratio rounded (half down), at most what lies between the neighbours' centre device pixels, over
// the mark's own centre pixel and neither neighbour's; along it, and for a thicker box, the device
// pixels whose centres lie in it. Every design pixel's centre device pixel keeps its colour.
QRect deviceBox(const QRect &design, qreal ratio);
// Fills that box of an image painted at the ratio.
void fillDeviceBox(QImage &image, const QRect &design, QRgb rgb);
// Where device pixel d lies along the design axis, in design pixels: c exactly at the centre
// device pixel of c, in between linearly (beyond the first and last centres, on at the same
// pace). Colour bands take their colour at this position, so they are smooth at device
// resolution and agree with the design at every design pixel's centre.
double designPosition(int device, qreal ratio);

// A picture at a ratio, painted once and kept: `picture` names the picture (any number unique
// to it), `paint` paints it at the ratio it is given.
QImage cachedAt(int picture, qreal ratio, const std::function<QImage(qreal ratio)> &paint);

} // namespace lucheved::assets
