// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linedata.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace lucheved::assets {

namespace {

// Strong lines, air wavelengths in nm (NIST Atomic Spectra Database, strong-line lists); weights
// are visual, see linedata.h. "II" marks lines of the singly charged ion.
QHash<QString, ElementLines> buildTable()
{
    // Each entry maps a symbol to the symbol itself, the Russian name and the list of lines as
    // wavelength and weight. The lines within an element are not listed in wavelength order.
    QHash<QString, ElementLines> t;
    t.insert("H", {"H", QStringLiteral("водород"),
                   {{656.28, 1.0}, {486.13, 0.8}, {434.05, 0.55}, {410.17, 0.4}, {397.01, 0.25}}});
    t.insert("He", {"He", QStringLiteral("гелий"),
                    {{388.86, 0.5}, {402.62, 0.3}, {438.79, 0.2}, {447.15, 0.7}, {471.31, 0.35}, {492.19, 0.4},
                     {501.57, 0.6}, {504.77, 0.2}, {587.56, 1.0}, {667.82, 0.6}, {706.52, 0.5}, {728.13, 0.2}}});
    t.insert("Na", {"Na", QStringLiteral("натрий"),
                    {{588.99, 1.0}, {589.59, 0.95}, {568.27, 0.3}, {568.82, 0.35}, {615.42, 0.25}, {616.07, 0.3},
                     {498.28, 0.2}, {515.36, 0.2}}});
    t.insert("Ne", {"Ne", QStringLiteral("неон"),
                    {{534.11, 0.25}, {540.06, 0.5}, {576.44, 0.3}, {585.25, 1.0}, {588.19, 0.6}, {594.48, 0.6},
                     {597.55, 0.3}, {602.99, 0.4}, {607.43, 0.6}, {609.62, 0.6}, {614.31, 0.8}, {616.36, 0.5},
                     {621.73, 0.4}, {626.65, 0.6}, {630.48, 0.4}, {633.44, 0.6}, {638.30, 0.6}, {640.22, 0.9},
                     {650.65, 0.6}, {653.29, 0.4}, {659.90, 0.5}, {667.83, 0.5}, {671.70, 0.4}, {692.95, 0.5},
                     {703.24, 0.7}, {717.39, 0.3}, {724.52, 0.4}}});
    t.insert("Ar", {"Ar", QStringLiteral("аргон"),
                    {{415.86, 0.4}, {419.83, 0.25}, {420.07, 0.4}, {425.94, 0.3}, {426.63, 0.25}, {427.22, 0.25},
                     {430.01, 0.25}, {433.36, 0.2}, {451.07, 0.2}, {560.67, 0.2}, {591.21, 0.2}, {603.21, 0.25},
                     {641.63, 0.2}, {696.54, 0.8}, {706.72, 0.7}, {714.70, 0.4}, {727.29, 0.5}, {738.40, 0.7},
                     {750.39, 1.0}, {751.47, 0.8}, {763.51, 1.0}, {772.38, 0.8}}});
    t.insert("Kr", {"Kr", QStringLiteral("криптон"),
                    {{427.40, 0.5}, {431.96, 0.6}, {436.26, 0.3}, {437.61, 0.4}, {445.39, 0.4}, {446.37, 0.4},
                     {450.24, 0.3}, {557.03, 1.0}, {587.09, 1.0}, {645.63, 0.3}, {758.74, 0.6}, {760.15, 0.9}}});
    t.insert("Xe", {"Xe", QStringLiteral("ксенон"),
                    {{450.10, 0.4}, {452.47, 0.4}, {462.43, 0.9}, {467.12, 1.0}, {469.70, 0.4}, {473.42, 0.5},
                     {480.70, 0.5}, {482.97, 0.5}, {491.65, 0.3}, {492.32, 0.4}, {711.96, 0.4}, {764.20, 0.6}}});
    t.insert("Hg", {"Hg", QStringLiteral("ртуть"),
                    {{404.66, 0.6}, {407.78, 0.25}, {435.83, 0.9}, {491.60, 0.2}, {546.07, 1.0}, {576.96, 0.6},
                     {579.07, 0.6}}});
    t.insert("Cd", {"Cd", QStringLiteral("кадмий"),
                    {{441.56, 0.3} /* II */, {467.82, 0.6}, {479.99, 0.8}, {508.58, 1.0}, {643.847, 1.0}}});
    t.insert("Rb", {"Rb", QStringLiteral("рубидий"),
                    {{420.18, 0.6}, {421.55, 0.5}, {620.63, 0.25}, {629.83, 0.3}, {728.00, 0.25}, {740.82, 0.3},
                     {761.90, 0.3}, {775.77, 0.4}, {776.16, 0.4}, {780.03, 1.0}, {794.76, 0.9}}});
    t.insert("Zn", {"Zn", QStringLiteral("цинк"),
                    {{468.01, 0.7}, {472.22, 0.8}, {481.05, 1.0}, {491.16, 0.2} /* II */, {492.40, 0.25} /* II */,
                     {636.23, 0.9}}});
    t.insert("Sr", {"Sr", QStringLiteral("стронций"),
                    {{407.77, 0.7} /* II */, {421.55, 0.6} /* II */, {460.73, 1.0}, {483.21, 0.3}, {496.23, 0.3},
                     {548.06, 0.3}, {640.85, 0.6}, {650.40, 0.5}, {679.10, 0.4}, {687.83, 0.5}, {707.01, 0.5}}});
    return t;
}

} // namespace

const ElementLines &elementLines(const QString &symbol)
{
    // Built once, on the first call; C++ initialises a function-local static only once, even when
    // several threads make that first call.
    static const QHash<QString, ElementLines> table = buildTable();
    // An unknown symbol gets this default-constructed entry, so a caller always receives a
    // reference and never a null.
    static const ElementLines none;
    const auto it = table.constFind(symbol);
    return it == table.constEnd() ? none : *it;
}

const std::vector<SpectralLine> &fluorescentPhosphorLines()
{
    // Y2O3:Eu3+ (red, strongest 611 nm) and LaPO4:Ce,Tb (green, strongest 544 nm).
    static const std::vector<SpectralLine> lines = {{487.5, 0.35}, {543.5, 1.0}, {584.5, 0.2}, {587.5, 0.2},
                                                    {593.0, 0.2},  {611.3, 1.0}, {621.0, 0.15}, {626.0, 0.2},
                                                    {631.0, 0.2},  {650.0, 0.1}, {707.0, 0.1}};
    // Like the other line lists here, this is a static vector built once and returned by
    // reference, valid for the whole run.
    return lines;
}

const std::vector<SpectralLine> &swanBandHeads()
{
    // Each band head is given as a single line with a weight, in the same SpectralLine form as the
    // atomic lines, in ascending wavelength.
    static const std::vector<SpectralLine> heads = {
        {438.25, 0.4}, {473.71, 0.7}, {516.52, 1.0}, {563.55, 0.7}, {619.12, 0.35}};
    return heads;
}

const std::vector<SpectralLine> &nitrogenBandHeads()
{
    // Listed in ascending wavelength, with no entry between 434.36 and 575.5 nm.
    static const std::vector<SpectralLine> heads = {
        {399.84, 0.5}, {405.94, 0.4}, {420.05, 0.4}, {434.36, 0.35}, {575.5, 0.3}, {580.4, 0.4},
        {585.4, 0.5},  {590.6, 0.5},  {632.3, 0.5},  {639.5, 0.6},   {646.9, 0.7}, {654.5, 0.7},
        {662.4, 0.6},  {670.5, 0.5}};
    return heads;
}

double hydrogenLevel(int n)
{
    // Gives the Bohr level energy in eV: n = 1 gives -13.6, n = 2 gives -3.4 and n = 3 gives about
    // -1.51. An n below 1 returns 0 instead of dividing by zero.
    return n < 1 ? 0.0 : -13.6 / (double(n) * n);
}

double hydrogenWavelength(int upper, int lower)
{
    // An impossible pair, where lower is below 1 or upper is not above lower, returns 0.
    if (lower < 1 || upper <= lower)
        return 0.0;
    // Rydberg formula with the Rydberg constant of hydrogen; the refractive index of air turns
    // the vacuum wavelength into the one measured in air (656.47 → 656.28 nm).
    constexpr double rydbergH = 1.09677583e7; // 1/m
    // For example, upper 3 and lower 2 give 1/4 - 1/9 ≈ 0.13889; multiplied by the constant this
    // is about 1.5233e6 per metre, a vacuum wavelength of about 656.47 nm.
    const double inverse = rydbergH * (1.0 / (double(lower) * lower) - 1.0 / (double(upper) * upper));
    const double vacuumNm = 1e9 / inverse;
    // Below 200 nm the vacuum value is kept: upper 2 and lower 1 give about 121.57 nm, which is
    // returned unchanged.
    return vacuumNm > 200.0 ? vacuumNm / 1.000277 : vacuumNm;
}

double eyeSensitivity(double nm)
{
    // CIE 1924 photopic luminous efficiency, every 10 nm from 380 to 780 nm.
    static const double v[] = {0.00004, 0.00012, 0.0004,  0.0012,  0.0040,  0.0116,  0.023,   0.038,  0.060,
                               0.09098, 0.13902, 0.20802, 0.323,   0.503,   0.710,   0.862,   0.954,  0.99495,
                               0.995,   0.952,   0.870,   0.757,   0.631,   0.503,   0.381,   0.265,  0.175,
                               0.107,   0.061,   0.032,   0.017,   0.00821, 0.004102, 0.002091, 0.001047,
                               0.00052, 0.000249, 0.00012, 0.00006, 0.00003, 0.000015};
    // The negated test also sends a NaN to 0.
    if (!(nm >= 380.0 && nm <= 780.0))
        return 0.0;
    // The peak lies between the 550 and 560 nm entries; the tabulated value at 555 nm is 1.
    if (nm > 550.0 && nm < 560.0) {
        const double t = (nm - 555.0) / 5.0;
        // At t = ±1 (550 or 560 nm) the parabola gives 0.995, close to the table's values at those
        // points, so the curve joins the linear part without a visible step.
        return 1.0 - 0.005 * t * t;
    }
    const double pos = (nm - 380.0) / 10.0;
    // Interpolates linearly between entries ten nanometres apart: 505 nm gives pos 12.5 and (0.323
    // + 0.503)/2 = 0.413. The clamp to 39 matters only at exactly 780 nm, where pos is 40; there
    // it reads v[39] and v[40] with f = 1 instead of reading past the last of the 41 entries.
    const int i = std::min(int(pos), 39);
    const double f = pos - i;
    return v[i] * (1 - f) + v[i + 1] * f;
}

} // namespace lucheved::assets
