// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keyboard and screen-reader access for a window, prepared once when it is created:
//  - every control a pupil works with takes focus by Tab, in reading order (top to bottom, and
//    left to right along a row), so Tab walks a window as the eye does;
//  - scroll bars take focus (arrow keys move them); labels, pictures and drawings that answer a
//    click take focus too and answer Space and Enter as a click;
//  - every text box, scroll bar, picture and drawing gets an accessible name (what its label says,
//    or what it shows) and every drawing an accessible description.

#include <QList>

class QWidget;

namespace lucheved {

void prepareKeyboardAndReader(QWidget *window);

// The focusable controls of the window in their Tab order (tests, and the order itself).
QList<QWidget *> tabOrderOf(QWidget *window);

} // namespace lucheved
