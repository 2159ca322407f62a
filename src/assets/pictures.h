// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every picture the windows show, painted by code on first use and cached. Sizes are the ones the
// windows are designed around; pictures whose pixels the windows read back are calibrated to the
// wavelength scales those windows read at.
//
// Every picture also comes painted afresh at a device pixel ratio (the overloads taking `ratio`),
// for screens scaled to 125-300 %: an image of round(design size × ratio) pixels with that
// devicePixelRatio, drawn by the same code on the finer grid, so lines, text and colour bands are
// as sharp as the screen allows. Each is painted once per ratio and kept; a ratio of 1 (or below)
// gives the design picture itself. The design pictures are what the windows read colours from;
// the calibrated strips show the same colours at the same design places at every ratio (see
// atratio.h).

#include <QIcon>
#include <QImage>
#include <QSize>

namespace lucheved::assets {

// Menu window: a continuous spectrum, 601 × 378; across the 573-pixel interior of its surface
// x runs linearly from 380 nm (left) to 780 nm (right).
const QImage &menuSpectrum();
QImage menuSpectrum(qreal ratio);
// The thirteen slides of the menu window (number 1 … 13), each at its design size; a number
// outside gives a null image and an empty size.
const QImage &slide(int number);
QImage slide(int number, qreal ratio);
QSize slideSize(int number);
// The small mark picture that opens the about window: 100 × 26, and the 98 × 26 variant.
const QImage &markPicture();
const QImage &markPictureNarrow();
QImage markPicture(qreal ratio);
QImage markPictureNarrow(qreal ratio);
// About window: 115 × 140 and 161 × 161.
const QImage &aboutPicture1();
const QImage &aboutPicture2();
QImage aboutPicture1(qreal ratio);
QImage aboutPicture2(qreal ratio);
// The title-bar icon of every window.
const QImage &applicationIcon();
// The same icon painted afresh on a square of the given side (the desktop's icon theme sizes).
QImage applicationIconAt(int side);
// The icon for windows, painted afresh at the sizes a title bar, a task bar and a scaled screen
// ask for (16 … 256 pixels), so none is an enlarged copy.
QIcon applicationIconSet();

// Research window strips. Each is calibrated to the interior of the surface that shows it:
// upper strip (Picture3, 33 × 109 picture in a bordered 33 × 109 box, interior 29 × 105): red at
//   the top, row r of the interior shows 761 - 381 (r + 0.5) / 105 nm;
// lower strip (Picture4, 31 × 109, no border): violet at the top, row r shows 381 + 380 (r + 0.5) / 109 nm;
// horizontal strip (Picture2, 100 × 30 picture in a bordered 100 × 30 box, interior 96 × 26):
//   column c shows 381 + 378 (c + 0.5) / 96 nm;
// the picture of the "Спектр" button: 98 × 32, violet at the left to red at the right.
const QImage &researchStripUpper();
const QImage &researchStripLower();
const QImage &researchStripHorizontal();
const QImage &spectrumButtonPicture();
QImage researchStripUpper(qreal ratio);
QImage researchStripLower(qreal ratio);
QImage researchStripHorizontal(qreal ratio);
QImage spectrumButtonPicture(qreal ratio);
// The button's icon: the picture at ratio 1, 2 and 3 and at the ratio of the screens present.
QIcon spectrumButtonIcon();

// Refraction lab strip (Picture2 of the lab, 599 × 80, shown from its corner in a 497 × 33 box
// without border): magenta-violet at the left to red at the right; column c shows
// 380 + 400 (c + 0.5) / 599 nm, every row alike. The prism animation reads it with x 0 … 380
// across the box's 497 columns, so x = 348 reads about 684 nm (red) and x = 1 about 381 nm.
const QImage &refractionStrip();
QImage refractionStrip(qreal ratio);

// Spectra test: test pictures 1 … 5 at their design sizes (545 × 409, 548 × 411, 576 × 432,
// 560 × 420, 560 × 420); a number outside gives a null image and an empty size. What each picture
// shows is described in testpictures.h.
const QImage &testPicture(int number);
QSize testPictureSize(int number);
QImage testPicture(int number, qreal ratio);
// The question mark of a prompt that asks yes or no: a blue disc with a white "?", `side` design
// pixels square, painted at the ratio (a transparent background), so it is sharp at any scale.
QImage questionMark(int side, qreal ratio);
// Spectra test: two yellow arrows pointing left and right (176 × 33, transparent background).
const QImage &arrowsPicture();
QImage arrowsPicture(qreal ratio);

} // namespace lucheved::assets
