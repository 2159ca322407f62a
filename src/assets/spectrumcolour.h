// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The colour in which the eye sees light of one wavelength, for painting continuous spectra.

#include "drawing/qtcolor.h"

namespace lucheved::assets {

// Piecewise-linear approximation of the visible spectrum (after Dan Bruton's widely published
// "colour of a wavelength" scheme): pure hues between 380 and 780 nm, dimmed towards both ends
// where the eye's sensitivity falls off. Outside 380 … 780 nm the result is black.
ColorRef wavelengthColour(double nm);

} // namespace lucheved::assets
