// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

namespace lucheved {

QRect centredIn(const QSize &frame, const QRect &area)
{
    // A window larger than the area keeps its title bar and left edge on the screen.
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(area.center());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    return placed;
}

QRect placeWithin(const QRect &frame, const QRect &area)
{
    return area.contains(frame) ? frame : centredIn(frame.size(), area);
}

} // namespace lucheved
