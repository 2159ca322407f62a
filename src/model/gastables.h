// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The line spectra of the ten gases of the spectra window and the mixtures of its exercise: the
// wavelengths in nanometres of the strong visible lines of each gas, in the order they are drawn.

#include "colorref.h"

#include <QString>

#include <array>
#include <vector>

namespace lucheved {

// The longest table (xenon) has 25 lines.
constexpr int kMaxGasLines = 25;

struct GasTable
{
    const char *symbol;    // the check box's caption
    const char *checkBox;  // the check box that chooses the gas
    std::vector<int> lines; // wavelengths in nm, in drawing order
};

// The ten gases in the order each cycle draws them: Na, H, He, Ar, Mg, Hg, Kr, Ne, Ca, Xe.
const std::array<GasTable, 10> &gasTables();
// The table of one gas by its symbol ("Xe"), nullptr for an unknown symbol.
const GasTable *gasTable(const QString &symbol);

// What the drawing of the lines works with: the table loaded last, the pen width of the lines
// and whether the exercise runs (then absorption lines are not drawn).
struct GasLineState
{
    int lineCount = 0;
    std::array<double, kMaxGasLines> lineWavelength{};   // entries past lineCount are stale
    std::array<ColorRef, kMaxGasLines> lineColor{};
    int slitWidth = 3;
    bool mixtureMode = false;
};

// Loads a gas's table into the state (lineCount and lineWavelength).
void loadGas(GasLineState &state, const GasTable &gas);

// The exercise's mixtures 1 … 9: the check boxes it ticks, in order, and the answer it names.
struct Mixture
{
    std::vector<const char *> boxes;
    QString answer;
};
constexpr int kMixtureCount = 9;
// The mixture of number 1 … 9 (numbers out of range are brought into it).
const Mixture &mixture(int number);

} // namespace lucheved
