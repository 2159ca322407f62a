// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spectralbands.h"

namespace lucheved {

BandTable makeBandTable(const std::array<double, 8> &limits)
{
    // Each name begins with one blank, which is kept in the table and shown as it stands.
    static const char16_t *const names[7] = {u" красный", u" оранжевый", u" жёлтый", u" зелёный",
                                             u" голубой", u" синий", u" фиолетовый"};
    static const ColorRef bandColours[7] = {colours::Red,  colours::Orange, colours::Yellow, colours::Green,
                                            colours::Cyan, colours::Blue,   colours::Magenta};
    BandTable table;
    // Band i takes limits[i + 1] as its lower and limits[i] as its upper limit, so the first table
    // has red at 700 to 760 and violet at 380 to 430.
    for (int i = 0; i < 7; ++i)
        table[i] = SpectralBand{QString::fromUtf16(names[i]), limits[i + 1], limits[i], bandColours[i]};
    return table;
}

const BandTable &researchNamingBands()
{
    static const BandTable table = makeBandTable({760, 700, 640, 580, 530, 480, 430, 380});
    return table;
}

const BandTable &researchColourBands()
{
    static const BandTable table = makeBandTable({760, 700, 650, 590, 540, 490, 440, 380});
    return table;
}

const BandTable &spectraWindowBands()
{
    static const BandTable table = makeBandTable({772, 660, 630, 580, 495, 450, 410, 378});
    return table;
}

const BandTable &wavelengthLabBands()
{
    static const BandTable table = makeBandTable({772, 650, 622, 570, 505, 485, 440, 378});
    return table;
}

const SpectralBand *bandOf(const BandTable &table, double lambda)
{
    // The first six bands are open below, so a shared limit goes to the band below it: 700 in the
    // naming table fails red (700 < 700 is false) and lands in orange.
    for (int i = 0; i < 6; ++i) {
        if (table[i].lower < lambda && lambda <= table[i].upper)
            return &table[i];
    }
    // Only violet is closed at both ends, so its lowest limit is still a band; anything above
    // red's upper limit or below violet's lower limit gives nullptr.
    if (table[6].lower <= lambda && lambda <= table[6].upper)
        return &table[6];
    return nullptr;
}

} // namespace lucheved
