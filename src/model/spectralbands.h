// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The seven named colour bands of the visible spectrum, red first. Each window keeps its own
// limits because each reads its wavelength from a different picture or computation; the lookup
// rule is shared: lower < λ ≤ upper for red … blue, lower ≤ λ ≤ upper for violet, so a limit
// belongs to the band below it and the lowest limit to violet.

#include "colorref.h"

#include <QString>

#include <array>

namespace lucheved {

struct SpectralBand
{
    QString name;      // as shown, with one leading blank: " красный"
    double lower;      // nm
    double upper;      // nm
    ColorRef colour;   // the drawing colour of the band
};

using BandTable = std::array<SpectralBand, 7>;

// Builds a table from the eight limits, red's upper limit first and violet's lower limit last.
BandTable makeBandTable(const std::array<double, 8> &limits);

// Research window: naming of a measured wavelength (700/640/580/530/480/430).
const BandTable &researchNamingBands();
// Research window: colour of the fringes and rays of the interference demonstration (650/590/540/490/440).
const BandTable &researchColourBands();
// Spectra window's read-out (378 … 772 nm).
const BandTable &spectraWindowBands();
// Wavelength lab (378 … 772 nm).
const BandTable &wavelengthLabBands();

// The band of the table containing λ, or nullptr outside the table.
const SpectralBand *bandOf(const BandTable &table, double lambda);

} // namespace lucheved
