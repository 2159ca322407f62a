// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spectrumcolour.h"

#include <cmath>

namespace lucheved::assets {

ColorRef wavelengthColour(double nm)
{
    // The condition is written as a negation so that NaN, for which both comparisons are false,
    // also yields black.
    if (!(nm >= 380.0 && nm <= 780.0))
        return colours::Black;
    double r = 0, g = 0, b = 0;
    // Hues ramp linearly between fixed points at 440, 490, 510, 580 and 645 nm; from 645 nm on
    // only red is lit.
    if (nm < 440) {
        r = (440 - nm) / (440 - 380);
        b = 1;
    } else if (nm < 490) {
        g = (nm - 440) / (490 - 440);
        b = 1;
    } else if (nm < 510) {
        g = 1;
        b = (510 - nm) / (510 - 490);
    } else if (nm < 580) {
        r = (nm - 510) / (580 - 510);
        g = 1;
    } else if (nm < 645) {
        r = 1;
        g = (645 - nm) / (645 - 580);
    } else {
        r = 1;
    }
    // Intensity falls off near the limits of vision.
    double factor = 1.0;
    // Example: 410 nm gives r = 0.5 and b = 1, with factor 0.3 + 0.7 · 30 / 40 = 0.825, so the
    // colour is (105, 0, 210).
    if (nm < 420)
        factor = 0.3 + 0.7 * (nm - 380) / (420 - 380);
    else if (nm > 700)
        factor = 0.3 + 0.7 * (780 - nm) / (780 - 700);
    const auto channel = [factor](double c) { return int(std::lround(255.0 * c * factor)); };
    return colorRef(channel(r), channel(g), channel(b));
}

} // namespace lucheved::assets
