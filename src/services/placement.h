// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a window goes on a screen: wholly inside the screen's available area, centred when it
// would not fit where it is.

#include <QRect>
#include <QSize>

namespace lucheved {

// A frame of the given size centred in the area; one larger than the area at its top or left edge.
QRect centredIn(const QSize &frame, const QRect &area);
// The frame rectangle as it is when it lies wholly in the area, else centred in it.
QRect placeWithin(const QRect &frame, const QRect &area);

} // namespace lucheved
