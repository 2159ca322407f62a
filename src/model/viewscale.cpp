// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewscale.h"

#include <algorithm>
#include <cmath>

namespace lucheved {

QSize largestWindowDesignSize()
{
    return QSize(993, 586);
}

QSize windowFrameAllowance()
{
    return QSize(10, 40);
}

int fitScale(QSize available, QSize design, QSize frame)
{
    // A design with no width or no height cannot be measured against the screen, so the smallest
    // scale is returned.
    if (design.width() <= 0 || design.height() <= 0)
        return kSmallestScale;
    int best = kSmallestScale;
    // Every step is tried and the last one that fits is kept: 1366 × 728 available with 993 × 586
    // and a 10 × 40 frame fits at 100 % (1003 × 626), but not at 125 % (1252 × 773).
    for (int percent = kSmallestScale; percent <= kLargestScale; percent += kScaleStep) {
        // Whole pixels: the toolkit rounds a window's size up at a scale such as 125 %.
        const int width = int(std::ceil(design.width() * percent / 100.0)) + frame.width();
        const int height = int(std::ceil(design.height() * percent / 100.0)) + frame.height();
        if (width <= available.width() && height <= available.height())
            best = percent;
    }
    return best;
}

int nearestScaleStep(int percent)
{
    const int bounded = std::clamp(percent, kSmallestScale, kLargestScale);
    // Rounds to the nearest count of steps above 100: 130 gives 1.2, so 125, and 140 gives 1.6, so
    // 150; 112 gives 100.
    const int steps = int(std::lround(double(bounded - kSmallestScale) / kScaleStep));
    return kSmallestScale + steps * kScaleStep;
}

std::optional<ScaleChoice> parseScaleChoice(const QString &text)
{
    QString t = text.trimmed().toLower();
    if (t == QLatin1String("fit") || t == QStringLiteral("по размеру экрана"))
        return ScaleChoice{true, kSmallestScale};
    if (t.endsWith(QLatin1Char('%')))
        t = t.chopped(1).trimmed();
    // Digits only: a teacher writes a percentage as on the keys' line, "175".
    if (t.isEmpty() || t.size() > 6 || std::any_of(t.cbegin(), t.cend(), [](QChar c) { return !c.isDigit() || c.unicode() > 127; }))
        return std::nullopt;
    const int value = t.toInt();
    // There is no upper bound here, so 400 is accepted, while 130 is refused because 130 % 25 is
    // 5.
    if (value < kSmallestScale || value % kScaleStep != 0)
        return std::nullopt;
    return ScaleChoice{false, value};
}

int scaleWithin(const ScaleChoice &choice, int fit)
{
    // A fixed step larger than the fit is lowered to the fit: 250 on a screen that fits 150 shows
    // 150.
    return choice.fit ? fit : std::min(choice.percent, fit);
}

QString scaleChoiceText(const ScaleChoice &choice)
{
    return choice.fit ? QStringLiteral("fit") : QString::number(choice.percent);
}

int stepScale(int percent, int direction, int largest)
{
    const int from = nearestScaleStep(percent);
    if (direction > 0)
        return std::max(from, std::min(largest, from + kScaleStep));
    if (direction < 0)
        return std::max(kSmallestScale, std::min(from - kScaleStep, largest));
    return from;
}

} // namespace lucheved
