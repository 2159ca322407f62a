// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What tells the three problem-set windows apart: their control tables (captions, positions, sizes,
// fonts and colours), the names of their variant and constants labels, and their problem banks.

#include "kit/controls.h"

#include <QString>

namespace lucheved {

struct ProblemBank;

struct ProblemSetDesign
{
    QLatin1String name;               // the window: windows::waveOpticsProblems, … (also the title)
    int clientWidth, clientHeight;
    const ControlSpec *controls;      // children of the window, Frame1 among them
    int controlCount;
    const ControlSpec *options;       // Option1 … Option5, rows within Frame1
    int optionCount;
    bool regularOptions;              // 12 pt regular instead of the frame's bold face
    bool regularExtraButton;          // Command4 at 9.75 pt regular instead of the window's face
    const char *variantLabel;         // "Label3" or "Label4"
    const char *constantsLabel;       // "Label4" or "Label3"
    int markX, markY;                 // the small mark picture Image1
    const ProblemBank &(*bank)();
};

// The design of the window of the given name; nullptr for any other name.
const ProblemSetDesign *problemSetDesign(const QString &name);

} // namespace lucheved
