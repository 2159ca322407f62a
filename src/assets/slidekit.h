// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the slide files share: the title and note colours, a captioned element strip and the
// numbers over the strongest lines; and the painter of each slide (slides.cpp picks by number),
// each painting at its design size on an image of the given device pixel ratio.

#include "model/linedata.h"
#include "paintkit.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

#include <vector>

namespace lucheved::assets::paint::slides {

inline const QColor kTitle(20, 40, 110);
inline const QColor kNote(60, 60, 60);

// A strip with a caption on its left: "H  водород".
void elementStrip(QPainter &p, const kit::Axis &axis, const QString &symbol, int labelLeft);
// Numbers over the strongest lines, skipping a label that would collide with the one before it.
void lineLabels(QPainter &p, const kit::Axis &axis, const std::vector<SpectralLine> &lines, double minStrength);

// Light and the eye (slideslight.cpp).
QImage eyeSpectrum(QSize size, qreal ratio);       // 1
QImage visibleBand(QSize size, qreal ratio);       // 2
QImage sensitivity(QSize size, qreal ratio);       // 3
// Kinds of spectra (slidesspectra.cpp).
QImage kindsOfSpectra(QSize size, qreal ratio);    // 4
QImage continuousSpectrum(QSize size, qreal ratio); // 5
QImage bandSpectra(QSize size, qreal ratio);       // 6
QImage sixElements(QSize size, qreal ratio);       // 7
QImage cdRbZn(QSize size, qreal ratio);            // 8
// Atoms, lamps and analysis (slidesatoms.cpp).
QImage hydrogenLevels(QSize size, qreal ratio);    // 9
QImage hydrogenSpectrum(QSize size, qreal ratio);  // 10
QImage nobleGases(QSize size, qreal ratio);        // 11
QImage lamps(QSize size, qreal ratio);             // 12
QImage spectralAnalysis(QSize size, qreal ratio);  // 13

} // namespace lucheved::assets::paint::slides
