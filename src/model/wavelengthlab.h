// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The formulas of lab work 6 (measuring the wavelength of light with a diffraction grating) and of
// the grating calculator, free of widgets so they can be tested alone.
//
// A grating of period d sends light of wavelength λ to the first-order line at an angle whose
// tangent is b / a (b along the scale, a from the grating to the scale); for the small angles of
// the lab sin ≈ tan, so λ = d · b / (k · a) for the spectrum of order k.

#include <QString>

#include "numberformat.h"   // roundSignificant

#include <array>
#include <vector>

namespace lucheved {

namespace wavelengthlab {

// The white millimetre scale: one variant per grating period and order.
struct ScaleVariant
{
    double period;          // d in mm, compared as a number
    const char16_t *order;  // k, compared as a text
    double left, right;     // the strip's x at its left and right edges
    double baseline;        // y of the baseline
    int labelFrom, labelTo, labelStep;
    int labelFactor;        // the label shows labelFactor · i
    bool labelUnit;         // "мм" after the number
    bool labelTick;         // a tick from (i, 2) to (i, 7) at each label
    int tickHalves;         // 2: every 0.5 (counted in halves); 0: every 0.2 (counted in tenths)
    double minorTop, minorBottom, majorTop, majorBottom;
    int bFactor;            // b = bFactor · x: the doubled scale of the second order
    double fontPoints;      // small enough that the labels fit the room between them
};

const std::array<ScaleVariant, 4> &scaleVariants();
// The variant whose period equals d and whose order reads exactly k, or -1.
int variantFor(double period, const QString &order);

struct Tick
{
    double x, top, bottom;
};
struct ScaleLabel
{
    double x, y;
    QString text;
};
// The ticks at the exact decimal multiples of the step between the ends, both ends included, from
// the right end down to the left one; and the labels (with their own ticks where the variant has them).
std::vector<Tick> scaleTicks(const ScaleVariant &v);
std::vector<Tick> labelTicks(const ScaleVariant &v);
std::vector<ScaleLabel> scaleLabels(const ScaleVariant &v);

// b read from a click at x of the strip: x cut down to one decimal (27.46 gives 27.4), doubled on
// the second-order scale of d = 0.01.
double readB(double x, const ScaleVariant &v);

// Why a wavelength could not be computed.
enum class Problem { None, NoOrder, NoDistance, NoPeriod, TooLarge };

struct Computed
{
    Problem problem = Problem::None;
    double nm = 0;   // whole nanometres
    double um = 1;   // micrometres (1 when nothing was computed)
};
// λ = d · b / (k · a) in whole nanometres (d, b, a in mm), rounded to nine significant digits
// before the whole part is taken.
Computed computeWavelength(double period, double b, double order, double distance);

// The pupil's wavelength in µm as typed: a decimal comma counts as a point ("0,55" is 0.55).
double pupilMicrometres(const QString &text);

// The tolerance of the check: 0.025 µm, compared after the same rounding as the wavelength, so
// 0.575 and 0.525 are both accepted against 0.55, and 0.576 and 0.524 both refused.
constexpr double kTolerance = 0.025;
bool accepted(double pupilUm, double computedUm);
// " =", " >" or " <": the pupil's value against the window's, after the same rounding.
QString comparisonSign(double pupilUm, double computedUm);

// The message shown instead of a check that cannot run.
QString problemText(Problem problem);

// The colour read-out of the spectrum picture: white text on the dark ends of the spectrum.
bool readoutTextWhite(int nm);
QString readoutText(int nm, const QString &colorName);
QString slitWidthText(int slitWidth);

// The texts of the message panel.
QString creationText();
QString startText();          // "Пуск" pressed
QString startResetText();
QString enterText();          // Enter pressed in the wavelength box
QString enterResetText();
QString instructionText();    // shown by "Задание", which then reads "Справка"
QString tasksText();          // shown by "Справка", which then reads "Задание"
QString questionsText();
QString clearText();

} // namespace wavelengthlab

namespace calculator {

// The table of results holds 50 entries.
constexpr int kTableSize = 50;

enum class Problem { None, NoX, NoOrder, TooLarge };
struct Result
{
    Problem problem = Problem::None;
    float value = 0;   // µm, single precision as the table keeps it
};
// λ = 1000 · Y · d / (X · k) µm, computed as Y·d, divided by X, divided by k, times 1000.
Result wavelength(double y, double period, double x, double order);
QString problemText(Problem problem);

// How many entries a count n covers: its whole part, never below 0 nor beyond the table.
int entriesCovered(double n);
// The count after a new measurement: one more, stopping at the table's end.
double nextCount(double n);
// One line of the list: " 1  -  .55 мкм".
QString listLine(int i, float value);

QString hintText();

} // namespace calculator

} // namespace lucheved
