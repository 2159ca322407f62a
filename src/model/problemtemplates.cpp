// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problemtemplates.h"

#include "numberformat.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

// What every template shares: how a number is drawn and printed, how a key is rounded and read,
// how a text is filled. The table of templates and the physics of their keys are in
// problemtemplatetable.cpp.

namespace lucheved {

namespace {

// "{g1}": the ending of "градус" after number 1.
QString withAgreeingWords(QString text, const QStringList &printed)
{
    // Each position gets its own marker, "градус{g1}", "градус{g2}" and so on. A marker becomes
    // the form of the word that agrees with that printed number. The plain "{N}" markers are
    // filled later by the callers.
    for (int i = 0; i < printed.size(); ++i) {
        const QString marker = QStringLiteral("градус{g%1}").arg(i + 1);
        if (text.contains(marker))
            text.replace(marker, degreesWord(printed[i]));
    }
    return text;
}

// Scales |exact| to units of the last kept decimal and measures how far its fraction lies from one
// half. For example, 2.347 with two decimals gives 234.7, which is 0.2 from the half, so it is
// clear at margin 0.1. 2.345 gives 0, so it is not.
bool clearOf(double exact, int decimals, double margin)
{
    const double scaled = roundSignificant(std::abs(exact) * std::pow(10.0, decimals), 12);
    return std::abs(scaled - std::floor(scaled) - 0.5) >= margin;
}

} // namespace

// Russian agreement: a last two digits of 11 … 14 always take Many. Otherwise a last digit of 1
// takes One, 2 … 4 take Few and the rest take Many. So 21 is One, 112 is Many and 33 is Few.
NounForm nounFormOf(long long whole)
{
    const long long n = whole < 0 ? -whole : whole;
    if (n % 100 >= 11 && n % 100 <= 14)
        return NounForm::Many;
    if (n % 10 == 1)
        return NounForm::One;
    if (n % 10 >= 2 && n % 10 <= 4)
        return NounForm::Few;
    return NounForm::Many;
}

NounForm nounFormOf(const QString &printed)
{
    if (printed.contains(QLatin1Char(',')) || printed.contains(QLatin1Char('.')))
        return NounForm::Few;   // a decimal fraction, "33,0 градуса" too
    return nounFormOf(printed.toLongLong());
}

QString degreesWord(const QString &printed)
{
    switch (nounFormOf(printed)) {
    case NounForm::One:
        return QStringLiteral("градус");
    case NounForm::Few:
        return QStringLiteral("градуса");
    default:
        return QStringLiteral("градусов");
    }
}

// Drawn numbers are printed with the same separator the bank text used for this number. A comma is
// used when the original has neither a comma nor a point.
char16_t NumberSlot::separator() const
{
    for (const char16_t *c = original; *c; ++c)
        if (*c == u',' || *c == u'.')
            return *c;
    return u',';
}

double NumberSlot::value(int count) const
{
    return count / std::pow(10.0, decimals);
}

// Pads with zeros so that at least one digit stands before the separator. For example, count 5
// with two decimals gives "005", which prints as "0,05".
QString NumberSlot::printed(int count) const
{
    QString digits = QString::number(count);
    if (decimals <= 0)
        return digits;
    if (digits.size() <= decimals)
        digits = QString(decimals + 1 - digits.size(), QLatin1Char('0')) + digits;
    return digits.left(digits.size() - decimals) + QChar(separator()) + digits.right(decimals);
}

// The inverse of printed(). With two decimals, "2,25" gives 225, and llround absorbs the binary
// error of the product.
int NumberSlot::originalCount() const
{
    QString text = QString::fromUtf16(original);
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return int(std::llround(text.toDouble() * std::pow(10.0, decimals)));
}

double KeyPart::rounded() const
{
    const double scale = std::pow(10.0, decimals);
    // The product carries a binary hair (1.345 · 100 = 134.4999…); twelve digits remove it.
    const double scaled = roundSignificant(std::abs(exact) * scale, 12);
    // Rounds half away from zero by rounding the absolute value and then restoring the sign. For
    // example, −1.345 with two decimals gives 134.5, then 135, then −1.35.
    const double whole = std::floor(scaled + 0.5);
    return (exact < 0 ? -whole : whole) / scale;
}

// Allows one unit of the last decimal only when the rounded key has at least ten such units. With
// one decimal, 0.7 (7 units) gets none and 1.2 (12 units) gets one.
int KeyPart::tolerance() const
{
    if (given || kind == Kind::Word)
        return 0;
    const double counts = std::abs(rounded()) * std::pow(10.0, decimals);
    return counts >= 9.5 ? 1 : 0;
}

QString KeyPart::text() const
{
    if (kind == Kind::Word)
        return word;
    const double value = rounded();
    // Prints from whole counts, not the double, so the point and any trailing zeros follow
    // decimals exactly. For example, 0.05 with three decimals prints as "0.050".
    const long long counts = std::llround(std::abs(value) * std::pow(10.0, decimals));
    QString digits = QString::number(counts);
    if (decimals > 0) {
        if (digits.size() <= decimals)
            digits = QString(decimals + 1 - digits.size(), QLatin1Char('0')) + digits;
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
    }
    if (value < 0)
        digits.prepend(QLatin1Char('-'));
    if (kind == Kind::Power)
        digits += QStringLiteral("*Е") + QString::number(exponent);
    return digits;
}

// Given parts and words are never rounded, so they always pass. A numeric part passes only when
// both its exact value and its alternative value do.
bool KeyPart::clearOfRounding(double margin) const
{
    if (given || kind == Kind::Word)
        return true;
    return clearOf(exact, decimals, margin) && (!also || clearOf(*also, decimals, margin));
}

bool ProblemKey::clearOfRounding(double margin) const
{
    for (const KeyPart &part : parts)
        if (!part.clearOfRounding(margin))
            return false;
    return true;
}

QString ProblemKey::text() const
{
    QStringList words;
    for (const KeyPart &part : parts)
        words << part.text();
    return words.join(QLatin1Char(' '));
}

QString ProblemTemplate::filled(const QStringList &printed) const
{
    QString out = withAgreeingWords(QString::fromUtf16(text), printed);
    out.replace(QStringLiteral("{r}"), QString::fromUtf16(drawnAsks));
    for (int i = 0; i < printed.size(); ++i)
        out.replace(QStringLiteral("{%1}").arg(i + 1), printed[i]);
    return out;
}

QString ProblemTemplate::bankText() const
{
    QStringList printed;
    for (const NumberSlot &slot : numbers)
        printed << QString::fromUtf16(slot.original);
    QString out = withAgreeingWords(QString::fromUtf16(text), printed);
    out.replace(QStringLiteral("{r}"), QString::fromUtf16(bankAsks));
    for (int i = 0; i < printed.size(); ++i)
        out.replace(QStringLiteral("{%1}").arg(i + 1), printed[i]);
    return out;
}

const QList<ProblemTemplate> &problemTemplates()
{
    // Built once, on the first call. The list is never changed afterwards, so the pointers that
    // problemTemplate returns stay valid.
    static const QList<ProblemTemplate> templates = buildProblemTemplates();
    return templates;
}

// Searches in order and returns the first match. A null result makes drawProblem use the bank's
// own text.
const ProblemTemplate *problemTemplate(const QString &set, int variant, int problem)
{
    for (const ProblemTemplate &t : problemTemplates())
        if (set == QLatin1String(t.set) && t.variant == variant && t.problem == problem)
            return &t;
    return nullptr;
}

} // namespace lucheved
