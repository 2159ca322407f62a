// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The first window a pupil opens in a run would otherwise pay for what any first opening costs:
// fresh memory for its images faulted in page by page, the font files opened and their glyphs
// rasterised, the text shaper's tables read, the code of every kind of control brought into
// memory. The warm-up pays for it while the menu waits for its first click, so that a window
// opens within one frame also the first time.

namespace lucheved {

// One portion of the warm-up, `portion` from 0 to warmUpPortions() - 1: either a step of the
// memory stock for images, or a few controls of every kind in one of the program's text sizes,
// built and painted into an image nobody sees.
int warmUpPortions();
void warmUpPortion(int portion);

// Every portion, one per pass of the event loop, starting when the loop has nothing else to do
// (the program calls it once the menu has been painted), so a click is never kept waiting for
// more than one portion (under 10 ms); while an animation runs, one portion a tenth of a second.
void warmUpWhenIdle();
// Whether that warm-up is still under way.
bool warmingUp();

} // namespace lucheved
