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
// available area of the screen; never below 100 %.
int fitScale(QSize available, QSize design = largestWindowDesignSize(), QSize frame = windowFrameAllowance());

// The step nearest to a percentage, within 100 … 300.
int nearestScaleStep(int percent);

// "fit" (also "по размеру экрана"), or a percentage: "175", "175%", "175 %"; a number between
// steps goes to the nearest step, one outside 100 … 300 to the nearest end. Anything else: none.
std::optional<ScaleChoice> parseScaleChoice(const QString &text);
// How a choice is kept in the settings: "fit" or the percentage.
QString scaleChoiceText(const ScaleChoice &choice);

// One step up (direction > 0) or down from a percentage, kept within 100 … 300.
int stepScale(int percent, int direction);

} // namespace lucheved
