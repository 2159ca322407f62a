// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's scale: every window, prompt and message at 100 % to 300 % of its design size in
// steps of 25 %, so that a class reads the demonstrations on a projector or a large screen.

#include <QSize>
#include <QString>

#include <optional>

namespace lucheved {

constexpr int kSmallestScale = 100;
constexpr int kLargestScale = 300;
constexpr int kScaleStep = 25;

// What the teacher chose: the largest step at which every window fits the screen ("fit"), or a
// fixed percentage.
struct ScaleChoice
{
    bool fit = true;
    int percent = kSmallestScale;   // a step, when not fit
    bool operator==(const ScaleChoice &other) const { return fit == other.fit && (fit || percent == other.percent); }
};

// The client area of the widest and of the tallest of the fourteen windows at 100 % (the research
// window and lab work 6 are the widest, the picture test the tallest).
QSize largestWindowDesignSize();
// What a desktop adds around a client area (title bar and borders), drawn at its own size
// whatever the program's scale.
QSize windowFrameAllowance();

// The largest step at which a window of the design size, with its frame, fits wholly in the
// available area of the screen (device pixels, and the frame as the desktop draws it there);
// never below 100 %.
int fitScale(QSize available, QSize design = largestWindowDesignSize(), QSize frame = windowFrameAllowance());

// The step nearest to a percentage, within 100 … 300.
int nearestScaleStep(int percent);

// "fit" (also "по размеру экрана"), or a step as a whole percentage: "175", "175%", "175 %". A step
// above 300 is a scale too, one no screen takes (a run lowers it to what fits, and says so).
// Anything else (130, 50, 0, -5, 1e3, a word) is no scale: none.
std::optional<ScaleChoice> parseScaleChoice(const QString &text);

// What a run shows for a choice when `fit` is the largest step that fits the screen: the fit, or
// the chosen step if it fits, else the fit.
int scaleWithin(const ScaleChoice &choice, int fit);
// How a choice is kept in the settings: "fit" or the percentage.
QString scaleChoiceText(const ScaleChoice &choice);

// One step up (direction > 0) or down from a percentage, kept within 100 … largest (a step up
// from largest or above stays where it is).
int stepScale(int percent, int direction, int largest = kLargestScale);

} // namespace lucheved
