// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wavelengthlab.h"

#include "numberformat.h"

#include <cmath>
#include <limits>

namespace lucheved {

namespace wavelengthlab {

const std::array<ScaleVariant, 4> &scaleVariants()
{
    // The labels of the 0.01 scales stand one millimetre (about 39 pixels) apart, those of the
    // 0.0067 scales about 25 and 13 pixels apart (every second millimetre on the last).
    static const std::array<ScaleVariant, 4> variants = {{
        {0.01, u"1", 19, 38.6, 2, 20, 38, 1, 1, true, true, 0, 3, 5, 2, 6, 1, 8},
        {0.01, u"2", 19, 38.6, 2, 20, 38, 1, 2, true, false, 0, 2, 4, 2, 7, 2, 8},
        {0.0067, u"1", 28, 58, 2, 28, 58, 1, 1, false, false, 2, 3, 5, 3, 8, 1, 7},
        {0.0067, u"2", 56, 116, 3, 56, 116, 2, 1, false, false, 2, 3, 5, 3, 8, 1, 7},
    }};
    return variants;
}

int variantFor(double period, const QString &order)
{
    const auto &variants = scaleVariants();
    for (int i = 0; i < int(variants.size()); ++i) {
        // The period is matched with ==, so it must be exactly 0.01 or 0.0067; the order is
        // matched as text, so "01" or "1 " gives -1.
        if (variants[i].period == period && order == QString::fromUtf16(variants[i].order))
            return i;
    }
    return -1;
}

std::vector<Tick> scaleTicks(const ScaleVariant &v)
{
    // Counted in whole steps so that every position is the exact decimal multiple (38.6, 38.4, … 19).
    std::vector<Tick> ticks;
    if (v.tickHalves == 2) {
        // Counting halves from 116 down to 56 on the 28 … 58 strip gives every 0.5; m % 4 == 0
        // marks the even whole millimetres (58, 56, …) as major ticks.
        for (long m = std::lround(v.right * 2); m >= std::lround(v.left * 2); --m) {
            const bool evenWhole = m % 4 == 0;
            ticks.push_back({m / 2.0, evenWhole ? v.majorTop : v.minorTop, evenWhole ? v.majorBottom : v.minorBottom});
        }
    } else {
        // Counting tenths from 386 down to 190 in steps of 2 gives 38.6, 38.4, … 19.0; m % 20 == 0
        // marks the even whole millimetres as major.
        for (long m = std::lround(v.right * 10); m >= std::lround(v.left * 10); m -= 2) {
            const bool evenWhole = m % 20 == 0;
            ticks.push_back({m / 10.0, evenWhole ? v.majorTop : v.minorTop, evenWhole ? v.majorBottom : v.minorBottom});
        }
    }
    return ticks;
}

std::vector<Tick> labelTicks(const ScaleVariant &v)
{
    std::vector<Tick> ticks;
    // Only the first variant draws label ticks; the others give an empty list.
    if (v.labelTick) {
        for (int i = v.labelFrom; i <= v.labelTo; i += v.labelStep)
            ticks.push_back({double(i), 2, 7});
    }
    return ticks;
}

std::vector<ScaleLabel> scaleLabels(const ScaleVariant &v)
{
    std::vector<ScaleLabel> labels;
    for (int i = v.labelFrom; i <= v.labelTo; i += v.labelStep) {
        QString text = leadingBlankForm(v.labelFactor * i) + QLatin1Char(' ');
        if (v.labelUnit)
            text += QStringLiteral("мм");
        // Each label sits 0.3 to the left of its tick so the text is centred near its mark.
        labels.push_back({i - 0.3, 8, text});
    }
    return labels;
}

double readB(double x, const ScaleVariant &v)
{
    // Rounding to nine significant digits before floor keeps a product such as 272.9999999 from
    // binary arithmetic from being cut to 272; 27.46 gives 274.6, then 274, then 27.4, and the
    // second variant's bFactor of 2 makes it 54.8.
    const double cut = std::floor(roundSignificant(10 * x)) / 10;
    return v.bFactor * cut;
}

Computed computeWavelength(double period, double b, double order, double distance)
{
    Computed c;
    // The checks run in the order k, a, d, and only the first zero is reported; a b of zero is no
    // problem and gives 0 nm.
    if (order == 0) {
        c.problem = Problem::NoOrder;
        return c;
    }
    if (distance == 0) {
        c.problem = Problem::NoDistance;
        return c;
    }
    if (period == 0) {
        c.problem = Problem::NoPeriod;
        return c;
    }
    // d = 0.01, b = 27.4, k = 1, a = 500 gives 0.274 / 500 · 1000000 = 548 nm, so um is 0.548.
    const double nm = std::floor(roundSignificant(b * period / order / distance * 1000000));
    // An overflow to infinity, or a NaN from the inputs, leaves nm at 0 and um at 1.
    if (!std::isfinite(nm)) {
        c.problem = Problem::TooLarge;
        return c;
    }
    c.nm = nm;
    c.um = nm / 1000;
    return c;
}

double pupilMicrometres(const QString &text)
{
    return typedNumber(text);
}

bool accepted(double pupilUm, double computedUm)
{
    // 0.575 against 0.55 may come out a hair above or below 0.025 in binary; rounding first makes
    // it exactly 0.025, which passes; a NaN difference is refused.
    const double difference = roundSignificant(std::abs(pupilUm - computedUm));
    return std::isfinite(difference) && difference <= kTolerance;
}

QString comparisonSign(double pupilUm, double computedUm)
{
    // Both sides are rounded alike, so values that differ only by binary noise compare as equal.
    const double p = roundSignificant(pupilUm);
    const double c = roundSignificant(computedUm);
    if (p == c)
        return QStringLiteral(" =");
    if (p > c)
        return QStringLiteral(" >");
    return QStringLiteral(" <");
}

QString problemText(Problem problem)
{
    switch (problem) {
    case Problem::None:
        // None falls out of the switch and gets the empty string.
        break;
    case Problem::NoOrder:
        return QStringLiteral("Порядок спектра k не может быть равен 0. Введите k - порядок спектра (1 или 2) и нажмите Пуск.");
    case Problem::NoDistance:
        return QStringLiteral("Расстояние a от решётки до шкалы не может быть равно 0. Введите a в мм и нажмите Пуск.");
    case Problem::NoPeriod:
        return QStringLiteral("Период решётки d не может быть равен 0. Введите d в мм и нажмите Пуск.");
    case Problem::TooLarge:
        return QStringLiteral("Слишком большое число. Проверьте d, b, a, k и длину волны и нажмите Пуск.");
    }
    return QString();
}

bool readoutTextWhite(int nm)
{
    // Wavelengths of 490 nm and below or 635 nm and above get white text; 491 to 634 do not.
    return nm <= 490 || nm >= 635;
}

QString readoutText(int nm, const QString &colorName)
{
    return leadingBlankForm(nm) + QStringLiteral(" нм   ") + leadingBlankForm(nm / 1000.0) +
           QStringLiteral(" мкм.  Цвет ") + colorName;
}

QString slitWidthText(int slitWidth)
{
    // The slit width is held in tenths of a millimetre: 15 shows as 1.5 mm.
    return QStringLiteral("Ширина щели коллиматора ") + leadingBlankForm(slitWidth / 10.0) + QStringLiteral(" мм");
}

QString creationText()
{
    return QStringLiteral("Введите  k - порядок спектра, введите 'b' (нажмите 'Координата b' и на белой шкале клик мышкой), вычислите и введите длину волны, если линии совпали, то всё верно. Допускается погрешность 0,02 мкм. Сделайте несколько измерений. Нажмите Пуск.");
}

QString startText()
{
    return QStringLiteral("Введите  k - порядок спектра, введите 'b', нажмите 'Координата b' и на белой шкале клик мышкой, вычислите и введите длину волны, если линии совпали, то всё верно.  Допускается погрешность 0,02 мкм. Нажмите Пуск.");
}

QString enterText()
{
    return QStringLiteral("Введите  k - порядок спектра, введите 'b', вычислите и введите длину волны, если линии совпали, то всё верно.  Допускается погрешность 0,02 мкм. Далее: Нажмите 'Пуск' и 'Координата b'");
}

QString startResetText()
{
    return QStringLiteral("Введите длину волны 'Координата b' и нажмите 'Пуск' или Enter! После завершения работы сохраните снимок окна клавишами Ctrl+S (или F12).");
}

QString enterResetText()
{
    return QStringLiteral("Введите длину волны (Координата b) и нажмите Пуск или Enter!");
}

QString instructionText()
{
    return QStringLiteral("Выполните работу по описанию в учебнике. ")
        + QStringLiteral("Введите k - порядок спектра, введите 'b' (нажмите 'Координата b' и на белой шкале кликнуть мышкой), вычислите и введите длину волны, если линии совпали, то всё верно.")
        + QStringLiteral(" Допускается погрешность 0,02 мкм. Сделайте несколько измерений. Сохраните снимок окна клавишами Ctrl+S (или F12).")
        + QStringLiteral(" Результаты выпишите в таблицу в мкм. Нажмите кнопку Справка.");
}

QString tasksText()
{
    return QStringLiteral("1) Вычислите длину волны зелёного света в спектре 1-го порядка.        ")
        + QStringLiteral("2) Вычислите длину волны красного света в спектре 1-го порядка.        ")
        + QStringLiteral("3) Вычислите длину волны фиолетового света в спектре 2-го порядка.                           ")
        + QStringLiteral("4) Сохраните снимок окна клавишами Ctrl+S (или F12). Нажмите кнопку Задание");
}

QString questionsText()
{
    return QStringLiteral("1) Почему лучи красного света отклоняются на больший угол?                    ")
        + QStringLiteral("2) Для спектра какого порядка вычисления будут точнее и почему? ")
        + QStringLiteral("3) Чем отличается дифракционный спектр от дисперсионного? ");
}

QString clearText()
{
    return QStringLiteral("Введите k - порядок спектра, введите 'b' (нажмите 'Координата b' и на белой шкале кликнуть мышкой), вычислите и введите длину волны, если линии совпали, то всё верно.  Допускается погрешность 0,02 мкм.  Нажмите Пуск.");
}

} // namespace wavelengthlab

namespace calculator {

Result wavelength(double y, double period, double x, double order)
{
    Result r;
    // X is checked before k, and a zero Y or d is no problem and gives 0.
    if (x == 0) {
        r.problem = Problem::NoX;
        return r;
    }
    if (order == 0) {
        r.problem = Problem::NoOrder;
        return r;
    }
    // Y = 27.4, d = 0.01, X = 500, k = 1 gives 0.274 / 500 · 1000 = 0.548 µm.
    const double value = 1000 * (y * period / x / order);
    // Values beyond the largest float are refused so that the cast to float cannot overflow to
    // infinity.
    if (!std::isfinite(value) || std::abs(value) > double(std::numeric_limits<float>::max())) {
        r.problem = Problem::TooLarge;
        return r;
    }
    r.value = float(value);
    return r;
}

QString problemText(Problem problem)
{
    switch (problem) {
    case Problem::None:
        break;
    case Problem::NoX:
        return QStringLiteral("Введите X");
    case Problem::NoOrder:
        return QStringLiteral("Введите k");
    case Problem::TooLarge:
        return QStringLiteral("Число велико");
    }
    return QString();
}

int entriesCovered(double n)
{
    // Written as !(n >= 1) so that a NaN count, like any count below 1, covers nothing.
    if (!(n >= 1))
        return 0;
    if (n >= kTableSize)
        return kTableSize;
    // 3.7 covers 3 entries; 50 or more covers all 50.
    return int(std::floor(n));
}

double nextCount(double n)
{
    const double next = n + 1;
    // 49.5 becomes 50.5, which is capped to 50; a full table stays at 50.
    return next > kTableSize ? double(kTableSize) : next;
}

QString listLine(int i, float value)
{
    return leadingBlankForm(i) + QLatin1Char(' ') + QStringLiteral(" - ") + leadingBlankForm(value, Precision::Single) +
           QStringLiteral(" мкм");
}

QString hintText()
{
    return QStringLiteral("Кликните мышкой по форме, выберите другой цвет, нажмите на кнопку 'Калькулятор', нажмите кнопку '=' затем кнопку 'Показать все'");
}

} // namespace calculator

} // namespace lucheved
