// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "refraction.h"

#include "numberformat.h"
#include "wavelengthlab.h"   // roundSignificant

#include <cmath>

namespace lucheved::refraction {

double readLength(const QString &text)
{
    return typedNumber(text);
}

Length checkLength(double mm)
{
    // Zero is tested before finiteness and size, so NaN falls to TooLarge. The sign is ignored:
    // -72.3 is Ok, 1500 is TooLarge and 0.005 is TooSmall.
    const double magnitude = std::abs(mm);
    if (mm == 0)
        return Length::Missing;
    if (!std::isfinite(mm) || magnitude > kLargestLength)
        return Length::TooLarge;
    if (magnitude < kSmallestLength)
        return Length::TooSmall;
    return Length::Ok;
}

QString lengthMessage(Length problem)
{
    // Ok and Missing fall through to the empty string; a missing length is reported with
    // missingDataText instead.
    switch (problem) {
    case Length::TooLarge:
        return QStringLiteral("Слишком большое число. Введите данные в миллиметрах");
    case Length::TooSmall:
        return QStringLiteral("Слишком малое число. Введите данные в миллиметрах");
    case Length::Ok:
    case Length::Missing:
        break;
    }
    return QString();
}

double cutTo(double value, int perUnit)
{
    // Infinities and NaN are returned unchanged.
    if (!std::isfinite(value))
        return value;
    // 1.23456 with perUnit 100 gives 123.456 and floor 123, so 1.23. floor also moves negatives
    // away from zero: -1.234 gives -123.4, floor -124, so -1.24.
    return std::floor(roundSignificant(value * perUnit)) / perUnit;
}

double oppositeLowerLeg(double upperLeg, double lowerLeg)
{
    // 50 and 34 give -34. 50 and -34, and any pair with a zero leg, return the lower leg
    // unchanged.
    if ((upperLeg > 0 && lowerLeg > 0) || (upperLeg < 0 && lowerLeg < 0))
        return -lowerLeg;
    return lowerLeg;
}

std::optional<double> indexFromLegs(double upperLeg, double lowerLeg)
{
    if (lowerLeg == 0)
        return std::nullopt;
    // Scaling by 100 before floor cuts to hundredths. With a positive ratio, 50 and 34 give
    // 147.06, floor 147, so 1.47, not 1.48. The rounding direction therefore depends on the sign
    // the lower leg arrives with.
    const double ratio = 100 * upperLeg / lowerLeg;
    // A huge upper leg over a tiny lower one can overflow to infinity, and that gives nothing too.
    if (!std::isfinite(ratio))
        return std::nullopt;
    return std::abs(std::floor(roundSignificant(ratio)) / 100);
}

double relativeError(double upperLeg, double lowerLeg)
{
    // A zero leg gives an error of 0 instead of an infinite one.
    if (upperLeg == 0 || lowerLeg == 0)
        return 0;
    return cutTo(kLegError / std::abs(upperLeg) + kLegError / std::abs(lowerLeg), 100);
}

double absoluteError(double relError, double n)
{
    return cutTo(relError * n, 100);
}

double upperCrossing(double radius, double upperLeg)
{
    // A leg longer than the radius is clamped to a crossing at 0 instead of the square root of a
    // negative: radius 50 and leg 30 give -40, leg 60 gives 0.
    return -std::sqrt(std::max(0.0, radius * radius - upperLeg * upperLeg));
}

double lowerCrossing(double radius, double lowerLeg)
{
    return std::sqrt(std::max(0.0, radius * radius - lowerLeg * lowerLeg));
}

// ---------------------------------------------------------------------------------------------

const TrialResult &TrialTable::entry(int k) const
{
    // Out-of-range k gets this static empty entry, whose reference stays valid for the whole
    // program.
    static const TrialResult none;
    // Entries are indexed by k directly, since slot 0 is never used.
    return k >= 1 && k <= kMaxTrials ? m_entries[size_t(k)] : none;
}

int TrialTable::store(double n, double upperLeg, double lowerLeg)
{
    // The count stops at 6, so each store past the sixth overwrites entry 6 and returns 6 again.
    m_count = std::min(m_count + 1, kMaxTrials);
    TrialResult &t = m_entries[size_t(m_count)];
    t.n = n;
    // Both leg errors are recorded as the fixed kLegError, whatever the legs were.
    t.upperLegError = kLegError;
    t.lowerLegError = kLegError;
    t.deltaN = absoluteError(relativeError(upperLeg, lowerLeg), n);
    t.stored = true;
    return m_count;
}

void TrialTable::clear()
{
    // Value-initialising resets every entry's stored flag to false.
    m_entries = {};
    m_count = 0;
}

void TrialTable::restartAtSecond()
{
    // Entries 2 … 6 keep their data but lie beyond count(), so storedCount, average and lastStored
    // ignore them until store overwrites them one by one.
    m_count = 1;
}

int TrialTable::storedCount() const
{
    int stored = 0;
    for (int k = 1; k <= m_count; ++k)
        stored += m_entries[size_t(k)].stored ? 1 : 0;
    return stored;
}

std::optional<double> TrialTable::average() const
{
    const int stored = storedCount();
    if (stored == 0)
        return std::nullopt;
    double sum = 0;
    for (int k = 1; k <= m_count; ++k) {
        if (m_entries[size_t(k)].stored)
            sum += m_entries[size_t(k)].n;
    }
    // Stored values 1.48 and 1.47 give 1.475, which is cut to 1.47.
    return cutTo(sum / stored, 100);
}

int TrialTable::lastStored() const
{
    for (int k = m_count; k >= 1; --k) {
        if (m_entries[size_t(k)].stored)
            return k;
    }
    // 0 means none; entry(0) then gives the empty entry.
    return 0;
}

// ---------------------------------------------------------------------------------------------

PressedRay pressedRay(double x, double y, double n)
{
    PressedRay ray;
    // The distance from the centre is the radius on which the second ray ends.
    ray.distance = std::sqrt(x * x + y * y);
    const double r2 = ray.distance * ray.distance;
    // A point on the boundary itself, with y 0, is treated as lying in the air.
    if (y <= 0) {
        // From the air into the glass: closer to the normal.
        const double s = -x / n;
        // Pressed at (30, -40) with n 1.5: R is 50, s is -20 and y is √(2500 − 400) ≈ 45.83.
        ray.x = s;
        ray.y = std::sqrt(std::max(0.0, r2 - s * s));
    } else {
        // From the glass into the air: farther from the normal, or back into the glass.
        const double u = -n * x;
        // When the end would lie at or beyond the circle, the sine of the refracted angle would be
        // at least 1. Pressed at (40, 30) with n 1.5: u is -60 and 3600 ≥ 2500, so the ray is
        // reflected and ends at (-40, 30).
        if (u * u >= r2) {
            ray.reflected = true;
            ray.x = -x;
            ray.y = y;
        } else {
            ray.x = u;
            // A negative y puts the refracted end in the air.
            ray.y = -std::sqrt(r2 - u * u);
        }
    }
    return ray;
}

double randomIndex(double uniform)
{
    // 0.37 gives 37, then 0.37 + 1.1 = 1.47.
    return std::floor(roundSignificant(uniform * 100)) / 100 + 1.1;
}

PressedValues pressedValues(const PressedRay &ray, double x)
{
    // The lower leg is negated after cutting. A ray x of -20.04 is cut to -20.1, so the box shows
    // 20.1.
    return {cutTo(ray.distance, 10), cutTo(x, 10), -cutTo(ray.x, 10)};
}

// ---------------------------------------------------------------------------------------------

QString missingDataText() { return QStringLiteral("Введите данные"); }
QString legTooLongOnEnterText() { return QStringLiteral("Катет не может быть больше гипотенузы!"); }
QString legTooLongOnStartText() { return QStringLiteral("Катет должен быть меньше. Введите катет заново"); }
QString enterAndStartText() { return QStringLiteral("Введите данные в миллиметрах и нажмите 'Пуск'"); }
QString initialMessageText() { return QStringLiteral("Введите данные в миллиметрах. Эти данные в качестве примера"); }

QString titleText()
{
    return QStringLiteral("Лабораторная работа №4 'Измерение относительного показателя преломления стекла'");
}

QString helpText()
{
    // The strings are joined without separators; the blanks between sentences are inside the
    // strings themselves.
    const std::array<QString, 4> labHelp = {
        QStringLiteral("Выполните работу по описанию в учебнике. "),
        QStringLiteral("После выполнения построений, измерьте катеты и введите их в соответствующие окна программы. "),
        QStringLiteral("Результаты выпишите в тетрадь. После 2-3-х измерений сравните результат и сделайте вывод."),
        QStringLiteral(" Нажмите 'Пуск', смотрите образец, а также ход лучей в призме."),
    };
    QString joined;
    for (const QString &line : labHelp)
        joined += line;
    return joined;
}

QString indexText(double n)
{
    return QStringLiteral("n= ") + leadingBlankForm(n);
}

QString pressedRayText(double n)
{
    return QStringLiteral("Ход лучей для данного значения n=") + leadingBlankForm(n) + QStringLiteral(" Нажмите Пуск");
}

QString nothingToCompareText()
{
    return QStringLiteral("Сравнивать пока нечего: введите данные и нажмите 'Пуск'");
}

} // namespace lucheved::refraction
