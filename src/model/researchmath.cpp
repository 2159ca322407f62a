// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "researchmath.h"

#include "numberformat.h"

#include <cmath>

namespace lucheved::research {

double diffractionMaximumY(double lambda)
{
    // λ 600 gives 144.58 + 6 = 150.58.
    return lambda / 4.15 + lambda / 100.0;
}

double wavefrontStep(double lambda)
{
    // λ 600 gives a step of 28.
    return lambda / 200.0 + 25.0;
}

double interferenceScreenX(double lambda)
{
    // λ 600 puts the screen at x 760.
    return 700.0 + lambda / 10.0;
}

double interferenceFringeY(double lambda)
{
    // λ 600 gives fringes at y 120.
    return lambda / 5.0;
}

double wavefrontArcStart(double lambda)
{
    // λ 600 gives 3.1415 · 3.4 / 2 ≈ 5.341.
    return kPi * (4.0 - lambda / 1000.0) / 2.0;
}

double wavefrontArcEnd(double lambda)
{
    // λ 600 gives 3.1415 / 3.0 ≈ 1.047.
    return kPi / (3.6 - lambda / 1000.0);
}

double wavefrontEraseStart()
{
    return kPi * 3.2 / 2.0;
}

double wavefrontEraseEnd()
{
    return kPi / 2.8;
}

int computeWavelength(double gratingPeriod, double clickY, bool onStrip)
{
    // With d 0.01 and clickY 120 off the strip: 1e6 · 0.01 · 30 / 500 = 600. On a strip, that 600
    // is fed through again: 1e4 · 0.01 · 600 / 500 = 120.
    double measured = wholePart(1000000.0 * gratingPeriod * (clickY / 4.0) / 500.0);
    if (onStrip)
        measured = wholePart(10000.0 * gratingPeriod * measured / 500.0);
    if (!std::isfinite(measured))
        return 0;
    // Non-finite results have already returned 0. Bounding to ±1e9 keeps the conversion to int
    // within range.
    return int(qBound(-1.0e9, measured, 1.0e9));
}

int patternWavelength(double gratingPeriod, double clickY)
{
    // d 0.01 and clickY 150 give 1e6 · 0.01 · 30 / 500 = 600.
    const double measured = wholePart(1000000.0 * gratingPeriod * (clickY / 5.0) / 500.0);
    if (!std::isfinite(measured))
        return 0;
    return int(qBound(-1.0e9, measured, 1.0e9));
}

// 2.5 gives 2 and 3.5 gives 4, as long as the floating-point rounding mode is left at its default.
int roundHalfEven(double value)
{
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return int(std::nearbyint(value));
}

QString measurementInstruction(const QString &order, double gratingPeriod)
{
    // The order is trimmed so that the text reads "спектре 2-го" with no blank before the dash.
    return QStringLiteral("Выберите мышкой цвет в спектре ") + order.trimmed()
        + QStringLiteral("-го порядка. Период решётки равен") + leadingBlankForm(gratingPeriod)
        + QStringLiteral(" мм. Выберите катеты (X и Y) и определите длину волны в мкм. "
                         "Кликните мышкой по полоске справа от спектра. Сравните с числом вверху.");
}

QString wavelengthText(int measuredWavelength, const QString &bandName)
{
    return leadingBlankForm(measuredWavelength) + QStringLiteral("нм") + bandName;
}

QString yText(double clickY)
{
    // clickY 600 gives Y 120.
    return QStringLiteral("Y=") + leadingBlankForm(wholePart(clickY / 5.0)) + QStringLiteral(" мм");
}

QString legText(double rayTarget, double yDivisor, const QString &order)
{
    // A zero divisor gives Y 0 instead of a division by zero.
    const double y = yDivisor != 0.0 ? rayTarget / yDivisor : 0.0;
    // Only the exact text "2" doubles Y; here the order is not trimmed.
    return leadingBlankForm(order == QLatin1String("2") ? 2.0 * y : y);
}

QString micrometreText(int measuredWavelength)
{
    // 600 nm gives 0.6.
    return leadingBlankForm(measuredWavelength / 1000.0) + QStringLiteral(" мкм");
}

} // namespace lucheved::research
