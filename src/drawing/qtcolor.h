// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ColorRef and the toolkit's colours: conversions between the program's colour numbers and
// QColor/QRgb, for the code that paints.

#include "model/colorref.h"

#include <QColor>
#include <QRgb>

namespace lucheved {

inline QColor toQColor(ColorRef c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }
inline QRgb toQRgb(ColorRef c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }
inline ColorRef fromQRgb(QRgb rgb) { return colorRef(qRed(rgb), qGreen(rgb), qBlue(rgb)); }
inline ColorRef fromQColor(const QColor &c) { return colorRef(c.red(), c.green(), c.blue()); }

} // namespace lucheved
