// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QStringList>

#include <cmath>

namespace lucheved {

int pointsToPixels(double points)
{
    const int pixels = int(std::lround(points * 96.0 / 72.0));
    return pixels < 1 ? 1 : pixels;
}

QFont uiFont(double points, bool bold)
{
    // Liberation Sans has the metrics of the face the window designs were measured in.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Arial"), QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    return font;
}

QFont drawingFont(double points)
{
    QFont font = uiFont(points);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace lucheved
