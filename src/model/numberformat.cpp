// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numberformat.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace lucheved {

QChar localeDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.at(0);
}

namespace {

// The exponent as the program has always written it: capital E and at least two digits
// ("1e-05" is already so from to_chars; this keeps "1E+15" and "1E-05").
QString exponentAsWritten(QString digits)
{
    digits.replace(QLatin1Char('e'), QLatin1Char('E'));
    return digits;
}

// Shortest decimal form with the given number of significant digits: fixed notation, or
// scientific ("1E-05", "1E+15") where fixed notation would need more digits than the precision.
QString plainDigits(double value, Precision precision)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0.0)
        return QStringLiteral("0");
    // std::to_chars never looks at the C library's locale: the point stays a point even after
    // QApplication has set LC_NUMERIC from a Russian environment.
    const bool single = precision == Precision::Single;
    const double rounded = single ? static_cast<double>(static_cast<float>(value)) : value;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::general,
                                      single ? 7 : 15);
    if (result.ec != std::errc())
        return QStringLiteral("0");
    return exponentAsWritten(QString::fromLatin1(buffer, int(result.ptr - buffer)));
}

QString withoutLeadingZero(QString digits)
{
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    else if (digits.startsWith(QLatin1String("-0.")))
        digits.remove(1, 1);
    return digits;
}

} // namespace

QString leadingBlankForm(double value, Precision precision)
{
    QString digits = withoutLeadingZero(plainDigits(value, precision));
    if (!digits.startsWith(QLatin1Char('-')))
        digits.prepend(QLatin1Char(' '));
    return digits;
}

QString localeForm(double value, Precision precision)
{
    QString digits = plainDigits(value, precision);
    digits.replace(QLatin1Char('.'), localeDecimalSeparator());
    return digits;
}

QString printForm(double value, Precision precision)
{
    QString text = leadingBlankForm(value, precision);
    text.replace(QLatin1Char('.'), localeDecimalSeparator());
    text.append(QLatin1Char(' '));
    return text;
}

double leadingNumber(const QString &text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const int start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    int end = i;
    // An exponent counts only when digits follow it ("2e3" is 2000, "2e" is 2).
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        const int expStart = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        if (j > expStart)
            end = j;
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0.0;
    return value;
}

double typedNumber(const QString &text)
{
    // A pupil on a Russian keyboard types the decimal comma (the keypad's decimal key gives one):
    // it counts as the point. Everything else reads as the leading number does.
    QString typed = text;
    typed.replace(QLatin1Char(','), QLatin1Char('.'));
    return leadingNumber(typed);
}

double roundSignificant(double value, int digits)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    if (written.ec != std::errc())
        return value;
    double rounded = value;
    const auto read = std::from_chars(buffer, written.ptr, rounded);
    return read.ec == std::errc() ? rounded : value;
}

double wholePart(double value)
{
    return std::floor(value);
}

} // namespace lucheved
