#pragma once
// The scale the program runs at, chosen once at start before any window exists: from --scale, else
// the setting view/scale (the account's or the system-wide one), else the largest step at which
// every window fits the screen the menu opens on.
//
// The toolkit takes its scale factor only before the first window: a new choice is kept in the
// settings and applies at the next start.

#include "model/viewscale.h"

#include <QString>

#include <optional>

namespace lucheved {

// The setting as stored: "fit", a percentage, or nothing (none stored: fit).
ScaleChoice scaleSetting();
// Keeps a choice in the account's settings; false when the settings file could not be written (a
// file or folder this account may not write), so nothing is kept for the next start.
bool setScaleSetting(const ScaleChoice &choice);
// Where the choice is kept (for a message when it could not be).
QString scaleSettingFile();

// The percentage fit gives on the primary screen (where the menu opens), from its available
// area in the screen's own pixels.
int fitScaleForScreen();

// Decides and applies the scale; call once after QApplication and before any window. commandLine:
// the value of --scale, if given (already checked with parseScaleChoice). An environment that
// sets the toolkit's own factor (QT_SCALE_FACTOR) is left as it is unless --scale or the setting
// fixes a percentage.
void applyProgramScale(const std::optional<ScaleChoice> &commandLine);

// The percentage this run shows its windows at.
int currentScalePercent();
// What this run was started with, and whether the current choice differs from it.
ScaleChoice startedScaleChoice();

} // namespace lucheved
