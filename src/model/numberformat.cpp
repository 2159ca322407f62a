#include "numberformat.h"

#include <QLocale>

#include <cmath>
#include <cstdio>

namespace lucheved {

QChar localeDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.at(0);
}

namespace {

// Shortest decimal form with the given number of significant digits: fixed notation, or
// scientific ("1E-05", "1E+15") where fixed notation would need more digits than the precision.
QString plainDigits(double value, Precision precision)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0.0)
        return QStringLiteral("0");
    char buffer[64];
    if (precision == Precision::Single)
        std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(static_cast<float>(value)));
    else
        std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return QString::fromLatin1(buffer);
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

double wholePart(double value)
{
    return std::floor(value);
}

} // namespace lucheved
