// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The spectral lines that the slides and the test pictures draw, kept in one place.
//
// Wavelengths are the strongest lines in and near the visible range of the neutral atoms (a few
// lines of the singly charged ion where a discharge or flame shows them strongly, marked below), in
// nanometres in air, rounded to 0.01 nm. They follow the strong-line lists of the NIST Atomic
// Spectra Database (J. E. Sansonetti and W. C. Martin, "Handbook of Basic Atomic Spectroscopic Data",
// NIST). The relative intensities are rough visual weights on a 0 … 1 scale for drawing only: how
// bright a line looks in a school spectroscope, not measured values.

#include <QString>

#include <vector>

namespace lucheved::assets {

struct SpectralLine
{
    double nm;        // wavelength in air, nm
    double strength;  // relative visual brightness, 0 … 1
};

struct ElementLines
{
    QString symbol;   // "H", "He", …
    QString name;     // Russian name in the nominative: "водород"
    std::vector<SpectralLine> lines;
};

// Known symbols: H, He, Na, Ne, Ar, Kr, Xe, Hg, Cd, Rb, Zn, Sr. An unknown symbol gives an empty entry.
const ElementLines &elementLines(const QString &symbol);

// Phosphors of a compact fluorescent lamp (europium-doped yttrium oxide, terbium-doped phosphate):
// their narrow emission peaks; the blue europium(II) phosphor emits a broad band, see below.
const std::vector<SpectralLine> &fluorescentPhosphorLines();
// The broad band of the blue phosphor: centre and full width at half maximum, nm.
constexpr double kBluePhosphorCentre = 450.0;
constexpr double kBluePhosphorWidth = 50.0;

// Band heads of two molecular spectra, each band shaded off towards shorter wavelengths:
// the Swan bands of the C2 molecule (candle flame) and the first positive system of N2 (nitrogen discharge).
const std::vector<SpectralLine> &swanBandHeads();
const std::vector<SpectralLine> &nitrogenBandHeads();

// Hydrogen: energy of level n in eV (−13.6 / n²) and the wavelength in air of the transition k → n, nm.
double hydrogenLevel(int n);
double hydrogenWavelength(int upper, int lower);

// The photopic luminous efficiency of the eye V(λ) (CIE 1924), 0 … 1, peak 1 at 555 nm; 0 outside 380 … 780.
double eyeSensitivity(double nm);

} // namespace lucheved::assets
