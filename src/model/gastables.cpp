// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gastables.h"

#include <algorithm>

namespace lucheved {

// Builds the ten tables once, on the first call, and returns the same static array every time, so
// pointers into it, such as the ones gasTable returns, stay valid for the whole run.
const std::array<GasTable, 10> &gasTables()
{
    // Wavelengths of the strong visible lines of each gas, rounded to whole nanometres.
    static const std::array<GasTable, 10> tables = {{
        {"Na", "Check3", {590, 588}},
        {"H", "Check1", {656, 486, 434, 410, 397}},
        {"He", "Check2", {740, 730, 575, 515, 505, 470, 430}},
        {"Ar", "Check7", {705, 698, 575, 552, 470, 425, 420, 418, 414, 404}},
        {"Mg", "Check9", {625, 618, 580, 577, 545, 495, 490, 438, 408, 404}},
        {"Hg", "Check6", {672, 624, 612, 577, 575, 545, 495, 490, 438, 405, 410}},
        {"Kr", "Check10", {762, 604, 582, 557, 570, 567, 460, 457, 442, 440, 430}},
        {"Ne", "Check5", {723, 718, 691, 651, 641, 638, 635, 625, 623, 613, 593, 590, 578, 543, 540, 535, 491, 488,
                          478, 458, 455}},
        {"Ca", "Check8", {720, 646, 618, 615, 590, 560, 557, 535, 523, 490, 450, 448, 446, 444, 432, 425}},
        {"Xe", "Check11", {760, 750, 742, 730, 725, 716, 706, 702, 700, 698, 678, 672, 628, 620, 618, 610, 595, 575, 552,
                           502, 488, 478, 477, 470, 462}},
    }};
    return tables;
}

const GasTable *gasTable(const QString &symbol)
{
    // A linear search over the ten entries with an exact, case-sensitive match against the
    // caption: "Xe" finds xenon, while "xe" or " Xe" finds nothing.
    for (const GasTable &gas : gasTables()) {
        if (symbol == QLatin1String(gas.symbol))
            return &gas;
    }
    // Reached for any symbol that is not one of the ten captions, so a caller gets nullptr and has
    // to test for it before use.
    return nullptr;
}

void loadGas(GasLineState &state, const GasTable &gas)
{
    // Copies at most kMaxGasLines wavelengths. After a shorter table, the entries past n keep
    // their old values, and lineColor, slitWidth and mixtureMode are left as they were.
    const int n = std::min<int>(int(gas.lines.size()), kMaxGasLines);
    for (int i = 0; i < n; ++i)
        state.lineWavelength[i] = gas.lines[i];
    state.lineCount = n;
}

const Mixture &mixture(int number)
{
    // Each mixture ticks exactly the gases its answer names. Mixture 7 ticks "Смесь газов",
    // whose own action ticks H, He and Na.
    static const std::array<Mixture, kMixtureCount> mixtures = {{
        {{"Check1", "Check2", "Check10"}, QStringLiteral("H He Kr")},
        {{"Check3", "Check5", "Check9"}, QStringLiteral("Na Ne Mg")},
        {{"Check6", "Check1", "Check7"}, QStringLiteral("Hg H Ar")},
        {{"Check5", "Check7", "Check9", "Check11"}, QStringLiteral("Ne Ar Mg Xe")},
        {{"Check3", "Check8", "Check10"}, QStringLiteral("Na Ca Kr")},
        {{"Check1", "Check5", "Check6"}, QStringLiteral("H Ne Hg")},
        {{"Check4"}, QStringLiteral("H He Na")},
        {{"Check1", "Check2", "Check3", "Check5", "Check6", "Check7"}, QStringLiteral("H He Na Ne Hg Ar")},
        {{"Check3", "Check6", "Check9", "Check10"}, QStringLiteral("Na Hg Mg Kr")},
    }};
    // Clamps the number before the 1-based lookup, so 0 or a negative number gives mixture 1 and
    // 12 gives mixture 9; the index therefore always falls inside the nine entries.
    return mixtures[std::clamp(number, 1, kMixtureCount) - 1];
}

} // namespace lucheved
