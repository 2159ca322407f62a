// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one face the program writes in: a bold sans-serif with Cyrillic letters (Liberation Sans,
// else DejaVu Sans, else whatever sans-serif the system has). Sizes are given in points at 96 dpi
// and turned into pixels, so a text takes the room the window designs give it on any screen.

#include <QFont>

namespace lucheved {

QFont uiFont(double points, bool bold = true);
// The same face without antialiasing, for printing on drawing surfaces: every pixel of a glyph is
// exactly the colour it was printed in.
QFont drawingFont(double points);
int pointsToPixels(double points);

} // namespace lucheved
