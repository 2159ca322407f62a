// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's keys for the program's scale in the menu window: Ctrl+Плюс a step larger,
// Ctrl+Минус a step smaller, Ctrl+0 back to the largest that fits the screen.

#include "model/viewscale.h"

class QWidget;

namespace lucheved {

class FormWindow;

void installScaleKeys(FormWindow *menu);
// What the keys do: direction +1, -1, or 0 for fit; a step from the scale on screen, never beyond
// the largest that fits the menu's screen. The toolkit takes a scale only at start, so the choice
// is kept for the next start and the menu says so in one line; while no window but the menu has
// ever been opened (no pupil's work can be lost) it offers to start the program anew at once.
void changeScale(FormWindow *menu, int direction);
// A window outside the registry was opened from the menu (the teacher's view): no restart offer
// in this run.
void noteOpenedBesideMenu(QWidget *menu);

} // namespace lucheved
