// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The scale the program runs at, chosen once at start before any window exists: from --scale, else
// the setting view/scale (the account's or the system-wide one), else the largest step at which
// every window fits the screen the menu opens on.
//
// The scale is the total one, device pixels per design pixel, whatever the desktop already scales
// (a desktop at 150 %, Windows display scaling, a high-density screen): the toolkit multiplies its
// own factor by the desktop's, so the program gives it the total divided by the desktop's factor.
//
// The toolkit takes its scale factor only before the first window: a new choice is kept in the
// settings and applies at the next start.

#include "model/viewscale.h"

#include <QString>

#include <optional>

class QScreen;

namespace lucheved {

// The setting as stored: "fit", a step, or nothing (none stored: fit). Anything that is no scale
// reads as fit, with a warning in the log.
ScaleChoice scaleSetting();
// Whether the settings for every account of the computer set the scale: the account's own choice
// would change nothing.
bool scaleSetForEveryAccount();
// Keeps a choice in the account's settings; false when the settings file could not be written (a
// file or folder this account may not write), so nothing is kept for the next start.
bool setScaleSetting(const ScaleChoice &choice);
// Where the choice is kept (for a message when it could not be).
QString scaleSettingFile();

// The largest step whose total fits the available area of a screen (by default the primary one,
// where the menu opens), counted in the screen's device pixels with the desktop's frame at the
// desktop's own scale.
int fitScaleForScreen(const QScreen *screen = nullptr);
// The desktop's own factor on a screen: its device pixels per pixel of the toolkit before the
// program's factor (1.5 with the desktop at 150 %).
qreal desktopFactor(const QScreen *screen = nullptr);

// Decides and applies the scale; call once after QApplication and before any window. commandLine:
// the value of --scale, if given (already checked with parseScaleChoice). A step larger than fits
// is lowered to the largest that fits; the line that says so goes to stderr and to the menu
// (startScaleNote). An environment that sets the toolkit's own factor (QT_SCALE_FACTOR) is left as
// it is unless --scale or the setting fixes a step.
// boundByScreen false: a step is taken as it is (the picture tools, which draw windows off any
// screen).
void applyProgramScale(const std::optional<ScaleChoice> &commandLine, bool boundByScreen = true);

// The total percentage this run shows its windows at.
int currentScalePercent();
// The total percentage a window on this screen shows at: another screen may have a factor of its
// own (a window moved to a projector beside the laptop).
int scalePercentOn(const QScreen *screen);
// What this run was started with.
ScaleChoice startedScaleChoice();
// The line the menu shows when it first opens: why the scale differs from the one asked for (empty
// when it does not).
QString startScaleNote();

} // namespace lucheved
