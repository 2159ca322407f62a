#pragma once
// What the slide files share: the title and note colours, a captioned element strip and the
// numbers over the strongest lines; and the painter of each slide (slides.cpp picks by number).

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
QImage eyeSpectrum(QSize size);       // 1
QImage visibleBand(QSize size);       // 2
QImage sensitivity(QSize size);       // 3
// Kinds of spectra (slidesspectra.cpp).
QImage kindsOfSpectra(QSize size);    // 4
QImage continuousSpectrum(QSize size); // 5
QImage bandSpectra(QSize size);       // 6
QImage sixElements(QSize size);       // 7
QImage cdRbZn(QSize size);            // 8
// Atoms, lamps and analysis (slidesatoms.cpp).
QImage hydrogenLevels(QSize size);    // 9
QImage hydrogenSpectrum(QSize size);  // 10
QImage nobleGases(QSize size);        // 11
QImage lamps(QSize size);             // 12
QImage spectralAnalysis(QSize size);  // 13

} // namespace lucheved::assets::paint::slides
