// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading spectra back from a drawing surface: which columns of a row are black or lit.

#include "drawing/qtcolor.h"
#include "drawing/drawingsurface.h"

#include <QList>

namespace lucheved::test {

inline int columnOf(const DrawingSurface &box, double nm) { return box.scale().toPixel(nm, 0).x(); }
inline int rowOf(const DrawingSurface &box, double y) { return box.scale().toPixel(box.scale().left(), y).y(); }

// Columns of the row at user y whose colour is black (black = true) or not black.
inline QList<int> columns(const DrawingSurface &box, double y, bool black)
{
    QList<int> found;
    const int row = rowOf(box, y);
    for (int c = 0; c < box.image().width(); ++c) {
        if ((box.pixelAtPixel(c, row) == colours::Black) == black)
            found << c;
    }
    return found;
}

} // namespace lucheved::test
