// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two continuous-spectrum pictures whose colours the windows read back: the spectra window's
// picture (the emission lines take their colours from it) and the wavelength lab's picture.
//
// Both are 756 × 233 pixels, the interior of a bordered 760 × 237 picture box whose user
// coordinates run from (left nm, −200) at the upper-left corner to (right nm, 200) at the lower
// right. Rows 0 … 94 hold a horizontal colour gradient; each column shows the wavelength at which
// the box's own scale places it, and the column that contains one of the calibration wavelengths
// (380, 400, … 760 nm) has exactly the colour of the calibration table. Rows 95 … 232 are black
// except a grey-and-white ruler strip of fine ticks in rows 110 … 128.

#include "drawing/qtcolor.h"

#include <QImage>

namespace lucheved::assets {

// The spectra window's picture: x = 380 … 770 nm across the width.
const QImage &gasSpectraPicture();
// Both painted afresh at a device pixel ratio (see pictures.h): the design pixel (c, r) covers the
// device pixels whose centres fall inside it, and outside the labels its centre device pixel has
// exactly its colour; the gradient blends smoothly between those centres, the ruler's ticks and
// the labels are drawn at device resolution.
QImage gasSpectraPicture(qreal ratio);
// The wavelength lab's picture: x = 378 … 772 nm across the width, and in addition the labels
// "400 nm" … "750 nm" in grey under the ruler (rows 138 … 165).
const QImage &wavelengthLabPicture();
QImage wavelengthLabPicture(qreal ratio);

struct CalibrationPoint
{
    int nm;
    ColorRef colour;
};
// The calibration table: the colour of the continuous spectrum every 20 nm from 380 to 760 nm.
const CalibrationPoint *spectrumCalibration(int *count);

// The size of both pictures and the rows of their parts.
constexpr int kCalibratedWidth = 756;
constexpr int kCalibratedHeight = 233;
constexpr int kGradientLastRow = 94;
constexpr int kRulerFirstRow = 110;
constexpr int kRulerLastRow = 128;
constexpr int kLabelFirstRow = 138;
constexpr int kLabelLastRow = 165;

} // namespace lucheved::assets
