// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The painting functions behind the cached pictures of pictures.h (not for the windows' use).

#include <QImage>
#include <QSize>

namespace lucheved::assets::paint {

// Slide 1 … 13 of the menu window at its size, painted at a device pixel ratio (1: the design).
QImage slide(int number, QSize size, qreal ratio);
// Test picture 1 … 5 of the picture test at its size.
QImage testPicture(int number, QSize size, qreal ratio);

} // namespace lucheved::assets::paint
