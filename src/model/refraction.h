// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The formulas of lab work 4: the relative refractive index of glass by the circle construction.
//
// A circle of radius r is drawn about the point O where the incident ray meets the air–glass
// boundary. The incident ray crosses the circle at A, the refracted ray at C; the perpendiculars
// from A and C onto the normal (the legs a and b) are r·sin α and r·sin γ, so n = sin α / sin γ
// is simply a / b. Each leg is measured to ±2 mm, which gives the error of n.
//
// Every function here is pure; the window calls them and draws what they give.

#include <QString>

#include <array>
#include <optional>

namespace lucheved::refraction {

// Each leg is measured with a ruler to ±2 mm.
constexpr double kLegError = 2;
// The table of results keeps six trials; a seventh and every later one replaces the sixth.
constexpr int kMaxTrials = 6;
// Lengths the construction can take, in mm: a drawing larger than a metre is no construction,
// and a leg below a hundredth of a millimetre cannot be measured (n would grow without bound).
constexpr double kLargestLength = 1000;
constexpr double kSmallestLength = 0.01;

// A typed length in mm: the number the text begins with, a decimal comma read as a point
// ("72,3" is 72.3, as is "72.3"); 0 when the text begins with no number.
double readLength(const QString &text);

// Whether a length can be used: 0 is "missing", others are too large or too small.
enum class Length { Ok, Missing, TooLarge, TooSmall };
Length checkLength(double mm);
// The message for a length that cannot be used (empty for Ok and Missing, which have their own).
QString lengthMessage(Length problem);

// Rounds down to hundredths (perUnit 100) or tenths (10): the whole part of value · perUnit,
// divided by perUnit. Decimal
// inputs are not exact in binary (100 · 1.1 / 0.5 is 220.00000000000003); rounding to nine
// significant digits first keeps a result that is exact in decimals from losing a step.
double cutTo(double value, int perUnit);

// The lower leg as the construction draws it: when both legs have the same sign it goes to the
// other side of the normal, so the refracted ray lies opposite the incident one.
double oppositeLowerLeg(double upperLeg, double lowerLeg);

// n = |a / b| rounded to hundredths, away from zero (the lower leg is already on the opposite
// side, so a / b is negative and its whole part rounds down): 50 and -34 give 1.48.
// Nothing when the lower leg is 0 or the ratio cannot be formed.
std::optional<double> indexFromLegs(double upperLeg, double lowerLeg);

// The relative error of n, from the errors of the two legs, cut to hundredths:
// 2/50 + 2/34 = 0.0988 gives 0.09.
double relativeError(double upperLeg, double lowerLeg);
// The absolute error Δn = relError · n, cut to hundredths: 0.09 · 1.48 = 0.1332 gives 0.13.
double absoluteError(double relError, double n);

// Where the ray crosses the circle: y of A in the air (above, negative) and of C in the glass
// (below, positive). The leg must not be longer than the radius.
double upperCrossing(double radius, double upperLeg);
double lowerCrossing(double radius, double lowerLeg);

// One stored trial.
struct TrialResult
{
    double n = 0;
    double upperLegError = 0;
    double lowerLegError = 0;
    double deltaN = 0;
    bool stored = false;   // a construction put a result here (an entry may be left empty)
};

// The results of the constructions, entries 1 to 6.
class TrialTable
{
public:
    // count() is the last entry in use; entries below it may be empty (see restartAtSecond).
    int count() const { return m_count; }
    // Entry k, 1 … 6 (an empty entry outside).
    const TrialResult &entry(int k) const;
    // Stores a trial in the next entry, or in the sixth once the table is full; returns the entry.
    int store(double n, double upperLeg, double lowerLeg);
    // Every entry emptied, count 0.
    void clear();
    // The prism demonstration sets the count to 1: the next trial goes to entry 2, and entry 1
    // keeps what it held.
    void restartAtSecond();
    // The stored trials among entries 1 … count().
    int storedCount() const;
    // The mean of the stored trials' n cut to hundredths; nothing when none is stored.
    std::optional<double> average() const;
    // The last stored trial among entries 1 … count(), or 0.
    int lastStored() const;

private:
    std::array<TrialResult, kMaxTrials + 1> m_entries{};   // [0] unused
    int m_count = 0;
};

// The ray of a point pressed on the construction: the incident ray comes from the pressed point
// (x, y) to the centre, the second ray leaves the centre on the other side of the normal.
struct PressedRay
{
    double distance = 0;        // R, the distance of the pressed point from the centre
    double x = 0, y = 0;        // the end of the second ray
    bool reflected = false;     // total internal reflection
};
// A point in the air (y <= 0) refracts into the glass towards the normal: x / n. A point in the
// glass (y > 0) refracts into the air away from it: -n · x, unless that would reach past the
// circle, and then the ray is totally reflected, mirrored about the normal.
PressedRay pressedRay(double x, double y, double n);
// The random index of a press, 1.10 … 2.09, from a uniform number in [0, 1).
double randomIndex(double uniform);

// The values a press fills the boxes with, cut to tenths: R, the upper leg x, and the lower leg
// (minus the second ray's x, so "Пуск" turns it to the other side again).
struct PressedValues
{
    double radius, upperLeg, lowerLeg;
};
PressedValues pressedValues(const PressedRay &ray, double x);

// The texts of the window.
QString missingDataText();        // "Введите данные"
QString legTooLongOnEnterText();  // on Enter
QString legTooLongOnStartText();  // on "Пуск"
QString enterAndStartText();      // after a leg accepted on Enter
QString initialMessageText();     // the message panel at design
QString titleText();              // set by the research window's launcher
QString helpText();               // "Справка": the four help strings joined
QString indexText(double n);      // "n= " and n with a leading blank
QString pressedRayText(double n); // after a press on the construction
QString nothingToCompareText();   // "Сравнение результатов" with no stored trial

} // namespace lucheved::refraction
